#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::gamedata {

/**
 * A game file open for binary reading, read only at absolute offsets. Every read is
 * checked against the file's size first, so bad offsets and lengths in the file give a
 * RunTimeError 62 (input past end of file) instead of garbage or a huge allocation.
 * The bytes may also come from memory (fuzzing, tests).
 */
class BinaryFile {
public:
    /** Opens `path`; throws RunTimeError (53 file not found, 76 path not found, ...). */
    explicit BinaryFile(const std::string& path);
    /** The bytes of `bytes`; `name` stands for the path in descriptions. */
    static BinaryFile fromBytes(std::string bytes, std::string name);

    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&&) = delete;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    ~BinaryFile();

    const std::string& path() const { return m_path; }
    /** The file's size in bytes (taken on first use). */
    std::int64_t size();

    /**
     * Reads `count` bytes at `offset` into `dest`. Throws RunTimeError 62 when they do not
     * lie inside the file; `what` names the piece in the description ("entity lump").
     */
    void readAt(std::int64_t offset, void* dest, std::size_t count, std::string_view what);

    /** Throws RunTimeError 62, as readAt would, when `count` bytes at `offset` are not inside the file. */
    void requireRange(std::int64_t offset, std::uint64_t count, std::string_view what);

    /** Reads up to `count` bytes at `offset`, fewer at the end of the file; returns the number read. */
    std::size_t readUpTo(std::int64_t offset, void* dest, std::size_t count);

private:
    static constexpr std::int64_t Unknown = -1;

    BinaryFile(std::string bytes, std::string name);
    std::size_t readRaw(std::int64_t offset, void* dest, std::size_t count);

    std::string m_path;
    int m_fd = -1;
    std::string m_bytes;
    std::int64_t m_size = Unknown;
};

/** The little-endian 32-bit signed integer in the four bytes at `p`. */
inline std::int32_t int32FromLittleEndian(const unsigned char* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

} // namespace core::gamedata
