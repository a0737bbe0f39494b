#pragma once

#include <string>
#include <vector>

namespace support {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

/** Runs the program `exe` with `args` (no shell), capturing standard output and error. */
CliResult runProgram(const std::string& exe, const std::vector<std::string>& args);

} // namespace support
