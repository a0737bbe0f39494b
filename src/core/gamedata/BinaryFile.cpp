#include "core/gamedata/BinaryFile.h"

#include "core/app/RunTimeError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace core::gamedata {

BinaryFile::BinaryFile(const std::string& path) : m_path(path) {
    errno = 0;
    m_file = std::fopen(path.c_str(), "rb");
    if (m_file == nullptr) {
        int err = errno != 0 ? errno : EIO;
        // A file in a directory that does not exist is "path not found", as the callers'
        // silent failure numbers expect, not "file not found".
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (err == ENOENT && !parent.empty() && !std::filesystem::is_directory(parent, ec)) {
            throw RunTimeError(ErrorNumber::PathNotFound, path + ": path not found");
        }
        throw systemError(err, path);
    }
    // Unbuffered: each piece goes straight into the caller's buffer with one system read.
    std::setvbuf(m_file, nullptr, _IONBF, 0);
}

BinaryFile::BinaryFile(std::string bytes, std::string name)
    : m_path(std::move(name)), m_bytes(std::move(bytes)), m_size(static_cast<std::int64_t>(m_bytes.size())) {}

BinaryFile BinaryFile::fromBytes(std::string bytes, std::string name) { return BinaryFile(std::move(bytes), std::move(name)); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_file(std::exchange(other.m_file, nullptr)), m_bytes(std::move(other.m_bytes)),
      m_size(other.m_size), m_position(other.m_position) {}

BinaryFile::~BinaryFile() {
    if (m_file != nullptr) std::fclose(m_file);
}

void BinaryFile::throwStreamError() {
    const int err = errno != 0 ? errno : EIO;
    std::clearerr(m_file);
    m_position = Unknown;
    throw systemError(err, m_path);
}

std::int64_t BinaryFile::size() {
    if (m_size != Unknown) return m_size;
    errno = 0;
    if (std::fseek(m_file, 0, SEEK_END) != 0) throwStreamError();
    const long end = std::ftell(m_file);
    if (end < 0) throwStreamError();
    m_size = end;
    m_position = end;
    return m_size;
}

void BinaryFile::requireRange(std::int64_t offset, std::uint64_t count, std::string_view what) {
    if (offset < 0) {
        throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                           m_path + ": " + std::string(what) + " starts at " + std::to_string(offset) +
                               ", before the start of the file");
    }
    const std::int64_t fileSize = size();
    // Overflow-safe: compare with what is left instead of adding to the offset.
    if (offset > fileSize || static_cast<std::uint64_t>(fileSize - offset) < count) {
        throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                           m_path + ": " + std::string(what) + " ends at " +
                               std::to_string(static_cast<std::uint64_t>(offset) + count) +
                               ", past the end of the file (" + std::to_string(fileSize) + ")");
    }
}

void BinaryFile::readAt(std::int64_t offset, void* dest, std::size_t count, std::string_view what) {
    requireRange(offset, count, what);
    const std::size_t got = readRaw(offset, dest, count);
    if (got != count) {
        // The file got shorter since its size was taken.
        throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                           m_path + ": " + std::string(what) + " ends at " +
                               std::to_string(offset + static_cast<std::int64_t>(count)) + ", past the end of the file (" +
                               std::to_string(offset + static_cast<std::int64_t>(got)) + ")");
    }
}

std::size_t BinaryFile::readUpTo(std::int64_t offset, void* dest, std::size_t count) {
    if (offset < 0) return 0;
    return readRaw(offset, dest, count);
}

std::int32_t BinaryFile::readInt32At(std::int64_t offset, std::string_view what) {
    unsigned char bytes[4];
    readAt(offset, bytes, sizeof bytes, what);
    return int32FromLittleEndian(bytes);
}

std::size_t BinaryFile::readRaw(std::int64_t offset, void* dest, std::size_t count) {
    if (count == 0) return 0;
    if (m_file == nullptr) {
        if (offset >= m_size) return 0;
        const std::size_t got = std::min(count, static_cast<std::size_t>(m_size - offset));
        std::memcpy(dest, m_bytes.data() + offset, got);
        return got;
    }
    errno = 0;
    if (offset != m_position) {
        if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) throwStreamError();
        m_position = offset;
    }
    const std::size_t got = std::fread(dest, 1, count, m_file);
    if (got != count && std::ferror(m_file)) throwStreamError();
    std::clearerr(m_file);
    m_position = offset + static_cast<std::int64_t>(got);
    return got;
}

} // namespace core::gamedata
