#pragma once

#include "core/app/Utilities.h"

#include <string>
#include <string_view>

// Directory listings as the game's own file systems show them: names sorted ignoring
// ASCII case, wildcard patterns matched ignoring ASCII case.
namespace core {

/**
 * True when `name` matches one of the ";"-separated wildcard patterns ("*" any run of
 * characters, "?" one character), comparing ASCII letters without case.
 * "*.pak;progs.dat" matches "PAK0.PAK" and "Progs.Dat".
 */
bool matchesFilePattern(std::string_view name, std::string_view patterns);

/**
 * Names of the subdirectories of `dir` (symbolic links to directories included), sorted
 * by name ignoring ASCII case. A directory that does not exist gives an empty list; any
 * other failure to list it throws RunTimeError.
 */
StringList listSubdirectories(const std::string& dir);

/**
 * Names of the files of `dir` that match `patterns` (see matchesFilePattern), sorted by
 * name ignoring ASCII case. Only regular files count (symbolic links to them included).
 * A directory that does not exist gives an empty list; any other failure throws
 * RunTimeError.
 */
StringList listFiles(const std::string& dir, std::string_view patterns);

/**
 * True when `dir` holds at least one file matching `patterns`. Stops at the first match;
 * a directory that is missing or cannot be listed holds none.
 */
bool hasMatchingFile(const std::string& dir, std::string_view patterns) noexcept;

/** `dir` + "/" + `name`. */
std::string joinPath(std::string_view dir, std::string_view name);

} // namespace core
