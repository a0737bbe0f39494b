#pragma once

#include "core/app/Utilities.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core::launch {

/** What a launch reads from the current QuakeSet and the last built command line. */
struct LaunchInputs {
    std::string QuakeSetName;
    std::string QuakeDir;
    std::string QuakeApp;
    /** The patch directory as the patch list names it; empty for none (the base game). */
    std::string PatchDirectory;
    std::string QuakeCommandLine;
    std::string TempConfigText;
};

/**
 * Everything needed to start the game, decided without touching the disk. The executable
 * is resolved from QuakeDir and QuakeApp at start time (ResolveExecutable).
 */
struct LaunchPlan {
    std::string QuakeDir;
    std::string QuakeApp;
    /** The arguments after the executable, split as the launcher splits a command line. */
    StringList arguments;
    /** The game directory: the game's working directory. */
    std::string workingDirectory;
    /** Where "~ignite.tmp" goes: the patch directory, or "id1" without a patch. */
    std::string tempConfigPath;
    /** The file's text (banner lines, then the config text); empty when nothing is written. */
    std::string tempConfigFileText;

    bool writesTempConfig() const { return !tempConfigFileText.empty(); }
};

/**
 * The plan for `in`. The command line starts with QuakeApp as stored (a name holding a
 * blank stays whole); the rest is split by SplitCommand. No temporary file is planned when
 * TempConfigText is empty.
 */
LaunchPlan MakeLaunchPlan(const LaunchInputs& in);

/**
 * The patch list's entry for `selectedPatch`, found ignoring ASCII case (entry 0, the base
 * game, does not count); `selectedPatch` itself when the list has no such patch.
 */
std::string PatchDirectoryName(std::string_view selectedPatch, const StringList& patchList);

/**
 * Splits a command line into arguments as QProcess::splitCommand does: white space
 * separates, double quotes group, three double quotes in a row give one double quote.
 * Bytes are kept; UTF-8 encoded white space separates like ASCII white space.
 */
StringList SplitCommand(std::string_view command);

/** QuakeDir/id1/~ignite.tmp without a patch, else QuakeDir/PATCH/~ignite.tmp. */
std::string TempConfigPath(std::string_view quakeDir, std::string_view patchDirectory);

/** The banner echo lines naming the QuakeSet and the program's version, then `configText`, each line ending in CR LF. */
std::string TempConfigFileText(std::string_view quakeSetName, std::string_view configText);

/**
 * The executable to start: QuakeDir/QuakeApp when that is an executable file; else
 * QuakeApp found in the directories of `pathVariable` (colon-separated), then in /usr/games.
 * Throws RunTimeError 53 (file not found) when none is found, also when QuakeDir/QuakeApp
 * exists but cannot be executed.
 */
std::string ResolveExecutable(const std::string& quakeDir, const std::string& quakeApp, std::string_view pathVariable);

/** Mount points as the system reports them, for telling a vanished mount from a missing directory. */
struct MountTable {
    /** Mounted now (/proc/self/mounts). */
    StringList mounted;
    /** Listed in /etc/fstab. */
    StringList configured;
    /** Directories whose children (and grandchildren) are mount points made on demand. */
    StringList removableRoots{"/media", "/run/media", "/mnt"};
};

/** The current mount table; lists the system does not provide stay empty. */
MountTable ReadMountTable();

/**
 * Checks that the game directory can be used. Throws RunTimeError 68 (device unavailable)
 * when the directory lies on a mount point that is gone (an fstab mount point that is not
 * mounted, or a missing mount directory under a removable root) or the device does not
 * answer, and 76 (path not found) when the directory is otherwise missing or not a directory.
 */
void CheckGameDirectory(const std::string& quakeDir, const MountTable& mounts);

/**
 * The launcher's own message for the three failures it tells apart (53 wrong executable,
 * 68 device unavailable, 76 not a directory); empty for any other error number.
 */
std::string LauncherMessage(int errorNumber);

/**
 * Creates or truncates the plan's temporary config file and writes its text. Throws
 * RunTimeError 76 when its directory does not exist, another error number otherwise.
 */
void WriteTempConfig(const LaunchPlan& plan);

/**
 * Records a written temporary file for deletion at exit: with RunAction 2 the program is
 * about to end and the game still needs the file, so every entry equal to `path` is
 * blanked and nothing is added; otherwise `path` is appended at index `tempFileLast` + 1.
 */
void RecordTempFile(StringList& tempFiles, std::int16_t& tempFileLast, const std::string& path, std::int16_t runAction);

} // namespace core::launch
