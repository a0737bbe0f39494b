#pragma once

#include "support/PakWriter.h"
#include "support/TempDir.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

/** A game directory ("id1", patch directories, maps, archives) in a fresh temporary directory. */
class GameTree {
public:
    /** The game directory's path (no trailing separator). */
    const std::string& path() const { return m_dir.path(); }
    /** path() + "/" + relative. */
    std::string file(std::string_view relative) const { return m_dir.file(relative); }

    /** Writes `bytes` to `relative`, creating directories. */
    GameTree& add(std::string_view relative, std::string_view bytes = "");
    /** Creates the directory `relative` (and its parents). */
    GameTree& addDir(std::string_view relative);
    /** A playable map with `message` (none when empty) at `relative`. */
    GameTree& addMap(std::string_view relative, std::string_view message = "");
    /** A PAK archive holding `files` at `relative`. */
    GameTree& addPak(std::string_view relative, const std::vector<PakFileSpec>& files);

private:
    TempDir m_dir;
};

} // namespace support
