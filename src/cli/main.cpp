// ignite-cli: what the core computes, printed for scripts and end-to-end checks.
#include "cli/CliCommon.h"

#include "core/app/ErrorReport.h"
#include "core/app/RunTimeError.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const cli::Args&);
};

// The table both dispatches on the first argument and supplies the usage lines, in this order.
constexpr Command Commands[] = {
    {"pak", "pak FILE", cli::cmdPak},
    {"patches", "patches GAMEDIR", cli::cmdPatches},
    {"maps", "maps GAMEDIR [PATCH]", cli::cmdMaps},
    {"preview", "preview INIFILE [NAME]", cli::cmdPreview},
    {"resave", "resave INIFILE OUTFILE", cli::cmdResave},
    {"launch", "launch INIFILE [NAME]", cli::cmdLaunch},
    {"savegame", "savegame FILE", cli::cmdSavegame},
    {"detect", "detect", cli::cmdDetect},
};

// Lists every command's usage on standard error and gives exit status 2, the status for wrong
// usage.
int usage() {
    std::cerr << "usage: ignite-cli COMMAND [ARGUMENTS]\ncommands:\n";
    for (const Command& c : Commands) std::cerr << "  ignite-cli " << c.usage << "\n";
    return 2;
}

} // namespace

namespace cli {

// Line breaks in the report, including its lone carriage returns, become spaces, so each report
// takes exactly one line.
void printReport(int number, const std::string& description, const std::string& context) {
    std::string text = core::ReportErrorText(number, description, context);
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    std::cerr << text << "\n";
}

void printLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Dropping the CR of each CR LF pair leaves an LF; a lone CR is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace cli

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string_view name = argv[1];
    // Arguments after the command name; this is empty when only the command is given.
    cli::Args args(argv + 2, argv + argc);
    for (const Command& c : Commands) {
        if (c.name != name) continue;
        try {
            int status = c.run(args);
            std::fflush(stdout);
            return status;
        } catch (const cli::UsageError&) {
            std::cerr << "usage: ignite-cli " << c.usage << "\n";
            return 2;
        } catch (const cli::Failure& f) {
            // Whatever the command wrote before failing is flushed ahead of the message, so both
            // appear in order when the two streams share a terminal.
            std::fflush(stdout);
            std::cerr << "ignite-cli: " << f.message << "\n";
            return 1;
        } catch (const core::RunTimeError& e) {
            std::fflush(stdout);
            // Core errors that no command caught are shown with their number as well as their
            // text.
            std::cerr << "ignite-cli: " << e.what() << " (error " << e.number() << ")\n";
            return 1;
        } catch (const std::exception& e) {
            std::fflush(stdout);
            std::cerr << "ignite-cli: " << e.what() << "\n";
            return 1;
        }
    }
    // An unknown command name prints the full usage.
    return usage();
}
