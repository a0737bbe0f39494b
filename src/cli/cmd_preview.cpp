#include "cli/CliCommon.h"

#include "core/app/Utilities.h"
#include "core/gamedata/PatchCatalogue.h"
#include "core/launch/CommandLine.h"
#include "core/launch/SnapshotFromQuakeSet.h"
#include "core/settings/SettingsFile.h"

namespace cli {

int cmdPreview(const Args& args) {
    if (args.empty() || args.size() > 2) throw UsageError{};
    using namespace core::settings;
    SettingsData data = LoadSettingsData(IniDocument::fromFile(args[0]), ScreenMetrics{},
                                         [](const core::RunTimeError& e, const std::string& context) {
                                             printReport(e.number(), e.description(), context);
                                         });
    // The desktop program cannot start without a QuakeSet to select ("QuakeSets=" empty).
    if (data.table.empty()) throw Failure{args[0] + ": the settings file lists no QuakeSet"};

    // The start rule, unless NAME names a QuakeSet.
    std::int16_t index = args.size() == 2 ? core::FindListItem(data.quakeSets, args[1]) : std::int16_t{-1};
    if (index < 0) index = core::FindListItem(data.quakeSets, data.app.DefaultQuakeSet);
    if (index < 0) index = 0;
    const QuakeSet& r = data.table[static_cast<std::size_t>(index)];

    core::StringList patches{core::gamedata::NoPatchEntry};
    for (std::string& name : core::gamedata::RefreshPatchList(r.QuakeDir, false)) patches.push_back(std::move(name));

    // txtMaxPlayers starts empty; its text is only used while its box is checked.
    core::launch::OptionSnapshot options = core::launch::SnapshotFromQuakeSet(r, patches, "");
    std::string preview = core::launch::BuildCommandLine(options).Preview;
    printLf(preview);
    if (preview.empty() || preview.back() != '\n') printLf("\n");
    return 0;
}

} // namespace cli
