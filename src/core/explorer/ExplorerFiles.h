#pragma once

#include "core/gamedata/PakFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// File operations of the patch explorer on byte paths (file names need not be UTF-8).
namespace core::explorer {

/** The first `count` bytes of the file at `path` (fewer when it is shorter); throws RunTimeError. */
std::string ReadFileStart(const std::string& path, std::size_t count);

/**
 * The whole file when it holds at most `limit` bytes, nothing when it is larger;
 * throws RunTimeError when it cannot be read.
 */
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

/** The size of the file at `path`, nothing when there is no such file; throws RunTimeError otherwise. */
std::optional<std::int64_t> FileSizeOf(const std::string& path);

/** Creates or replaces the file at `path` with exactly `bytes`; throws RunTimeError. */
void WriteWholeFile(const std::string& path, const std::string& bytes);

/** Removes the file at `path` for good; a symbolic link is removed itself, not what it points to. */
void RemoveFile(const std::string& path);

/** The `Length` bytes of `entry` of the archive at `archivePath`; RunTimeError 62 when they lie outside it. */
std::string ReadPakEntry(const std::string& archivePath, const gamedata::PakEntry& entry);

} // namespace core::explorer
