/*
 * Turns a built command line into a launch plan and performs the checks and file writes around a
 * launch. MakeLaunchPlan drops the executable name, splits the rest into arguments with
 * SplitCommand and picks the temp config path under the patch directory or "id1".
 * ResolveExecutable finds the program, CheckGameDirectory uses the lists from ReadMountTable to
 * tell an absent medium from a missing directory, WriteTempConfig writes the plan's text and
 * RecordTempFile tracks the written paths. Failures are RunTimeError values whose numbers
 * LauncherMessage turns into text for the user.
 */
#include "core/launch/LaunchPlan.h"

#include "core/app/ErrorReport.h"
#include "core/app/Version.h"
#include "core/app/RunTimeError.h"
#include "core/launch/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace core::launch {
namespace {

// Length of the UTF-8 sequence at `i` and its code point; 0 when the bytes are not one.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte sets the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four, anything else 0. Example: bytes 0xC3 0xA9 give n 2 and cp (0x03 << 6) | 0x29 = 0xE9.
    std::size_t n = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    // A sequence cut off by the end of the string counts as invalid instead of being read past the
    // end.
    if (n == 0 || i + n > s.size()) return 0;
    cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1Fu) : n == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Each following byte must have the form 10xxxxxx and adds its low six bits to the code
        // point.
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    return n;
}

// The characters QChar::isSpace() accepts: ASCII white space, NEL, NBSP and the Unicode
// separators.
bool isSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string joinPath(std::string_view dir, std::string_view name) {
    std::string out(dir);
    // The separator is added only when missing, so "dir" and "dir/" both give "dir/name"; an empty
    // dir gives "/name".
    if (out.empty() || out.back() != '/') out += '/';
    out += name;
    return out;
}

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    // Only a regular file that this process may execute counts; a directory with execute
    // permission does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// /proc/self/mounts and fstab write a blank in a path as \040 (octal).
std::string unescapeMountPath(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Example: "/media/my\040disk" gives "/media/my disk"; a backslash without three octal
        // digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view oct = field.substr(i + 1, 3);
            if (oct.size() == 3 && std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(((oct[0] - '0') << 6) | ((oct[1] - '0') << 3) | (oct[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The second field of each line that is not a comment.
StringList mountPointsOf(const std::string& file) {
    StringList points;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t a = line.find_first_not_of(" \t");
        // Blank lines and lines starting with '#' after leading blanks are skipped.
        if (a == std::string::npos || line[a] == '#') continue;
        std::size_t b = line.find_first_of(" \t", a);
        if (b == std::string::npos) continue;
        std::size_t c = line.find_first_not_of(" \t", b);
        if (c == std::string::npos) continue;
        std::size_t d = line.find_first_of(" \t", c);
        // d is npos when the mount point is the last field on its line, and substr then takes the
        // rest of the line.
        std::string point = unescapeMountPath(std::string_view(line).substr(c, d == std::string::npos ? d : d - c));
        // Only absolute paths are kept, which drops second fields that are not paths, such as
        // fstab's "none".
        if (!point.empty() && point[0] == '/') points.push_back(std::move(point));
    }
    return points;
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool contains(const StringList& list, const std::string& item) {
    // Only the list entries are trimmed here; `item` must already be without trailing slashes.
    return std::any_of(list.begin(), list.end(), [&](const std::string& e) { return withoutTrailingSlashes(e) == item; });
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Whether `dir` lies below a mount point that should be there and is not.
bool onVanishedMount(const std::string& dir, const MountTable& mounts) {
    // Every ancestor, nearest last: "/a", "/a/b", ...
    StringList ancestors;
    // Example: "/a/b/c" gives "/a", "/a/b", "/a/b/c"; the last pass finds no slash and takes the
    // whole string, and "/" alone gives just "/".
    for (std::size_t slash = dir.find('/', 1); ; slash = dir.find('/', slash + 1)) {
        ancestors.push_back(dir.substr(0, slash));
        if (slash == std::string::npos) break;
    }
    for (const std::string& a : ancestors) {
        // A point listed in fstab that is absent from the live mounts means the medium under the
        // directory is gone.
        if (contains(mounts.configured, a) && !contains(mounts.mounted, a)) return true;
    }
    // A removable medium's directory is made when it is mounted and removed with it: the
    // first missing ancestor, one or two levels below such a root, was its mount point.
    for (const std::string& a : ancestors) {
        // Only the first missing ancestor is examined; the break after the inner loop stops the
        // search there.
        if (exists(a)) continue;
        for (const std::string& rootEntry : mounts.removableRoots) {
            const std::string root = withoutTrailingSlashes(rootEntry);
            if (a.size() <= root.size() + 1 || a.compare(0, root.size() + 1, root + "/") != 0) continue;
            const std::string rest = a.substr(root.size() + 1);
            // Example: root "/media" and first missing ancestor "/media/user/disk" leave
            // "user/disk" with one slash, which counts; a deeper first missing ancestor does not.
            if (std::count(rest.begin(), rest.end(), '/') <= 1) return true;
        }
        break;
    }
    return false;
}

} // namespace

std::string PatchDirectoryName(std::string_view selectedPatch, const StringList& patchList) {
    if (!selectedPatch.empty()) {
        // Entry 0 of the list is skipped. A case-insensitive ASCII match returns the list's own
        // spelling; no match returns the selection unchanged.
        for (std::size_t i = 1; i < patchList.size(); ++i) {
            if (EqualsIgnoreAsciiCase(patchList[i], selectedPatch)) return patchList[i];
        }
    }
    return std::string(selectedPatch);
}

StringList SplitCommand(std::string_view command) {
    StringList args;
    std::string tmp;
    // A run of double quotes is counted: every third quote writes one literal quote and restarts
    // the count, a run that ends on one quote toggles quoting, and a run that ends on two leaves
    // it unchanged.
    int quoteCount = 0;
    bool inQuote = false;
    for (std::size_t i = 0; i < command.size();) {
        char32_t cp = 0;
        std::size_t n = decodeUtf8(command, i, cp);
        // Bytes that are not valid UTF-8 are taken one at a time, treated as not being space, and
        // copied unchanged.
        if (n == 0) {
            n = 1;
            cp = 0xFFFD;
        }
        // The raw byte is tested, so a double quote is always a one-byte step.
        if (command[i] == '"') {
            if (++quoteCount == 3) {
                quoteCount = 0;
                tmp += '"';
            }
            ++i;
            continue;
        }
        if (quoteCount != 0) {
            if (quoteCount == 1) inQuote = !inQuote;
            quoteCount = 0;
        }
        if (!inQuote && isSpace(cp)) {
            // White space outside quotes ends an argument and empty arguments are never pushed, so
            // a command of just "" yields no arguments.
            if (!tmp.empty()) args.push_back(std::move(tmp));
            tmp.clear();
        } else {
            tmp.append(command.substr(i, n));
        }
        i += n;
    }
    if (!tmp.empty()) args.push_back(std::move(tmp));
    return args;
}

std::string TempConfigPath(std::string_view quakeDir, std::string_view patchDirectory) {
    // Example: quakeDir "/games/quake" and no patch give "/games/quake/id1/~ignite.tmp".
    return joinPath(joinPath(quakeDir, patchDirectory.empty() ? std::string_view("id1") : patchDirectory),
                    TempConfigFileName);
}

std::string TempConfigFileText(std::string_view quakeSetName, std::string_view configText) {
    std::string text;
    auto line = [&](std::string_view a, std::string_view b = {}) {
        text.append(a).append(b).append(CrLf);
    };
    // The echo lines show the QuakeSet name and program version in the game's console before the
    // config commands run; line() adds the final CR LF after the config text's last line.
    line("echo **");
    line("echo ** QuakeSet ", quakeSetName);
    line("echo ** Ignite ", ProgramVersionLine);
    line("echo **");
    line(configText);
    return text;
}

LaunchPlan MakeLaunchPlan(const LaunchInputs& in) {
    LaunchPlan plan;
    plan.QuakeDir = in.QuakeDir;
    plan.QuakeApp = in.QuakeApp;
    std::string_view rest = in.QuakeCommandLine;
    // When the command line starts with QuakeApp the exact prefix is cut off, so an executable
    // path holding spaces is not split; otherwise the first split argument is taken as the program
    // and dropped.
    if (rest.substr(0, in.QuakeApp.size()) == in.QuakeApp) {
        rest.remove_prefix(in.QuakeApp.size());
        plan.arguments = SplitCommand(rest);
    } else {
        plan.arguments = SplitCommand(rest);
        if (!plan.arguments.empty()) plan.arguments.erase(plan.arguments.begin());
    }
    // The game runs in its own directory, where its relative file names are looked up.
    plan.workingDirectory = in.QuakeDir;
    plan.tempConfigPath = TempConfigPath(in.QuakeDir, in.PatchDirectory);
    // Without config text the file text stays empty, while tempConfigPath is still filled in.
    if (!in.TempConfigText.empty()) plan.tempConfigFileText = TempConfigFileText(in.QuakeSetName, in.TempConfigText);
    return plan;
}

std::string ResolveExecutable(const std::string& quakeDir, const std::string& quakeApp, std::string_view pathVariable) {
    auto notFound = [&](const std::string& why) {
        return RunTimeError(ErrorNumber::FileNotFound, why);
    };
    if (quakeApp.empty()) throw notFound("no executable name given");
    const std::string inGameDir = joinPath(quakeDir, quakeApp);
    // The game directory is tried first; with an empty quakeDir joinPath makes this "/" plus the
    // name.
    if (isExecutableFile(inGameDir)) return inGameDir;
    struct stat st {};
    // The player named this file: another program of that name found elsewhere is not it.
    if (!quakeDir.empty() && ::stat(inGameDir.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        throw notFound(inGameDir + ": the file cannot be executed");
    }
    // PATH entries are tried in order, split at colons; relative entries are skipped as well as
    // empty ones.
    std::string_view dirs = pathVariable;
    while (true) {
        std::size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        // An empty entry would mean the working directory: the game directory, tried above.
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate = joinPath(dir, quakeApp);
            if (isExecutableFile(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    // /usr/games is the last place tried, after every PATH entry.
    std::string games = joinPath("/usr/games", quakeApp);
    if (isExecutableFile(games)) return games;
    throw notFound(quakeApp + ": not found in " + quakeDir + ", on the PATH or in /usr/games");
}

MountTable ReadMountTable() {
    MountTable t;
    // A file that cannot be opened gives an empty list, since the read loop stops at once.
    t.mounted = mountPointsOf("/proc/self/mounts");
    t.configured = mountPointsOf("/etc/fstab");
    return t;
}

void CheckGameDirectory(const std::string& quakeDir, const MountTable& mounts) {
    if (quakeDir.empty()) throw RunTimeError(ErrorNumber::PathNotFound, "no game directory given");
    // Trailing slashes are removed so the path compares with the mount lists; a lone "/" stays.
    const std::string dir = withoutTrailingSlashes(quakeDir);
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return;
        throw RunTimeError(ErrorNumber::PathNotFound, dir + ": not a directory");
    }
    // errno is saved straight after stat, before building messages that could change it.
    const int err = errno;
    switch (err) {
    // These errors come from a device or a remote file system that did not answer, so they are
    // reported as DeviceUnavailable, not as a missing path.
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
        throw RunTimeError(ErrorNumber::DeviceUnavailable, dir + ": " + systemError(err, "").description());
    case ENOENT:
    case ENOTDIR:
        // A missing directory still counts as DeviceUnavailable when it lies under a configured
        // mount that is not mounted or a vanished removable-medium directory; relative paths skip
        // this check.
        if (dir[0] == '/' && onVanishedMount(dir, mounts)) {
            throw RunTimeError(ErrorNumber::DeviceUnavailable, dir + ": the medium it lies on is not mounted");
        }
        throw RunTimeError(ErrorNumber::PathNotFound, dir + ": no such directory");
    default:
        throw systemError(err, dir);
    }
}

void WriteTempConfig(const LaunchPlan& plan) {
    const std::string& path = plan.tempConfigPath;
    // An existing file is truncated, a new one is created with mode 0644 less the umask, and
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        // A missing parent directory, such as an absent patch folder, is reported as PathNotFound.
        if (err == ENOENT || err == ENOTDIR) throw RunTimeError(ErrorNumber::PathNotFound, path + ": no such directory");
        throw systemError(err, path);
    }
    std::string_view rest = plan.tempConfigFileText;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        // write may take fewer bytes than asked, so the loop resumes where it stopped; EINTR
        // retries, and a write of zero bytes is reported as EIO.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            throw systemError(err, path);
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // A failing close is reported too, since the data may not have been written.
    if (::close(fd) != 0) throw systemError(errno, path);
}

void RecordTempFile(StringList& tempFiles, std::int16_t& tempFileLast, const std::string& path, std::int16_t runAction) {
    // Action 2 blanks every entry equal to `path` up to tempFileLast instead of recording it;
    // entries are cleared, not removed, so indices stay put.
    if (runAction == 2) {
        for (std::size_t i = 0; i < tempFiles.size() && static_cast<int>(i) <= tempFileLast; ++i) {
            if (tempFiles[i] == path) tempFiles[i].clear();
        }
        return;
    }
    // At the int16 maximum nothing more is recorded, so tempFileLast never overflows.
    if (tempFileLast == std::numeric_limits<std::int16_t>::max()) return;
    ++tempFileLast;
    // The list is sized to tempFileLast + 1 so the new path sits at index tempFileLast; with
    // tempFileLast 4 before the call, the path lands at index 5 of a 6-entry list.
    tempFiles.resize(static_cast<std::size_t>(tempFileLast) + 1);
    tempFiles[static_cast<std::size_t>(tempFileLast)] = path;
}

std::string LauncherMessage(int errorNumber) {
    switch (errorNumber) {
    case ErrorNumber::FileNotFound: return "Sorry, Dude.  There's somethin' wrong with your executable name.";
    case ErrorNumber::DeviceUnavailable: return "I'm sorry, that drive is unavailable right now.";
    case ErrorNumber::PathNotFound: return "Sorry, Dude.  That's not a valid directory.";
    // Error numbers other than these three give an empty message.
    default: return {};
    }
}

} // namespace core::launch
