#pragma once

#include <string>
#include <string_view>

// The game location typed into the main window: the path of the game executable.
namespace core::gamedata {

/**
 * The location as it is applied: a text without "/" becomes "/" (no directory at all);
 * runs of "/" are collapsed into one, since "/usr/games//quake" is a valid path here.
 */
std::string NormalizedQuakeLocation(std::string_view text);

/** A location split at its last "/": the game directory and the executable's name. */
struct QuakeLocationParts {
    std::string QuakeDir;
    std::string QuakeApp;
};
QuakeLocationParts SplitQuakeLocation(std::string_view location);

/**
 * The directory of `patch` under `quakeDir` as it exists on disk: the exact name when it
 * exists, else the first subdirectory equal to it ignoring ASCII case, else the name as
 * given. An empty patch or "ID1" (no patch) stands for the base game: "id1" first, as the
 * map catalogue reads it, then other letter cases.
 */
std::string PatchDirectory(const std::string& quakeDir, const std::string& patch);

} // namespace core::gamedata
