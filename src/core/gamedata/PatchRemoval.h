#pragma once

#include <cstdint>
#include <string>

// Removing a patch directory: which directory may go, what the user is asked, and the
// permanent removal itself (moving to the desktop's trash needs the desktop, so it is the
// program's).
namespace core::gamedata {

/** The refusal shown when no patch is selected (the base game is never removed). */
inline constexpr const char* BaseGameRefusal =
    "Oh yeah... like I'm REALLY gonna let you delete your ID1 directory.  Gimme a break, llamaboy.";

/** NukeStyle 1 removes for good; any other value moves into the trash. */
inline constexpr std::int16_t NukePermanently = 1;

/** The question asked before removing `patch` with `nukeStyle`. */
std::string NukeQuestion(const std::string& patch, std::int16_t nukeStyle);

/**
 * True when `name` names one directory directly inside the game directory, other than the
 * base game: not empty, not "." or "..", no "/" and no NUL, and not "id1" in any letter case.
 */
bool IsRemovablePatchName(const std::string& name);

/**
 * Removes `path` for good without following symbolic links: a link (also when `path`
 * itself is one) is removed as a link, never what it points to; a directory is emptied
 * depth first, then removed. A path that does not exist is not a failure. Throws
 * RunTimeError for the first thing that could not be removed.
 */
void RemoveTreePermanently(const std::string& path);

/** True when something (a file, a directory or a link, even a dangling one) is at `path`. */
bool PathPresent(const std::string& path);

} // namespace core::gamedata
