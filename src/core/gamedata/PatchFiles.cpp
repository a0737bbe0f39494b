/*
 * Lists the config files, saved games and demos of a game or patch directory, and provides small
 * helpers for picker lists and for copying files. The file directory is the selected patch, or id1
 * when none is selected, joined to the game directory. The config and saved-game lists swallow
 * listing errors, while demo listing lets them propagate. Demo names come from ".dem" entries
 * inside each ".pak" archive and from loose ".dem" files, and DemoPickerList merges the base and
 * patch lists. Copying goes through POSIX descriptors and reads the source whole before the target
 * is opened.
 */
#include "core/gamedata/PatchFiles.h"

#include "core/app/DirectoryListing.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/PakFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace core::gamedata {

namespace {

constexpr const char* BaseGameDir = "id1";
constexpr const char* ConfigPatterns = "*.cfg;*.rc";
constexpr const char* SavedGamePattern = "*.sav";
constexpr const char* DemoPattern = "*.dem";
constexpr const char* PakPattern = "*.pak";
constexpr std::string_view DemoSuffix = ".dem";
constexpr std::string_view SavedGameSuffix = ".sav";
// Every name the pickers show drops a four-character extension (".sav", ".dem").
constexpr std::size_t ExtensionLength = 4;
constexpr int SkipDuplicatesMode = 8;

std::string withoutExtension(std::string_view name) {
    // Names shorter than four characters become empty. For example, "e1m1.dem" gives "e1m1" and
    // "ab" gives "".
    return std::string(name.substr(0, name.size() >= ExtensionLength ? name.size() - ExtensionLength : 0));
}

// The pickers of config files and saved games treat a directory they cannot list like an
// empty one: the user hears the beep instead of an error about a directory.
StringList listOrNothing(const std::string& dir, std::string_view patterns) {
    try {
        return listFiles(dir, patterns);
    } catch (const RunTimeError&) {
        return {};
    }
}

// Owns one POSIX descriptor and closes it on destruction unless close() already did. Copying is
// deleted, so two owners never close the same descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    /** Closes now, so that a failure to write back (NFS, full disk) is seen. */
    int close() {
        const int result = ::close(m_fd);
        // Setting -1 stops the destructor from closing the descriptor a second time.
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

std::string readWholeFile(const std::string& path) {
    // O_CLOEXEC keeps the descriptor from being inherited across exec.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw systemError(errno, path);
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A read interrupted by a signal is simply retried.
            if (errno == EINTR) continue;
            throw systemError(errno, path);
        }
        // A read of 0 bytes means end of file.
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    // The mode 0666 is reduced by the process umask when a new file is created.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) throw systemError(errno, path);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw systemError(errno, path);
        }
        // write may accept fewer bytes than offered, so the loop continues with the unwritten
        // rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // Closing explicitly lets a failed close raise an error, which a close in the destructor could
    // not report.
    if (fd.close() != 0) throw systemError(errno, path);
}

} // namespace

std::string FileDirectoryPatch(const std::string& selectedPatch) {
    return selectedPatch.empty() ? std::string(BaseGameDir) : selectedPatch;
}

std::string FileDirectory(const std::string& quakeDir, const std::string& selectedPatch) {
    return joinPath(quakeDir, FileDirectoryPatch(selectedPatch));
}

NameList ConfigFileList(const std::string& dir, const std::string& patch) {
    NameList list;
    list.Caption = patch + " Config Files";
    // appendName throws an overflow error once the list already holds MaxNames names.
    for (std::string& name : listOrNothing(dir, ConfigPatterns)) appendName(list, std::move(name));
    return list;
}

NameList SavedGameList(const std::string& dir, const std::string& patch) {
    NameList list;
    list.Caption = patch + " Saved Games";
    for (const std::string& name : listOrNothing(dir, SavedGamePattern)) appendName(list, withoutExtension(name));
    return list;
}

NameList GetDemoNames(const std::string& dir) {
    NameList list;
    // This listing is not wrapped, so a listing failure propagates, unlike in the config and
    // saved-game lists.
    for (const std::string& pak : listFiles(dir, PakPattern)) {
        BinaryFile file(joinPath(dir, pak));
        const PakDirectory directory = ReadPakDirectory(file, DemoSuffix);
        for (const PakEntry& entry : directory.Entries) {
            // Archive entry names may carry a path. For example, "demos/intro.dem" becomes
            // "intro".
            const std::size_t slash = entry.Name.rfind('/');
            appendName(list, withoutExtension(slash == std::string_view::npos ? entry.Name : entry.Name.substr(slash + 1)));
        }
    }
    for (const std::string& name : listFiles(dir, DemoPattern)) appendName(list, withoutExtension(name));
    // The caption stays empty when any demo was found and becomes the marker only when none was.
    if (list.Names.empty()) list.Caption = DemosNotFoundMarker;
    return list;
}

std::optional<NameList> DemoPickerList(const std::string& quakeDir, const std::string& currentPatch) {
    const std::string baseDir = joinPath(quakeDir, BaseGameDir);
    const std::string patchDir = joinPath(quakeDir, currentPatch);
    NameList shown = GetDemoNames(baseDir);
    // The whole paths are compared ignoring case, so a currentPatch of "ID1" does not read the
    // base directory twice.
    if (!EqualsIgnoreAsciiCase(baseDir, patchDir)) {
        NameList patch = GetDemoNames(patchDir);
        // Taking the patch list whole is fine because its caption is replaced below.
        if (shown.empty()) shown = std::move(patch);
        else if (!patch.empty()) shown = MergeNameLists(shown, patch, SkipDuplicatesMode);
    }
    // empty() looks only at Names, so a list carrying the marker caption still counts as empty
    // here.
    if (shown.empty()) return std::nullopt;
    shown.Caption = currentPatch + " Demos";
    return shown;
}

std::string SavedGameFileName(const std::string& name) {
    // For example, "game1.SAV" is returned unchanged, while "game1" becomes "game1.sav".
    const bool hasSuffix = name.size() >= SavedGameSuffix.size() &&
                           EqualsIgnoreAsciiCase(std::string_view(name).substr(name.size() - SavedGameSuffix.size()),
                                                 SavedGameSuffix);
    return hasSuffix ? name : name + std::string(SavedGameSuffix);
}

bool AddConfigFile(StringList& list, const std::string& chosen) {
    if (FindListItem(list, chosen) >= 0) return false;
    list.push_back(chosen);
    return true;
}

int RemoveListEntry(StringList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return index;
    list.erase(list.begin() + index);
    // For example, removing index 2 of three entries returns min(2, 1) = 1, and removing the only
    // entry returns min(0, -1) = -1.
    return std::min(index, static_cast<int>(list.size()) - 1);
}

std::optional<std::int64_t> ExistingFileLength(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link reports the length of its target.
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw systemError(errno, path);
    }
    // A directory is reported as an EISDIR error rather than as a length.
    if (S_ISDIR(info.st_mode)) throw systemError(EISDIR, path);
    return static_cast<std::int64_t>(info.st_size);
}

void CopyFileBytes(const std::string& source, const std::string& target) {
    // The source is read whole first so that a failure to read it never truncates the target; this
    // holds the whole file in memory.
    const std::string bytes = readWholeFile(source);
    writeWholeFile(target, bytes);
}

} // namespace core::gamedata
