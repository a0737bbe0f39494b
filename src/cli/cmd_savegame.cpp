/*
 * Prints SavedGameInfo's text for FILE, with each carriage return made a newline and a final
 * newline added.
 */
#include "cli/CliCommon.h"

#include "core/explorer/SavedGame.h"

#include <cstdio>
#include <string>

namespace cli {

int cmdSavegame(const Args& args) {
    if (args.size() != 1) throw UsageError{};
    std::string failure;
    bool failed = false;
    std::string text = core::explorer::SavedGameInfo(args[0], [&](const core::RunTimeError& e, const std::string&) {
        failed = true;
        failure = e.description();
    });
    // Any reported error wins over the text. When several are reported, the last description is
    // the one shown.
    if (failed) throw Failure{failure};
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace cli
