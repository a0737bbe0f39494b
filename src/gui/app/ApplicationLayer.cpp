#include "gui/app/ApplicationLayer.h"

#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/PlainMessage.h"
#include "gui/app/ProgramPictures.h"
#include "gui/app/fMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace ui {
namespace {

std::unique_ptr<QLockFile>& instanceLock() {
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
    if (QFileInfo::exists(beside) || directoryWritable(p.appPath)) {
        p.iniFile = beside;
    } else {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(dir);
        p.iniFile = dir + QStringLiteral("/Ignite.ini");
    }
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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
    app.reset();
    app.AppPath = paths.appPath;
    app.IniFile = paths.iniFile;

    auto* w = new fMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(w, &QObject::destroyed, [] { instanceLock().reset(); });
    w->Form_Load();
    return w;
}

int Main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ignite"));
    QApplication::setOrganizationName(QStringLiteral("Ignite"));
    QApplication::setApplicationVersion(QStringLiteral("0.93"));
    QApplication::setWindowIcon(ProgramIcon());
    fMain* w = StartIgnite(DefaultStartPaths());
    if (w == nullptr) return 0;
    w->ShowAfterLoad();
    return QApplication::exec();
}

} // namespace ui
