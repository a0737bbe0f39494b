#include "core/gamedata/BinaryFile.h"

#include "core/app/RunTimeError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace core::gamedata {

namespace {

std::string rangeText(std::int64_t value) { return std::to_string(value); }

} // namespace

std::int32_t int32FromLittleEndian(const unsigned char* p) {
    std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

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
    // Reads go straight to the caller's buffer: one system read per piece, no copy.
    std::setvbuf(m_file, nullptr, _IONBF, 0);
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        std::fclose(m_file);
        m_file = nullptr;
        throw systemError(ec.value(), path);
    }
    m_size = static_cast<std::int64_t>(size);
}

BinaryFile::BinaryFile(std::string bytes, std::string name)
    : m_path(std::move(name)), m_bytes(std::move(bytes)), m_size(static_cast<std::int64_t>(m_bytes.size())) {}

BinaryFile BinaryFile::fromBytes(std::string bytes, std::string name) { return BinaryFile(std::move(bytes), std::move(name)); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_file(std::exchange(other.m_file, nullptr)), m_bytes(std::move(other.m_bytes)),
      m_size(other.m_size) {}

BinaryFile::~BinaryFile() {
    if (m_file != nullptr) std::fclose(m_file);
}

void BinaryFile::requireRange(std::int64_t offset, std::uint64_t count, std::string_view what) const {
    if (offset < 0) {
        throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                           m_path + ": " + std::string(what) + " starts at " + rangeText(offset) +
                               ", before the start of the file");
    }
    // Overflow-safe: compare with what is left instead of adding to the offset.
    if (offset > m_size || static_cast<std::uint64_t>(m_size - offset) < count) {
        throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                           m_path + ": " + std::string(what) + " ends at " +
                               std::to_string(static_cast<std::uint64_t>(offset) + count) +
                               ", past the end of the file (" + rangeText(m_size) + ")");
    }
}

void BinaryFile::readAt(std::int64_t offset, void* dest, std::size_t count, std::string_view what) {
    requireRange(offset, count, what);
    readRaw(offset, dest, count);
}

std::size_t BinaryFile::readUpTo(std::int64_t offset, void* dest, std::size_t count) {
    if (offset < 0 || offset >= m_size) return 0;
    std::size_t available = static_cast<std::size_t>(m_size - offset);
    if (count > available) count = available;
    readRaw(offset, dest, count);
    return count;
}

std::int32_t BinaryFile::readInt32At(std::int64_t offset, std::string_view what) {
    unsigned char bytes[4];
    readAt(offset, bytes, sizeof bytes, what);
    return int32FromLittleEndian(bytes);
}

void BinaryFile::readRaw(std::int64_t offset, void* dest, std::size_t count) {
    if (count == 0) return;
    if (m_file == nullptr) {
        std::memcpy(dest, m_bytes.data() + offset, count);
        return;
    }
    errno = 0;
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) throw systemError(errno != 0 ? errno : EIO, m_path);
    std::size_t got = std::fread(dest, 1, count, m_file);
    if (got != count) {
        if (std::ferror(m_file)) {
            int err = errno != 0 ? errno : EIO;
            std::clearerr(m_file);
            throw systemError(err, m_path);
        }
        // The file got shorter since it was opened.
        std::clearerr(m_file);
        throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                           m_path + ": the file ends at " + rangeText(offset + static_cast<std::int64_t>(got)) +
                               ", before the " + rangeText(count) + " bytes read at " + rangeText(offset));
    }
}

} // namespace core::gamedata
