/*
 * Works out where the settings file and the single-instance lock go, then starts the program.
 * StartIgnite takes the lock, resets App and loads the main window, and Main wraps this in a
 * QApplication and its event loop. The lock stays held until the main window is destroyed, so one
 * copy runs per lock file.
 */
#include "gui/app/ApplicationLayer.h"

#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/PlainMessage.h"
#include "gui/app/ProgramPictures.h"
#include "gui/app/fMain.h"

#include "core/app/SettingsPlace.h"
#include "core/app/Version.h"
#include "gui/app/FileNames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

// IGNITE_APP_ID, the name of the desktop entry and the icon, comes from CMake (cmake/Install.cmake).

namespace ui {
namespace {

std::unique_ptr<QLockFile>& instanceLock() {
    // Static so the lock outlives StartIgnite; resetting the pointer releases the lock.
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

bool directoryWritable(const QString& dir) {
    QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

} // namespace

StartPaths DefaultStartPaths() {
    StartPaths p;
    p.appPath = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QString beside = p.appPath + QStringLiteral("/Ignite.ini");
    const QFileInfo besideInfo(beside);
    core::ProgramDirFacts facts;
    // These facts about the program directory go to ChooseSettingsPlace, which picks between
    // beside the program and the per-user config directory.
    facts.settingsFileExists = besideInfo.exists();
    facts.settingsFileWritable = besideInfo.isFile() && besideInfo.isWritable();
    facts.directoryWritable = directoryWritable(p.appPath);
    facts.installed = core::isInstalledProgramDir(ui::PathBytes(p.appPath),
                                                  IGNITE_APP_ID ".desktop");
    if (core::ChooseSettingsPlace(facts) == core::SettingsPlace::BesideProgram) {
        p.iniFile = beside;
    } else {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // The per-user directory is created here so that the settings file can be written there
        // later.
        QDir().mkpath(dir);
        p.iniFile = dir + QStringLiteral("/Ignite.ini");
    }
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime directory, the lock goes to the temporary directory.
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    p.lockFile = runtime + QStringLiteral("/ignite.lock");
    return p;
}

fMain* StartIgnite(const StartPaths& paths) {
    auto lock = std::make_unique<QLockFile>(paths.lockFile);
    // tryLock takes over a lock whose process is gone (a crash).
    if (!lock->tryLock(0)) {
        PlainMessage(nullptr, QMessageBox::Information,
                     QStringLiteral("I know you love Ignite, but you may only run one copy at a time."));
        return nullptr;
    }
    instanceLock() = std::move(lock);

    BusyCursor busy;
    App& app = App::instance();
    // Runs before the paths are set, so no value left by an earlier window in the same process
    // survives.
    app.reset();
    app.AppPath = paths.appPath;
    app.IniFile = paths.iniFile;

    auto* w = new fMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Delete-on-close destroys the window when it closes, and that releases the lock, so a later
    // StartIgnite can take it.
    QObject::connect(w, &QObject::destroyed, [] { instanceLock().reset(); });
    w->Form_Load();
    return w;
}

int Main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ignite"));
    // No organisation name: Qt would nest it into the per-user paths (~/.config/Ignite/Ignite/).
    QApplication::setApplicationVersion(QString::fromLatin1(core::ProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(IGNITE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(IGNITE_APP_ID), ProgramIcon()));
    fMain* w = StartIgnite(DefaultStartPaths());
    // A refused second copy ends the process with status 0.
    if (w == nullptr) return 0;
    w->ShowAfterLoad();
    return QApplication::exec();
}

} // namespace ui
