#pragma once

#include <QString>

namespace ui {

/** What DeleteDirectory did: `removed` when nothing is left at the path; otherwise why not. */
struct DirectoryDeletion {
    bool removed = false;
    QString failure;
    /** Where the directory went in the trash (trash removals only). */
    QString pathInTrash;
};

/**
 * Removes the directory `path`: into the desktop's trash (restorable, with the trash's
 * record of the old path) when `recycle` is set, otherwise for good. Symbolic links are
 * removed as links, never followed: a `path` that is itself a link removes only the link.
 * Nothing else is deleted or moved. A trash that cannot take the directory is a failure;
 * nothing is then deleted for good instead.
 */
DirectoryDeletion DeleteDirectory(const QString& path, bool recycle);

} // namespace ui
