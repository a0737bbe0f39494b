/*
 * Looks for installed game directories and the engines that run them, using only file-system
 * checks. Candidate directories come from fixed home and system paths, Steam libraries (the home
 * Steam roots plus those listed in libraryfolders.vdf) and GOG-style folders. All are matched in
 * any letter case through childIgnoringCase. Candidates are kept when isGameDirectory accepts
 * them, de-duplicated by their resolved path, and ordered with full games first. Each kept
 * directory is then paired with engines found beside it, then with engines on the search path.
 * env.root prefixes system paths and Steam library paths but not the home directory.
 */
#include "core/gamedata/GameDetection.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace core::gamedata {

namespace {

// stat follows links, so a link to a directory counts; an empty path is never a directory.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// access checks the execute permission with the process's real user and group IDs.
bool isExecutableFile(const std::string& path) { return isRegularFile(path) && ::access(path.c_str(), X_OK) == 0; }

// The child of `dir` named `name` in any letter case (Steam's copy has "Id1/PAK0.PAK");
// empty when there is none. The exact name is tried first: it needs no listing.
std::string childIgnoringCase(const std::string& dir, std::string_view name, bool wantDirectory) {
    const std::string exact = joinPath(dir, name);
    if (wantDirectory ? isDirectory(exact) : isRegularFile(exact)) return exact;
    try {
        const StringList names = wantDirectory ? listSubdirectories(dir) : listFiles(dir, "*");
        for (const std::string& n : names) {
            // The first name in listing order that matches wins when several differ only in case.
            if (EqualsIgnoreAsciiCase(n, name)) return joinPath(dir, n);
        }
    } catch (...) {
        // An unreadable directory holds nothing we can use.
    }
    return {};
}

// `base` followed by the relative components, each matched in any letter case.
std::string pathIgnoringCase(std::string base, std::initializer_list<std::string_view> components) {
    // Once a component is missing the rest are skipped and the result is empty;
    // "SteamApps/Common/quake" on disk satisfies {"steamapps", "common", "Quake"}.
    for (std::string_view c : components) {
        if (base.empty()) return {};
        base = childIgnoringCase(base, c, true);
    }
    return base;
}

// "/games///" becomes "/games"; "/" alone is kept.
std::string trimmedDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string readSmallFile(const std::string& path) {
    // A larger file is cut at the limit; an unreadable one gives empty text, which parses to no
    // libraries.
    constexpr std::streamsize Limit = 1 << 20; // library lists are a few hundred bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text(static_cast<std::size_t>(Limit), '\0');
    in.read(text.data(), Limit);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::string canonical(const std::string& path) {
    char buffer[PATH_MAX];
    // A path that cannot be resolved (missing or too long) is used as spelled, so de-duplication
    // then compares spellings.
    if (::realpath(path.c_str(), buffer) == nullptr) return path;
    return buffer;
}

void addSteamGames(const std::string& library, std::vector<std::string>& candidates) {
    // Candidates are not checked here; findGameDirectories keeps only those isGameDirectory
    // accepts.
    const std::string quake = pathIgnoringCase(library, {"steamapps", "common", "Quake"});
    if (quake.empty()) return;
    candidates.push_back(quake);
    const std::string rerelease = childIgnoringCase(quake, "rerelease", true);
    if (!rerelease.empty()) candidates.push_back(rerelease);
}

// GOG's installers and the launchers that install GOG games (Heroic, Lutris) put each game
// in a folder named after it, the Linux installer with the data in "game".
void addGogGames(const std::string& folder, std::vector<std::string>& candidates) {
    if (!isDirectory(folder)) return;
    StringList names;
    try {
        names = listSubdirectories(folder);
    } catch (...) {
        return;
    }
    for (const std::string& name : names) {
        // A case-insensitive prefix test: "Quake", "quake_rerelease" and "QUAKE II" all pass.
        if (LowerCaseAscii(name).rfind("quake", 0) != 0) continue;
        const std::string dir = joinPath(folder, name);
        candidates.push_back(dir);
        for (std::string_view sub : {"game", "rerelease"}) {
            const std::string inner = childIgnoringCase(dir, sub, true);
            if (!inner.empty()) candidates.push_back(inner);
        }
    }
}

std::vector<std::string> searchPath(const DetectionEnvironment& env) {
    std::vector<std::string> dirs;
    std::string_view rest = env.path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        // With no colon left, this entry is the last one.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty or relative entry means the current directory: never where an engine is looked for.
        if (dir.empty() || dir.front() != '/') continue;
        // "/usr/bin/" with root "/tmp/r" gives "/tmp/r/usr/bin".
        dirs.push_back(trimmedDir(env.root + dir));
    }
    const std::string games = env.root + "/usr/games";
    // /usr/games comes last unless the search path already names it, compared after trimming and
    // prefixing.
    if (std::find(dirs.begin(), dirs.end(), games) == dirs.end()) dirs.push_back(games);
    return dirs;
}

} // namespace

DetectionEnvironment DetectionEnvironment::current() {
    DetectionEnvironment env;
    // An unset variable leaves its field empty; root is always empty here.
    if (const char* home = std::getenv("HOME")) env.home = home;
    if (const char* path = std::getenv("PATH")) env.path = path;
    return env;
}

const std::vector<std::string>& knownEngineNames() {
    // The order is used both for engines beside a game and for those on the search path.
    static const std::vector<std::string> names = {
        "ironwail", "quakespasm", "vkquake",        "quakespasm-spiked", "fteqw",   "fteqw-sdl",
        "darkplaces", "darkplaces-sdl", "darkplaces-glx", "tyr-quake", "ezquake", "quake",
    };
    return names;
}

bool isGameDirectory(const std::string& dir) {
    const std::string id1 = childIgnoringCase(dir, "id1", true);
    if (id1.empty()) return false;
    return !childIgnoringCase(id1, "pak0.pak", false).empty() || !childIgnoringCase(id1, "maps", true).empty();
}

std::vector<std::string> parseSteamLibraryFolders(std::string_view vdf) {
    // The file is nested blocks of "key" "value" pairs: "path" keys in today's layout,
    // numbered keys holding a path in the older one.
    std::vector<std::string> tokens;
    std::vector<bool> quoted;
    // Only braces and quoted strings become tokens; whitespace and any other text between them is
    // skipped.
    for (std::size_t i = 0; i < vdf.size(); ++i) {
        const char c = vdf[i];
        if (c == '{' || c == '}') {
            tokens.emplace_back(1, c);
            quoted.push_back(false);
        } else if (c == '"') {
            std::string value;
            for (++i; i < vdf.size() && vdf[i] != '"'; ++i) {
                // A backslash takes the next character literally, so "\\" gives one backslash; an
                // unclosed quote runs to the end of the text.
                if (vdf[i] == '\\' && i + 1 < vdf.size()) ++i;
                value += vdf[i];
            }
            tokens.push_back(std::move(value));
            quoted.push_back(true);
        }
    }
    std::vector<std::string> libraries;
    // Quoted tokens are read as key-value pairs and a used pair is skipped whole, so a value is
    // never taken as a key: "path" "/mnt/games" gives "/mnt/games", and in the older layout "1"
    // "/data/steam" gives "/data/steam". A quoted key followed by "{" moves on by one token only.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!quoted[i] || !quoted[i + 1]) continue;
        const std::string& key = tokens[i];
        const std::string& value = tokens[i + 1];
        const bool numbered = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        // "path" matches in any ASCII case; empty and relative values are dropped.
        if ((EqualsIgnoreAsciiCase(key, "path") || numbered) && !value.empty() && value.front() == '/') {
            libraries.push_back(trimmedDir(value));
        }
        ++i;
    }
    return libraries;
}

std::vector<std::string> findGameDirectories(const DetectionEnvironment& env) {
    std::vector<std::string> candidates;
    // Without a home directory every home-based place is skipped.
    const std::string home = env.home.empty() ? std::string() : trimmedDir(env.home);
    if (!home.empty()) {
        for (std::string_view d : {"quake", ".quake", ".quakespasm", ".local/share/quake"}) {
            candidates.push_back(joinPath(home, d));
        }
        for (std::string_view steam :
             {".local/share/Steam", ".steam/steam", ".steam/root", ".var/app/com.valvesoftware.Steam/.local/share/Steam"}) {
            const std::string root = joinPath(home, steam);
            if (!isDirectory(root)) continue;
            addSteamGames(root, candidates);
            const std::string steamapps = childIgnoringCase(root, "steamapps", true);
            if (steamapps.empty()) continue;
            const std::string vdf = childIgnoringCase(steamapps, "libraryfolders.vdf", false);
            if (vdf.empty()) continue;
            for (const std::string& library : parseSteamLibraryFolders(readSmallFile(vdf))) {
                // Library paths are absolute system paths, so they get the root; one that is also
                // a home Steam root adds the same candidates again, which de-duplication removes.
                addSteamGames(env.root + library, candidates);
            }
        }
        for (std::string_view gog : {"GOG Games", "Games", "Games/Heroic", "Games/gog"}) {
            addGogGames(joinPath(home, gog), candidates);
        }
    }
    for (std::string_view d : {"/usr/share/games/quake", "/usr/local/games/quake"}) candidates.push_back(env.root + std::string(d));
    addGogGames(env.root + "/opt/GOG Games", candidates);

    std::vector<std::string> found;
    std::set<std::string> seen;
    for (const std::string& dir : candidates) {
        if (!isGameDirectory(dir)) continue;
        // The first spelling reached in candidate order is kept for each resolved path.
        if (!seen.insert(canonical(dir)).second) continue;
        found.push_back(dir);
    }
    // stable_sort keeps candidate order inside the full and the not-full groups; full means
    // id1/pak1.pak exists, looked up anew on each comparison.
    std::stable_sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        auto full = [](const std::string& dir) {
            return !childIgnoringCase(childIgnoringCase(dir, "id1", true), "pak1.pak", false).empty();
        };
        return full(a) && !full(b);
    });
    return found;
}

std::vector<DetectedLocation> DetectGameLocations(const DetectionEnvironment& env) {
    const std::vector<std::string> games = findGameDirectories(env);
    std::vector<DetectedLocation> pairs;
    // No game directories: the search path is not scanned.
    if (games.empty()) return pairs;
    for (const std::string& game : games) {
        for (const std::string& engine : knownEngineNames()) {
            if (isExecutableFile(joinPath(game, engine))) pairs.push_back({game, engine, true});
        }
    }
    std::vector<std::string> onPath;
    const std::vector<std::string> dirs = searchPath(env);
    for (const std::string& engine : knownEngineNames()) {
        for (const std::string& dir : dirs) {
            if (isExecutableFile(joinPath(dir, engine))) {
                // Each engine is taken once if it is in any directory; onPath follows the
                // preference order, not the search path's order.
                onPath.push_back(engine);
                break;
            }
        }
    }
    std::set<std::string> seen;
    for (const DetectedLocation& p : pairs) seen.insert(p.location());
    for (const std::string& game : games) {
        for (const std::string& engine : onPath) {
            DetectedLocation p{game, engine, false};
            // A search-path pair is dropped when its location text equals one already listed: with
            // ironwail both beside /g and on the path, only the beside pair stays.
            if (seen.insert(p.location()).second) pairs.push_back(std::move(p));
        }
    }
    return pairs;
}

} // namespace core::gamedata
