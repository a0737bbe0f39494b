#pragma once

#include "core/gamedata/BinaryFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// PAK archives: a "PACK" header locating a directory of 64-byte entries.
namespace core::gamedata {

namespace PakLayout {
inline constexpr std::int64_t HeaderSize = 12;
inline constexpr std::int64_t EntrySize = 64;
inline constexpr std::size_t NameSize = 56;
} // namespace PakLayout

/** Error number of a directory entry whose name has no NUL byte (invalid argument in the original). */
inline constexpr std::int32_t PakNameErrorNumber = 5;

/**
 * One directory entry: the name as stored (up to its NUL byte), the data's offset and
 * length. The name views the storage of the PakDirectory it came from: keep that
 * directory (or a copy of it) alive while using the name, or copy the name.
 */
struct PakEntry {
    std::string_view Name;
    std::int32_t Offset = 0;
    std::int32_t Length = 0;
};

/** A PAK archive's directory as read: the header values and the kept entries in directory order. */
struct PakDirectory {
    std::int32_t NumEntries = 0;
    std::int32_t DirOffset = 0;
    std::int32_t DirLength = 0;
    std::vector<PakEntry> Entries;
    /**
     * The directory bytes the entry names point into, shared by copies of the directory.
     * Names are not copied one by one: archives hold tens of thousands of entries.
     */
    std::shared_ptr<const char[]> nameStorage;
};

/** True when the file's first four bytes are exactly "PACK" (a shorter file is not an archive). */
bool IsPakFile(BinaryFile& file);

/**
 * The directory of `file`, keeping only the entries whose name ends with `suffix` (byte for
 * byte, case significant; every entry when `suffix` is empty). A file that is not a PAK
 * archive gives an empty directory. The directory is read in one block. Throws
 * RunTimeError 62 when the header, the directory (length / 64 entries, the remainder
 * ignored) or a kept entry's data does not lie inside the file, or a length is negative;
 * RunTimeError 5 when an entry's name has no NUL byte in its 56 bytes.
 */
PakDirectory ReadPakDirectory(BinaryFile& file, std::string_view suffix);

} // namespace core::gamedata
