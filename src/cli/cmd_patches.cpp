/*
 * Prints each patch name found in GAMEDIR on its own line, with housekeeping off so leftover
 * temporary files stay.
 */
#include "cli/CliCommon.h"

#include "core/gamedata/PatchCatalogue.h"

#include <cstdio>
#include <string>

namespace cli {

int cmdPatches(const Args& args) {
    if (args.size() != 1) throw UsageError{};
    std::string out;
    for (const std::string& name : core::gamedata::RefreshPatchList(args[0], false)) out += name + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace cli
