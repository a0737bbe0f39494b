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
    /** True while any modal window opened by the program is open; nests. */
    class ModalCount {
    public:
        operator bool() const { return m_depth > 0; }
        void enter() { ++m_depth; }
        void leave() {
            if (m_depth > 0) --m_depth;
        }
        void clear() { m_depth = 0; }
        int depth() const { return m_depth; }

    private:
        int m_depth = 0;
    };
    ModalCount ModalWindowOpen;
    std::int16_t TempFileLast = -1;
    QStringList TempFiles;

    core::settings::AppSettings settings;

    /** Forgets everything a previous window left (tests create several main windows). */
    void reset();

private:
    App() = default;
};

/**
 * Sets ModalWindowOpen for the lifetime of a modal window opened by the main window. Scopes
 * nest: a file dialog opened from the settings dialog leaves the flag set when it closes.
 */
class ModalScope {
public:
    ModalScope() { App::instance().ModalWindowOpen.enter(); }
    ~ModalScope() { App::instance().ModalWindowOpen.leave(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

} // namespace ui
