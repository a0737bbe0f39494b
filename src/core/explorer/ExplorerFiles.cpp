/*
 * Reads, writes, size lookups and removal of whole files on byte paths, and reading one entry's
 * bytes out of an archive. Reads go through gamedata::BinaryFile. The other operations call POSIX
 * directly and turn a failing errno into systemError with the path attached.
 */
#include "core/explorer/ExplorerFiles.h"

#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::explorer {

std::string ReadFileStart(const std::string& path, std::size_t count) {
    gamedata::BinaryFile file(path);
    const std::int64_t size = file.size();
    // The buffer never exceeds the file's size, so a short file is asked only for what it holds.
    std::string bytes(static_cast<std::size_t>(std::min<std::int64_t>(size, static_cast<std::int64_t>(count))), '\0');
    // The buffer is trimmed to the count readUpTo reports, in case fewer bytes arrive than the
    // size suggested.
    bytes.resize(file.readUpTo(0, bytes.data(), bytes.size()));
    return bytes;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
    gamedata::BinaryFile file(path);
    const std::int64_t size = file.size();
    // The size is checked before anything is allocated, so an oversized file costs no memory.
    if (size > static_cast<std::int64_t>(limit)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(file.readUpTo(0, bytes.data(), bytes.size()));
    return bytes;
}

std::optional<std::int64_t> FileSizeOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Only a missing file counts as having no size; any other stat failure, such as a
        // permission error, throws.
        if (errno == ENOENT) return std::nullopt;
        throw systemError(errno, path);
    }
    return static_cast<std::int64_t>(status.st_size);
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw systemError(errno, path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may store fewer bytes than asked for. The loop resumes from done until all bytes
        // are written, and retries on EINTR.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is saved first because close may overwrite it.
            const int err = errno;
            ::close(fd);
            throw systemError(err, path);
        }
        done += static_cast<std::size_t>(n);
    }
    // A failing close is reported too, since a write error can surface only at that point.
    if (::close(fd) != 0) throw systemError(errno, path);
}

void RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) throw systemError(errno, path);
}

std::string ReadPakEntry(const std::string& archivePath, const gamedata::PakEntry& entry) {
    gamedata::BinaryFile file(archivePath);
    const std::string what = "entry \"" + std::string(entry.Name) + "\"";
    // A negative length is rejected before the cast to unsigned, where it would become a huge
    // range.
    if (entry.Length < 0) {
        throw RunTimeError(ErrorNumber::InputPastEndOfFile, archivePath + ": " + what + " has a negative length");
    }
    // Checked before the buffer is made: a lying entry costs no memory.
    file.requireRange(entry.Offset, static_cast<std::uint64_t>(entry.Length), what);
    std::string bytes(static_cast<std::size_t>(entry.Length), '\0');
    file.readAt(entry.Offset, bytes.data(), bytes.size(), what);
    return bytes;
}

} // namespace core::explorer
