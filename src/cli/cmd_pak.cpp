/*
 * Prints the directory of the pak file FILE, one entry per line as offset, length and name.
 */
#include "cli/CliCommon.h"

#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/PakFile.h"

#include <cstdio>
#include <string>

namespace cli {

int cmdPak(const Args& args) {
    if (args.size() != 1) throw UsageError{};
    std::string out;
    try {
        core::gamedata::BinaryFile file(args[0]);
        core::gamedata::PakDirectory dir = core::gamedata::ReadPakDirectory(file, "");
        for (const core::gamedata::PakEntry& entry : dir.Entries) {
            out += std::to_string(entry.Offset) + ' ' + std::to_string(entry.Length) + ' ';
            out += entry.Name;
            out += '\n';
        }
    } catch (const core::RunTimeError& e) {
        // Only the description is shown, without the error number.
        throw Failure{e.description()};
    }
    // Written only after the whole directory is read, so a failure leaves standard output empty.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace cli
