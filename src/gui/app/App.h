#pragma once

#include "core/settings/SettingsFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace ui {

/**
 * The program-wide values: set once by Main, read and written by every window.
 * `settings` holds the [Main] values of the settings file.
 */
class App {
public:
    static App& instance();

    QString AppPath;
    QString IniFile;
    const QString CrLf = QStringLiteral("\r\n");
    bool ModalWindowOpen = false;
    std::int16_t TempFileLast = -1;
    QStringList TempFiles;
    /** Number of QuakeSet entries loaded in the notification-area menu. */
    std::int16_t TrayMenuCount = 1;

    core::settings::AppSettings settings;

    /** Forgets everything a previous window left (tests create several main windows). */
    void reset();

private:
    App() = default;
};

/** Sets ModalWindowOpen for the lifetime of a modal window opened by the main window. */
class ModalScope {
public:
    ModalScope() { App::instance().ModalWindowOpen = true; }
    ~ModalScope() { App::instance().ModalWindowOpen = false; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

} // namespace ui
