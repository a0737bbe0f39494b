#pragma once

#include <string>
#include <string_view>

// Where the settings file lives: beside the program (a portable copy, or the build tree) or in
// the per-user configuration directory (an installed program, which never writes beside itself).
namespace core {

/** What start-up found in the program's directory. */
struct ProgramDirFacts {
    bool settingsFileExists = false;   // Ignite.ini is already there
    bool settingsFileWritable = false; // ... and this user may rewrite it
    bool directoryWritable = false;    // this user may create files there
    bool installed = false;            // the directory is the bin/ of an installed prefix
};

enum class SettingsPlace { BesideProgram, PerUser };

/**
 * The place of the settings file. A program that is not installed keeps it beside itself when
 * the directory already holds it or is writable. An installed program keeps it beside itself
 * only when a writable one is already there (a portable copy made on purpose); otherwise per
 * user, even when it could write into its bin directory (root, or a prefix the user owns).
 */
SettingsPlace ChooseSettingsPlace(const ProgramDirFacts& facts);

/**
 * True when `appDir` is PREFIX/bin of an installed program: the directory is named "bin" and
 * PREFIX/share/applications/`desktopFileName` exists, as an install or package puts it there.
 */
bool isInstalledProgramDir(const std::string& appDir, std::string_view desktopFileName);

} // namespace core
