/*
 * Parses the record fakegame writes. The record is a chain of length-prefixed fields: the working
 * directory, an argument count, that many arguments, then a marker and, when the marker is
 * "config", the config bytes. waitForFakeGameRun polls readFakeGameRun, so a missing or
 * half-written file simply reads as nothing yet.
 */
#include "support/FakeGame.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace support {
namespace {

// A field is "LENGTH:BYTES\n". For example, "3:abc\n" read from pos 0 yields "abc" and moves pos
// to 6. On a missing colon, a non-digit length or a missing newline, it returns false and leaves
// pos unchanged.
bool nextField(const std::string& s, std::size_t& pos, std::string& field) {
    std::size_t colon = s.find(':', pos);
    if (colon == std::string::npos) return false;
    std::size_t length = 0;
    for (std::size_t i = pos; i < colon; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        length = length * 10 + static_cast<std::size_t>(s[i] - '0');
    }
    // A record that is cut short fails this check instead of being read past its end.
    if (colon + 1 + length + 1 > s.size() || s[colon + 1 + length] != '\n') return false;
    field = s.substr(colon + 1, length);
    pos = colon + 1 + length + 1;
    return true;
}

} // namespace

std::optional<FakeGameRun> readFakeGameRun(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string s = buffer.str();
    std::size_t pos = 0;
    FakeGameRun run;
    std::string count;
    if (!nextField(s, pos, run.workingDirectory) || !nextField(s, pos, count)) return std::nullopt;
    // A count of zero or less reads no arguments.
    for (int n = std::stoi(count); n > 0; --n) {
        std::string a;
        if (!nextField(s, pos, a)) return std::nullopt;
        run.arguments.push_back(std::move(a));
    }
    std::string marker;
    if (!nextField(s, pos, marker)) return std::nullopt;
    // Any other marker leaves config as nullopt.
    if (marker == "config") {
        std::string config;
        if (!nextField(s, pos, config)) return std::nullopt;
        run.config = std::move(config);
    }
    return run;
}

std::optional<FakeGameRun> waitForFakeGameRun(const std::string& path, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // A record that is absent or not yet complete gives nullopt, so the loop tries again every
        // 20 ms until the deadline.
        if (auto run = readFakeGameRun(path)) return run;
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace support
