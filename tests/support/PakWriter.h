#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/** One file to store in a PAK archive. */
struct PakFileSpec {
    std::string name;
    std::string bytes;
};

/** The little-endian bytes of `value`. */
std::string int32Bytes(std::int32_t value);

/** A PAK archive: the 12-byte header, the files' bytes in order, then the directory. */
std::string makePak(const std::vector<PakFileSpec>& files);

/** The 12-byte header: `magic` (4 bytes), directory offset and length. */
std::string pakHeader(std::int32_t dirOffset, std::int32_t dirLength, std::string_view magic = "PACK");

/**
 * One 64-byte directory entry. `name` is padded with NUL bytes to 56; a name of 56 bytes
 * gets no NUL (a broken entry).
 */
std::string pakEntry(std::string_view name, std::int32_t offset, std::int32_t length);

} // namespace support
