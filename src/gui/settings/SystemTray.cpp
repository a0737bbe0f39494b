#include "gui/settings/SystemTray.h"

#include "core/app/RunTimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace ui {
namespace {
std::optional<bool>& availabilityOverride() {
    static std::optional<bool> value;
    return value;
}
} // namespace

SystemTray::SystemTray(QObject* parent) : QObject(parent) {}

SystemTray::~SystemTray() { RemoveTrayIcon(); }

bool SystemTray::isAvailable() {
    if (availabilityOverride()) return *availabilityOverride();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::setAvailableForTests(std::optional<bool> available) { availabilityOverride() = available; }

void SystemTray::AddTrayIcon(const QIcon& picture, const QString& tip) {
    if (m_icon == nullptr) {
        m_icon = new QSystemTrayIcon(this);
        m_icon->setObjectName(QStringLiteral("trayIconPlatform"));
        // No context menu is handed to the platform: the menu must not open while a modal
        // window is open, so the main window decides on each request.
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Context) emit contextRequested();
            else if (reason == QSystemTrayIcon::DoubleClick) emit doubleClicked();
        });
    }
    m_shownPicture = picture;
    m_shownTip = tip.left(TipLength);
    m_icon->setIcon(picture);
    m_icon->setToolTip(m_shownTip);
    // Without a notification area show() does nothing; a tray host that starts later
    // still docks the icon.
    m_icon->show();
    m_added = true;
}

void SystemTray::RemoveTrayIcon() {
    if (m_icon != nullptr) {
        m_icon->hide();
        delete m_icon;
        m_icon = nullptr;
    }
    m_added = false;
}

QIcon LoadTrayPicture(const QString& path) {
    const std::string shown = path.toStdString();
    QFileInfo info(path);
    if (!info.exists()) throw core::RunTimeError(core::ErrorNumber::FileNotFound, "File not found: " + shown);
    // A directory, a pipe or a device is no picture (and opening a pipe would wait for a writer).
    if (!info.isFile()) throw core::RunTimeError(core::ErrorNumber::InvalidPicture, "Not a picture file: " + shown);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw core::RunTimeError(core::ErrorNumber::PermissionDenied, "Permission denied: " + shown);
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) throw core::RunTimeError(core::ErrorNumber::InvalidPicture, "Invalid picture: " + shown);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace ui
