#include "core/gamedata/PatchRemoval.h"

#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace core::gamedata {

std::string NukeQuestion(const std::string& patch, std::int16_t nukeStyle) {
    std::string question = "Are you absolutely sure you want to delete the patch \"" + patch + "\"";
    if (nukeStyle == NukePermanently) question += "?  This will permanently remove this patch directory from your hard drive.";
    else question += "?  This will move the patch directory into the Recycle Bin.";
    return question;
}

bool IsRemovablePatchName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) return false;
    return !EqualsIgnoreAsciiCase(name, "id1");
}

void RemoveTreePermanently(const std::string& path) {
    // remove_all looks at every entry with symlink_status: links are unlinked, not entered.
    std::error_code ec;
    fs::remove_all(fs::path(path), ec);
    if (ec) throw systemError(ec.value(), path);
}

bool PathPresent(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(fs::path(path), ec);
    // A path we cannot look at counts as present: a removal is never taken as done on a guess.
    return status.type() != fs::file_type::not_found;
}

} // namespace core::gamedata
