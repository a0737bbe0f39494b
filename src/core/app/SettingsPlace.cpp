/*
 * Decides where the settings file goes from facts about the program's directory, and detects the
 * installed-prefix layout behind the installed fact.
 */
#include "core/app/SettingsPlace.h"

#include <filesystem>
#include <system_error>

namespace core {

SettingsPlace ChooseSettingsPlace(const ProgramDirFacts& facts) {
    if (facts.installed) {
        // An installed program writes beside itself only into an existing writable file; a missing
        // or read-only one sends it per user.
        return facts.settingsFileExists && facts.settingsFileWritable ? SettingsPlace::BesideProgram
                                                                      : SettingsPlace::PerUser;
    }
    return facts.settingsFileExists || facts.directoryWritable ? SettingsPlace::BesideProgram
                                                               : SettingsPlace::PerUser;
}

bool isInstalledProgramDir(const std::string& appDir, std::string_view desktopFileName) {
    namespace fs = std::filesystem;
    if (appDir.empty() || desktopFileName.empty()) return false;
    fs::path dir = fs::path(appDir).lexically_normal();
    if (!dir.has_filename()) dir = dir.parent_path(); // "PREFIX/bin/" names bin as well
    if (dir.filename() != "bin") return false;
    std::error_code ec;
    const fs::path entry = dir.parent_path() / "share" / "applications" / fs::path(desktopFileName);
    // The error_code overload reports failure instead of throwing, so an unreadable share
    // directory counts as not installed.
    return fs::is_regular_file(entry, ec);
}

} // namespace core
