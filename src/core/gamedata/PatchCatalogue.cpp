#include "core/gamedata/PatchCatalogue.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace core::gamedata {

namespace {

constexpr const char* PatchFilePatterns = "*.pak;progs.dat;*.dem;*.sav;*.cfg;*.rc";
constexpr const char* TempConfigFileName = "~ignite.tmp";

void removeLeftoverTempFile(const std::string& dir) {
    std::error_code ec;
    fs::path file = fs::path(dir) / TempConfigFileName;
    // Only a file (or a link, which is removed itself): a directory of that name is not ours.
    fs::file_type type = fs::symlink_status(file, ec).type();
    if (!ec && (type == fs::file_type::regular || type == fs::file_type::symlink)) fs::remove(file, ec);
}

} // namespace

bool IsPatchDirectory(const std::string& dir, const std::string& name) {
    if (EqualsIgnoreAsciiCase(name, "id1")) return false;
    return hasMatchingFile(dir, PatchFilePatterns) || hasMatchingFile(joinPath(dir, "maps"), "*.bsp") ||
           hasMatchingFile(joinPath(dir, "progs"), "*.mdl");
}

std::vector<std::string> RefreshPatchList(const std::string& gameDir, bool removeLeftoverTempFiles) {
    std::vector<std::string> patches;
    StringList subdirectories;
    try {
        subdirectories = listSubdirectories(gameDir);
    } catch (...) {
        // A game directory that cannot be listed simply has no patches.
        return patches;
    }
    for (const std::string& name : subdirectories) {
        std::string dir = joinPath(gameDir, name);
        if (IsPatchDirectory(dir, name)) patches.push_back(name);
        if (removeLeftoverTempFiles) removeLeftoverTempFile(dir);
    }
    return patches;
}

} // namespace core::gamedata
