#include "core/gamedata/BinaryFile.h"

#include "core/app/RunTimeError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

// Positioned reads (pread) and the size of the open file (fstat): a catalogue refresh reads
// two pieces from each of thousands of maps, and with the standard streams every piece
// costs an extra seek, which made the refresh half again as slow as the reads themselves.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::gamedata {

BinaryFile::BinaryFile(const std::string& path) : m_path(path) {
    // Non-blocking so that a FIFO given for a game file fails on reading instead of hanging
    // here; regular files are not affected.
    do {
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        const int err = errno;
        // A file in a directory that does not exist is "path not found", as the callers'
        // silent failure numbers expect, not "file not found".
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (err == ENOENT && !parent.empty() && !std::filesystem::is_directory(parent, ec)) {
            throw RunTimeError(ErrorNumber::PathNotFound, path + ": path not found");
        }
        throw systemError(err, path);
    }
}

BinaryFile::BinaryFile(std::string bytes, std::string name)
    : m_path(std::move(name)), m_bytes(std::move(bytes)), m_size(static_cast<std::int64_t>(m_bytes.size())) {}

BinaryFile BinaryFile::fromBytes(std::string bytes, std::string name) {
    return BinaryFile(std::move(bytes), std::move(name));
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)), m_bytes(std::move(other.m_bytes)),
      m_size(other.m_size) {}

BinaryFile::~BinaryFile() {
    if (m_fd >= 0) ::close(m_fd);
}

std::int64_t BinaryFile::size() {
    if (m_size != Unknown) return m_size;
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) throw systemError(errno, m_path);
    if (S_ISDIR(status.st_mode)) throw systemError(EISDIR, m_path);
    m_size = static_cast<std::int64_t>(status.st_size);
    return m_size;
}

void BinaryFile::requireRange(std::int64_t offset, std::uint64_t count, std::string_view what) {
    if (offset < 0) {
        throw RunTimeError(ErrorNumber::InputPastEndOfFile, m_path + ": " + std::string(what) + " starts at " +
                                                                std::to_string(offset) +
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
                               std::to_string(offset + static_cast<std::int64_t>(count)) +
                               ", past the end of the file (" +
                               std::to_string(offset + static_cast<std::int64_t>(got)) + ")");
    }
}

std::size_t BinaryFile::readUpTo(std::int64_t offset, void* dest, std::size_t count) {
    if (offset < 0) return 0;
    return readRaw(offset, dest, count);
}

std::size_t BinaryFile::readRaw(std::int64_t offset, void* dest, std::size_t count) {
    if (m_fd < 0) {
        if (offset >= m_size) return 0;
        const std::size_t got = std::min(count, static_cast<std::size_t>(m_size - offset));
        std::memcpy(dest, m_bytes.data() + offset, got);
        return got;
    }
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(m_fd, static_cast<char*>(dest) + got, count - got,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw systemError(errno, m_path);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

} // namespace core::gamedata
