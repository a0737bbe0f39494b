#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <optional>

class QSystemTrayIcon;

namespace ui {

/**
 * The notification-area icon. It holds the picture loaded for the icon (SetTrayPicture puts
 * it here) and shows it in the desktop's notification area between AddTrayIcon and
 * RemoveTrayIcon. A right click or a double click on the shown icon is passed on as a
 * signal; the main window decides what they do.
 */
class SystemTray : public QObject {
    Q_OBJECT

public:
    /** The tip holds 64 8-bit characters with its NUL: longer tips are cut to 63. */
    static constexpr int TipLength = 63;

    explicit SystemTray(QObject* parent = nullptr);
    ~SystemTray() override;

    /** True when the desktop has a notification area; a test may decide instead. */
    static bool isAvailable();
    /** Overrides isAvailable() (std::nullopt asks the desktop again). */
    static void setAvailableForTests(std::optional<bool> available);

    /** The picture loaded for the icon (what the next AddTrayIcon shows). */
    QIcon picture() const { return m_picture; }
    void setPicture(const QIcon& picture) { m_picture = picture; }

    /** Shows `picture` in the notification area with `tip`, cut to TipLength characters. */
    void AddTrayIcon(const QIcon& picture, const QString& tip);
    void RemoveTrayIcon();

    /** True between AddTrayIcon and RemoveTrayIcon, whether or not a tray host shows it. */
    bool isAdded() const { return m_added; }
    /** Picture and tip handed to the notification area by the last AddTrayIcon. */
    QIcon shownPicture() const { return m_shownPicture; }
    QString shownTip() const { return m_shownTip; }
    /** The platform icon while added; null otherwise. */
    QSystemTrayIcon* platformIcon() const { return m_icon; }

signals:
    /** The right mouse button was used on the icon (the desktop asks for its menu). */
    void contextRequested();
    void doubleClicked();

private:
    QSystemTrayIcon* m_icon = nullptr;
    QIcon m_picture;
    QIcon m_shownPicture;
    QString m_shownTip;
    bool m_added = false;
};

/**
 * Loads an icon picture from `path`. Throws RunTimeError 53 when the file is missing, 70 when
 * it cannot be read and 481 when it is not a picture this platform can load.
 */
QIcon LoadTrayPicture(const QString& path);

} // namespace ui
