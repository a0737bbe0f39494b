#pragma once

#include "core/app/Utilities.h"
#include "core/gamedata/NameList.h"

#include <cstdint>
#include <optional>
#include <string>

// The config files, saved games and demos of a QuakeSet's file directory: the game
// directory joined with the selected patch, or with "id1" when no patch is selected.
// Names are kept as found on disk (bytes, letter case kept) and without a directory.
namespace core::gamedata {

/** The patch name of the file directory: `selectedPatch`, or "id1" when it is empty. */
std::string FileDirectoryPatch(const std::string& selectedPatch);

/** `quakeDir` + "/" + FileDirectoryPatch(selectedPatch). */
std::string FileDirectory(const std::string& quakeDir, const std::string& selectedPatch);

/**
 * The files of `dir` matching "*.cfg;*.rc" (ASCII case ignored), sorted by name ignoring
 * ASCII case, with the caption `patch` + " Config Files". A directory that is missing or
 * cannot be listed gives no names.
 */
NameList ConfigFileList(const std::string& dir, const std::string& patch);

/**
 * The "*.sav" files of `dir` with their last four characters removed, sorted by name
 * ignoring ASCII case, with the caption `patch` + " Saved Games". A directory that is
 * missing or cannot be listed gives no names.
 */
NameList SavedGameList(const std::string& dir, const std::string& patch);

/**
 * The demos of one directory: for each "*.pak" archive (in listing order) the entries
 * ending in ".dem", each as the text after its last "/" without its last four characters;
 * then each loose "*.dem" file without its last four characters. Not de-duplicated. The
 * caption is DemosNotFoundMarker when nothing was found, empty otherwise. A file that is
 * not a PAK archive and a directory that does not exist contribute nothing. Throws
 * RunTimeError when the directory cannot be listed or an archive's directory is broken.
 */
NameList GetDemoNames(const std::string& dir);

/**
 * The list the demo picker shows, or nothing when there are no demos (the picker beeps).
 * The base directory is `quakeDir`/id1, the patch directory `quakeDir`/`currentPatch`; when
 * the two are equal ignoring ASCII case only the base list counts. When both hold demos,
 * the patch demos whose names already occur among the base demos are left out
 * (MergeNameLists mode 8). The caption is `currentPatch` + " Demos". Throws as
 * GetDemoNames does.
 */
std::optional<NameList> DemoPickerList(const std::string& quakeDir, const std::string& currentPatch);

/** The saved game file of a typed name: `name`, with ".sav" appended unless it ends in ".sav" (ASCII case ignored). */
std::string SavedGameFileName(const std::string& name);

/**
 * Appends `chosen` to `list` unless an entry equal to it ignoring ASCII case is there
 * already; returns whether it was appended.
 */
bool AddConfigFile(StringList& list, const std::string& chosen);

/**
 * Removes entry `index` of `list` and returns the entry to select afterwards: the same
 * index, or the new last entry when the removed one was last (-1 when the list is now
 * empty). An index outside the list removes nothing and is returned unchanged.
 */
int RemoveListEntry(StringList& list, int index);

/**
 * The length of the file at `path`, or nothing when there is no such file. Throws
 * RunTimeError for any other failure to look (permission denied, a directory in the way).
 */
std::optional<std::int64_t> ExistingFileLength(const std::string& path);

/**
 * Makes `target` hold exactly the bytes of `source`: the source is read whole first, then
 * the target is created or truncated and written. Throws RunTimeError on failure; a source
 * that cannot be read leaves the target untouched.
 */
void CopyFileBytes(const std::string& source, const std::string& target);

} // namespace core::gamedata
