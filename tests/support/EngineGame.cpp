#include "support/EngineGame.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace support {
namespace {

// Single quotes for the shell script the test writes (its own paths only).
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

int runQuietly(const std::string& command) {
    int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `command` in a new user, network and mount namespace with the password file's home
// directory covered by an empty one; the engines keep user directories there.
constexpr const char* Isolated =
    "sh -c 'h=$(getent passwd \"$(id -u)\" | cut -d: -f6); "
    "if [ -d \"$h\" ]; then mount -t tmpfs ignite-test \"$h\" || exit 97; fi; exec \"$@\"' sh";

} // namespace

EngineGame::EngineGame(const std::string& engine, const std::string& realData) {
    const std::string binary = "/usr/games/" + engine;
    if (::access(binary.c_str(), X_OK) != 0) {
        m_skip = binary + " is not installed (scripts/install-deps.sh installs it)";
        return;
    }
    const std::string source = realData + "/librequake-game";
    if (!fs::is_directory(source)) {
        m_skip = source + " is missing";
        return;
    }
    // Network and mount namespaces as an unprivileged user need a user namespace too.
    std::string unshare;
    for (const char* flags : {"unshare -r -n -m", "unshare -n -m"}) {
        if (runQuietly(std::string(flags) + " " + Isolated + " true") == 0) {
            unshare = flags;
            break;
        }
    }
    if (unshare.empty()) {
        m_skip = "this machine forbids network and mount namespaces (unshare -n -m), so the engine cannot be isolated";
        return;
    }

    const std::string game = gameDir();
    fs::copy(source, game, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    fs::permissions(game, fs::perms::owner_write, fs::perm_options::add);
    writeFile(game + "/MyMod/Mine.cfg", std::string("echo ") + MineCfgMarker + "\r\n");
    // Engines look in the game directory first, then in id1: this one must never run.
    writeFile(game + "/id1/~ignite.tmp", std::string("echo ") + DecoyMarker + "\r\n");
    fs::create_directories(m_dir.file("home"));

    const std::string dedicated = engine == "quakespasm" ? " -dedicated" : "";
    const std::string out = m_dir.file("engine.out");
    const std::string script = "#!/bin/sh\n"
                               "# Starts the engine as a dedicated server, prints its status and quits.\n"
                               "HOME=" + shellQuoted(m_dir.file("home")) + "\nexport HOME\n" +
                               "timeout 10 " + unshare + " " + Isolated + " " + shellQuoted(binary) + dedicated +
                               " \"$@\" +wait +wait +status +quit > " + shellQuoted(out) + " 2>&1\n" +
                               "echo $? > " + shellQuoted(out + ".done") + "\n";
    const std::string wrapper = game + "/" + wrapperName();
    writeFile(wrapper, script);
    ::chmod(wrapper.c_str(), 0755);
}

std::optional<std::string> EngineGame::waitForOutput(int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string done = m_dir.file("engine.out.done");
    // The wrapper writes its exit status, a line, once the engine's output is complete.
    auto finished = [&] {
        try {
            return readFile(done).find('\n') != std::string::npos;
        } catch (const std::exception&) {
            return false;
        }
    };
    while (!finished()) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return readFile(m_dir.file("engine.out"));
}

} // namespace support
