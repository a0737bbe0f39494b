#include "cli/CliCommon.h"

#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"
#include "core/gamedata/PatchCatalogue.h"
#include "core/launch/CommandLine.h"
#include "core/launch/LaunchPlan.h"
#include "core/settings/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>

extern char** environ;

namespace cli {
namespace {


// Starts `exe` in `dir` in a session of its own and returns at once: the game outlives this
// program. No shell is involved.
void startDetached(const std::string& exe, const core::StringList& arguments, const std::string& dir) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, exe.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (err == 0) return;

    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw core::RunTimeError(core::ErrorNumber::PathNotFound, dir + ": no such directory");
    }
    if (err == ENOENT || err == EACCES || err == ENOEXEC || err == ENOTDIR) {
        throw core::RunTimeError(core::ErrorNumber::FileNotFound, exe + ": the file cannot be executed");
    }
    throw core::systemError(err, exe);
}

} // namespace

int cmdLaunch(const Args& args) {
    if (args.empty() || args.size() > 2) throw UsageError{};
    using namespace core::settings;
    using namespace core::launch;
    SelectedQuakeSet selected = selectQuakeSet(args);
    // The settings as the window saves them after the same selection.
    WriteFileAtomically(args[0], SettingsText(selected.model.settingsData()));
    try {
        // No drive letters here: the drive step becomes the test for a medium that is gone.
        const LaunchPlan plan = selected.model.launchPlan(ReadMountTable());
        // Left for the game to read; the next patch refresh removes it.
        if (plan.writesTempConfig()) WriteTempConfig(plan);
        const char* path = std::getenv("PATH");
        startDetached(ResolveExecutable(plan.QuakeDir, plan.QuakeApp, path != nullptr ? path : ""), plan.arguments,
                      plan.workingDirectory);
    } catch (const core::RunTimeError& e) {
        const std::string message = LauncherMessage(e.number());
        if (message.empty()) {
            // Any other failure is the common error report, and the launch is abandoned.
            printReport(e.number(), e.description(), "<Trying to run Quake>");
            return 1;
        }
        throw Failure{message + " (" + e.description() + ")"};
    }
    return 0;
}

} // namespace cli
