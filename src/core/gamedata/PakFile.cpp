/*
 * Reads a PAK archive's header and directory from a BinaryFile, turning each 64-byte entry into a
 * PakEntry whose name views shared directory bytes instead of owning a string. ReadPakDirectory
 * checks the header and directory against the file before allocating, reads the directory in one
 * block and filters entries by name suffix. It then either keeps that block as name storage or
 * copies the kept names into a smaller one. Entry offsets and lengths are not checked while
 * reading; requireEntryInside checks them just before an entry's bytes are read.
 */
#include "core/gamedata/PakFile.h"

#include "core/app/RunTimeError.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace core::gamedata {

namespace {

constexpr char PakMagic[4] = {'P', 'A', 'C', 'K'};
// Within each entry, the offset and length follow the 56-byte name field as 32-bit little-endian
// values.
constexpr std::size_t EntryOffsetField = 56;
constexpr std::size_t EntryLengthField = 60;

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

RunTimeError pastEnd(const std::string& description) {
    return RunTimeError(ErrorNumber::InputPastEndOfFile, description);
}

[[noreturn]] void throwNameWithoutNul(const BinaryFile& file, std::int64_t index) {
    throw RunTimeError(PakNameErrorNumber, file.path() + ": entry " + std::to_string(index) +
                                               " has no NUL byte in its " + std::to_string(PakLayout::NameSize) +
                                               "-byte name");
}

[[noreturn]] void throwEntryOutside(BinaryFile& file, const PakEntry& entry) {
    // Summed in 64 bits because two large int32 values can exceed the int32 range.
    const std::int64_t end = static_cast<std::int64_t>(entry.Offset) + entry.Length;
    const std::string where = file.path() + ": entry " + quoted(entry.Name);
    // A negative offset is reported first, then a negative length; only when both are non-negative
    // is the end past the file size the reason.
    if (entry.Offset < 0)
        throw pastEnd(where + " starts at " + std::to_string(entry.Offset) + ", before the start of the file");
    if (entry.Length < 0) throw pastEnd(where + " has a negative length (" + std::to_string(entry.Length) + ")");
    throw pastEnd(where + " ends at " + std::to_string(end) + ", past the end of the file (" +
                  std::to_string(file.size()) + ")");
}

// A filtered directory keeps a few names of many: copies them, so that what stays in
// memory grows with the kept entries, not with the whole directory.
void keepOnlyKeptNames(PakDirectory& dir) {
    std::size_t total = 0;
    for (const PakEntry& entry : dir.Entries) total += entry.Name.size();
    // max(total, 1) keeps the allocation at least one byte even when nothing was kept or every
    // kept name is empty.
    std::shared_ptr<char[]> names(std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(total, 1)));
    char* next = names.get();
    for (PakEntry& entry : dir.Entries) {
        std::memcpy(next, entry.Name.data(), entry.Name.size());
        // Each name is repointed at the copy because the original directory block is released when
        // ReadPakDirectory returns.
        entry.Name = std::string_view(next, entry.Name.size());
        next += entry.Name.size();
    }
    dir.nameStorage = std::move(names);
}

} // namespace

bool IsPakFile(BinaryFile& file) {
    char magic[sizeof PakMagic];
    // A file shorter than four bytes reads fewer bytes and is not an archive.
    return file.readUpTo(0, magic, sizeof magic) == sizeof magic && std::memcmp(magic, PakMagic, sizeof magic) == 0;
}

PakDirectory ReadPakDirectory(BinaryFile& file, std::string_view suffix) {
    PakDirectory dir;
    // The magic test and the header in one read.
    unsigned char header[PakLayout::HeaderSize];
    const std::size_t got = file.readUpTo(0, header, sizeof header);
    // A non-PAK file returns a directory with every field zero and no error.
    if (got < sizeof PakMagic || std::memcmp(header, PakMagic, sizeof PakMagic) != 0) return dir;
    // The magic is present but the file is shorter than the 12-byte header, so requireRange
    // throws.
    if (got < sizeof header) file.requireRange(0, sizeof header, "the PAK header");
    dir.DirOffset = int32FromLittleEndian(header + 4);
    dir.DirLength = int32FromLittleEndian(header + 8);
    if (dir.DirLength < 0) {
        throw pastEnd(file.path() + ": the directory length " + std::to_string(dir.DirLength) + " is negative");
    }
    // Integer division drops a partial entry; for example, a DirLength of 130 gives 2 entries and
    // ignores 2 bytes.
    std::int64_t count = dir.DirLength / PakLayout::EntrySize;
    if (count == 0) return dir;

    // Checked against the file's size before anything is allocated.
    std::size_t blockSize = static_cast<std::size_t>(count * PakLayout::EntrySize);
    std::string what = "the directory at " + std::to_string(dir.DirOffset) + " (" + std::to_string(count) +
                       (count == 1 ? " entry)" : " entries)");
    file.requireRange(dir.DirOffset, blockSize, what);
    std::shared_ptr<char[]> block(std::make_unique_for_overwrite<char[]>(blockSize));
    file.readAt(dir.DirOffset, block.get(), blockSize, what);

    // Capacity is reserved only when unfiltered, since with a suffix the number of kept entries is
    // not known in advance.
    if (suffix.empty()) dir.Entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const char* raw = block.get() + i * PakLayout::EntrySize;
        // The search is limited to the name field, so a name never runs into the offset bytes.
        const auto* nul = static_cast<const char*>(std::memchr(raw, 0, PakLayout::NameSize));
        // This check runs before the suffix filter, so an entry that would have been dropped still
        // aborts the whole read.
        if (nul == nullptr) throwNameWithoutNul(file, i);
        const std::string_view name(raw, static_cast<std::size_t>(nul - raw));
        if (!suffix.empty() && !name.ends_with(suffix)) continue;
        const auto* fields = reinterpret_cast<const unsigned char*>(raw);
        const PakEntry entry{name, int32FromLittleEndian(fields + EntryOffsetField),
                             int32FromLittleEndian(fields + EntryLengthField)};
        dir.Entries.push_back(entry);
    }
    // If any entry was dropped, only the kept names are copied (for example, 3 ".dem" names out of
    // 1000 entries). If every entry was kept, the block itself is shared with no copy.
    if (dir.Entries.size() < static_cast<std::size_t>(count)) {
        keepOnlyKeptNames(dir);
    } else {
        dir.nameStorage = std::move(block);
    }
    // NumEntries is the number of kept entries, not the count implied by the header.
    dir.NumEntries = static_cast<std::int32_t>(dir.Entries.size());
    return dir;
}

void requireEntryInside(BinaryFile& file, const PakEntry& entry) {
    if (entry.Offset < 0 || entry.Length < 0 ||
        static_cast<std::int64_t>(entry.Offset) + entry.Length > file.size()) {
        throwEntryOutside(file, entry);
    }
}

} // namespace core::gamedata
