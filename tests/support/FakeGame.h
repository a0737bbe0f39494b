#pragma once

#include <optional>
#include <string>
#include <vector>

namespace support {

/** What one run of fakegame recorded. */
struct FakeGameRun {
    std::string workingDirectory;
    std::vector<std::string> arguments;
    /** The bytes of the config file "+exec" named, when the game found one. */
    std::optional<std::string> config;
};

/** Reads the record fakegame wrote to `path`; nullopt while there is none (or it is malformed). */
std::optional<FakeGameRun> readFakeGameRun(const std::string& path);

/**
 * Waits up to `timeoutMs` for fakegame's record at `path` (the game runs detached).
 * nullopt when none came.
 */
std::optional<FakeGameRun> waitForFakeGameRun(const std::string& path, int timeoutMs = 10000);

} // namespace support
