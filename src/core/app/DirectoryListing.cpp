/*
 * Lists directory entries and matches file names against semicolon-separated wildcard patterns,
 * comparing ASCII letters without case. listEntries opens the directory with error codes, keeps
 * each entry that passes a name filter and has the wanted kind, then sorts the names by their
 * lower-cased form. listFiles and hasMatchingFile both filter through matchesFilePattern, which
 * tries each pattern in turn with matchesOnePattern. A missing directory reads as empty;
 * listEntries throws on other failures, while hasMatchingFile reports no match.
 */
#include "core/app/DirectoryListing.h"

#include "core/app/RunTimeError.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace core {

namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Greedy wildcard match with one backtrack point: linear in practice, never exponential.
bool matchesOnePattern(std::string_view name, std::string_view pattern) {
    // Only the latest star is remembered; a mismatch retries it over one more name character. Name
    // "abcd" against "a*d": after "a" the star is noted, "b" and "c" each fail against "d" and
    // widen the star, then "d" matches and the pattern ends.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Once the name is used up, only trailing stars may remain, and the loop above skips those. So
    // "a*" matches "a", but "a?" does not.
    return p == pattern.size();
}

// Both a missing path and a path through a non-directory count as an absent directory, which
// listEntries turns into an empty list.
bool isMissingDirectory(const std::error_code& ec) {
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

enum class EntryKind { Directory, File };

bool entryIs(const fs::directory_entry& entry, EntryKind kind) {
    std::error_code ec;
    // A status error reads as the wrong kind, so such entries are left out.
    return kind == EntryKind::Directory ? entry.is_directory(ec) : entry.is_regular_file(ec);
}

// The entry's name without building a path object for it.
std::string_view fileNameOf(const fs::directory_entry& entry) {
    std::string_view path = entry.path().native();
    // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

// The lower-cased key sorts first and the original name breaks ties, so "b", "A", "a" becomes "A",
// "a", "b".
void sortIgnoringAsciiCase(StringList& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        std::string key = LowerCaseAscii(name);
        keyed.emplace_back(std::move(key), std::move(name));
    }
    // Names that differ only in case keep a fixed order: byte order breaks the tie.
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) names[i] = std::move(keyed[i].second);
}

template <typename Accept>
StringList listEntries(const std::string& dir, EntryKind kind, Accept accept) {
    StringList names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        if (isMissingDirectory(ec)) return names;
        // Other open failures, such as a denied permission, are thrown through systemError with
        // the directory.
        throw systemError(ec.value(), dir);
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::string_view name = fileNameOf(*it);
        // The name filter runs before the kind check, which may need a status call.
        if (accept(name) && entryIs(*it, kind)) names.emplace_back(name);
    }
    // When advancing fails, increment sets the iterator to end and the loop stops; the error is
    // thrown here.
    if (ec) throw systemError(ec.value(), dir);
    sortIgnoringAsciiCase(names);
    return names;
}

} // namespace

bool matchesFilePattern(std::string_view name, std::string_view patterns) {
    std::size_t start = 0;
    while (true) {
        // An empty pattern, from ";;" or a trailing ";", matches only an empty name.
        std::size_t end = patterns.find(';', start);
        std::string_view pattern =
            patterns.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (matchesOnePattern(name, pattern)) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

StringList listSubdirectories(const std::string& dir) {
    return listEntries(dir, EntryKind::Directory, [](std::string_view) { return true; });
}

StringList listFiles(const std::string& dir, std::string_view patterns) {
    return listEntries(dir, EntryKind::File,
                       [patterns](std::string_view name) { return matchesFilePattern(name, patterns); });
}

// Unlike listEntries, an open or advance error just ends the loop without a match, and the first
// match returns without reading the rest.
bool hasMatchingFile(const std::string& dir, std::string_view patterns) noexcept {
    try {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (matchesFilePattern(fileNameOf(*it), patterns) && entryIs(*it, EntryKind::File)) return true;
        }
    } catch (...) {
        // Only allocation can throw here; a directory we cannot look into holds no match.
    }
    return false;
}

// A dir that already ends in "/" yields a doubled slash.
std::string joinPath(std::string_view dir, std::string_view name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    path.append(dir);
    path += '/';
    path.append(name);
    return path;
}

} // namespace core
