/*
 * Prints the map menu for GAMEDIR and an optional PATCH. The main maps are loaded first, then the
 * patch's maps are refreshed. Each visible list is printed as its caption, followed by its names
 * indented two spaces, each with its format in brackets when one is known.
 */
#include "cli/CliCommon.h"

#include "core/gamedata/MapCatalogue.h"

#include <cstdio>
#include <string>

namespace cli {

int cmdMaps(const Args& args) {
    if (args.empty() || args.size() > 2) throw UsageError{};
    const std::string& gameDir = args[0];
    // An empty patch name means no patch, as a cleared SelectedPatch does in the launcher.
    const std::string patch = args.size() == 2 ? args[1] : std::string();

    auto report = [](const core::RunTimeError& error, const std::string& context) {
        printReport(error.number(), error.description(), context);
    };
    core::gamedata::MapCatalogue catalogue;
    core::gamedata::LoadMainMaps(catalogue, gameDir, report);
    core::gamedata::RefreshMaps(catalogue, gameDir, patch, report);

    std::string out;
    for (std::size_t i = 0; i < catalogue.MapLists.size(); ++i) {
        // menuEntries is indexed in step with MapLists; lists hidden in the menu are left out.
        if (!catalogue.menuEntries[i].visible) continue;
        const core::gamedata::NameList& list = catalogue.MapLists[i];
        out += list.Caption + '\n';
        for (std::size_t n = 0; n < list.Names.size(); ++n) {
            out += "  " + list.Names[n];
            const std::string_view format = core::gamedata::formatOf(list, n);
            if (!format.empty()) out += " [" + std::string(format) + "]";
            out += '\n';
        }
    }
    if (catalogue.noMapsFoundVisible) out += std::string(core::gamedata::NoMapsFoundCaption) + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace cli
