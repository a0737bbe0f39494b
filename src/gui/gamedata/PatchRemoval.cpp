#include "gui/gamedata/PatchRemoval.h"

#include "core/app/RunTimeError.h"
#include "core/gamedata/PatchRemoval.h"
#include "gui/app/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui {

namespace {

bool present(const QString& path) { return core::gamedata::PathPresent(ui::PathBytes(path)); }

// QFile::moveToTrash (Qt 6.4) renames the path itself, so links go as links. Without the
// user's data directory it may pick a trash elsewhere, or "trash" into a relative
// "files/..." and still report success: make the directory first and accept only an
// absolute place in a trash's "files" directory that now holds the entry.
DirectoryDeletion moveToTrash(const QString& path) {
    DirectoryDeletion result;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir)) {
        result.failure = QStringLiteral("There is no trash to move it into (no data directory).");
        return result;
    }
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash)) {
        result.failure = QStringLiteral("The trash did not take it.");
        return result;
    }
    const QFileInfo trashed(inTrash);
    if (!trashed.isAbsolute() || trashed.dir().dirName() != QStringLiteral("files") || !present(inTrash)) {
        result.failure = QStringLiteral("It was moved to \"%1\", which is not a trash.").arg(inTrash);
        return result;
    }
    result.pathInTrash = inTrash;
    result.removed = !present(path);
    if (!result.removed) result.failure = QStringLiteral("It is still there after moving it to the trash.");
    return result;
}

} // namespace

DirectoryDeletion DeleteDirectory(const QString& path, bool recycle) {
    if (recycle) return moveToTrash(path);
    DirectoryDeletion result;
    try {
        core::gamedata::RemoveTreePermanently(ui::PathBytes(path));
    } catch (const core::RunTimeError& e) {
        result.failure = QString::fromLocal8Bit(e.what());
    }
    result.removed = !present(path);
    if (!result.removed && result.failure.isEmpty()) result.failure = QStringLiteral("It is still there.");
    return result;
}

} // namespace ui
