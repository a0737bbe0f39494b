/*
 * Turns the typed game location into the form the program applies, splits it at the last "/" into
 * game directory and executable name, and finds a patch directory under the game directory in any
 * ASCII letter case.
 */
#include "core/gamedata/GameLocation.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace core::gamedata {

std::string NormalizedQuakeLocation(std::string_view text) {
    // "quake" becomes "/", which splits into an empty directory and an empty name.
    if (text.find('/') == std::string_view::npos) return "/";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "/usr/games//quake" becomes "/usr/games/quake"; a leading "//" becomes "/".
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

QuakeLocationParts SplitQuakeLocation(std::string_view location) {
    QuakeLocationParts parts;
    parts.QuakeApp = TextAfterLast(location, '/');
    // "/usr/games/quake": name "quake" (5 of 16 characters), directory length 16 - 5 - 1 = 10,
    // "/usr/games"; when the name takes the whole text the directory is empty.
    const std::size_t dirLength =
        location.size() > parts.QuakeApp.size() ? location.size() - parts.QuakeApp.size() - 1 : 0;
    parts.QuakeDir = std::string(location.substr(0, dirLength));
    return parts;
}

std::string PatchDirectory(const std::string& quakeDir, const std::string& patch) {
    // Only "ID1" in exactly that case is mapped; other cases are looked up below.
    const std::string name = patch.empty() || patch == "ID1" ? std::string("id1") : patch;
    const std::string exact = joinPath(quakeDir, name);
    std::error_code ec;
    // The error_code form reports a failure as false instead of throwing.
    if (std::filesystem::is_directory(exact, ec)) return exact;
    try {
        for (const std::string& entry : listSubdirectories(quakeDir)) {
            if (EqualsIgnoreAsciiCase(entry, name)) return joinPath(quakeDir, entry);
        }
    } catch (const std::exception&) {
        // A game directory that cannot be listed: the name as given.
    }
    return exact;
}

} // namespace core::gamedata
