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

/** Error number of a directory entry whose name has no NUL byte (invalid procedure call or argument). */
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
 * archive gives an empty directory. The directory is read in one block. Entries are listed
 * as recorded: their offsets and lengths are checked only when their bytes are read (see
 * requireEntryInside), so one lying entry does not hide the others. Throws RunTimeError 62
 * when the header or the directory (length / 64 entries, the remainder ignored) does not
 * lie inside the file or the directory length is negative; RunTimeError 5 when an entry's
 * name has no NUL byte in its 56 bytes.
 */
PakDirectory ReadPakDirectory(BinaryFile& file, std::string_view suffix);

/**
 * Throws RunTimeError 62, naming the archive and the entry, when the bytes of `entry` do
 * not lie inside `file` (a negative offset or length, or an end past the end of the file).
 * Call before reading an entry's bytes.
 */
void requireEntryInside(BinaryFile& file, const PakEntry& entry);

} // namespace core::gamedata
