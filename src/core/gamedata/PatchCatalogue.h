#pragma once

#include <string>
#include <vector>

// The patch list of a game directory: which subdirectories are patches.
namespace core::gamedata {

/** The first entry of the patch list, standing for "no patch". */
inline constexpr const char* NoPatchEntry = "[None - id1 only]";

/**
 * Names of the patch directories of `gameDir`, sorted by name ignoring ASCII case, as the
 * directory listing gives them (letter case kept), without the first "[None - id1 only]"
 * entry. A subdirectory is a patch when its name is not "id1" (ASCII case ignored) and it
 * holds a file matching "*.pak;progs.dat;*.dem;*.sav;*.cfg;*.rc", or its "maps" holds a
 * "*.bsp", or its "progs" holds a "*.mdl" (patterns ignore ASCII case). A game directory
 * that is missing or cannot be listed gives an empty list; no failure is raised.
 * With `removeLeftoverTempFiles` the file "~ignite.tmp" is deleted from every
 * subdirectory, "id1" included; failures to delete are ignored.
 */
std::vector<std::string> RefreshPatchList(const std::string& gameDir, bool removeLeftoverTempFiles);

/** The patch rule for one subdirectory `dir` named `name` (see RefreshPatchList). */
bool IsPatchDirectory(const std::string& dir, const std::string& name);

} // namespace core::gamedata
