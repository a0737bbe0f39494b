/*
 * Lists the detected game locations on standard output, one per line, in the order detection
 * returns them; any argument is a usage error.
 */
#include "cli/CliCommon.h"

#include "core/gamedata/GameDetection.h"

#include <cstdio>
#include <string>

namespace cli {

int cmdDetect(const Args& args) {
    if (!args.empty()) throw UsageError{};
    std::string out;
    for (const auto& found : core::gamedata::DetectGameLocations(core::gamedata::DetectionEnvironment::current())) {
        out += found.location() + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace cli
