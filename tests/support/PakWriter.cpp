/*
 * Builds PAK archives in memory. An archive is a 12-byte header (magic, directory offset,
 * directory length), then the files' bytes back to back, then a directory with one 64-byte entry
 * per file.
 */
#include "support/PakWriter.h"

#include <stdexcept>

namespace support {

namespace {
constexpr std::size_t NameSize = 56;
constexpr std::size_t HeaderSize = 12;
} // namespace

std::string int32Bytes(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    std::string bytes(4, '\0');
    // Little-endian: 29 becomes bytes 1D 00 00 00, and -1 becomes FF FF FF FF.
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
    return bytes;
}

std::string pakHeader(std::int32_t dirOffset, std::int32_t dirLength, std::string_view magic) {
    return std::string(magic) + int32Bytes(dirOffset) + int32Bytes(dirLength);
}

std::string pakEntry(std::string_view name, std::int32_t offset, std::int32_t length) {
    // A name of exactly 56 bytes is accepted and is stored without a terminating NUL.
    if (name.size() > NameSize) throw std::invalid_argument("PAK entry name longer than 56 bytes");
    std::string entry(name);
    // The name is padded with NULs to 56 bytes, so each entry is 56 + 4 + 4 = 64 bytes.
    entry.resize(NameSize, '\0');
    return entry + int32Bytes(offset) + int32Bytes(length);
}

std::string makePak(const std::vector<PakFileSpec>& files) {
    std::string data;
    std::string directory;
    for (const PakFileSpec& file : files) {
        // The offset is taken before the file's bytes are appended. The first file lands at 12; a
        // 100-byte first file puts the second at 112.
        auto offset = static_cast<std::int32_t>(HeaderSize + data.size());
        directory += pakEntry(file.name, offset, static_cast<std::int32_t>(file.bytes.size()));
        data += file.bytes;
    }
    // The directory is placed right after all file data, so its offset is 12 plus the total data
    // size.
    return pakHeader(static_cast<std::int32_t>(HeaderSize + data.size()), static_cast<std::int32_t>(directory.size())) +
           data + directory;
}

} // namespace support
