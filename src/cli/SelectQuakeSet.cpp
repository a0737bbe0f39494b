#include "cli/CliCommon.h"

#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"
#include "core/gamedata/PatchCatalogue.h"

namespace cli {

SelectedQuakeSet selectQuakeSet(const Args& args) {
    using namespace core::settings;
    SelectedQuakeSet s;
    s.data = LoadSettingsData(IniDocument::fromFile(args[0]), ScreenMetrics{},
                              [](const core::RunTimeError& e, const std::string& context) {
                                  printReport(e.number(), e.description(), context);
                              });
    // The desktop program cannot start without a QuakeSet to select.
    if (s.data.table.empty()) throw Failure{args[0] + ": the settings file lists no QuakeSet"};

    // The start rule, unless NAME names a QuakeSet.
    std::int16_t index = args.size() == 2 ? core::FindListItem(s.data.quakeSets, args[1]) : std::int16_t{-1};
    if (index < 0) index = core::FindListItem(s.data.quakeSets, s.data.app.DefaultQuakeSet);
    if (index < 0) index = 0;
    s.index = static_cast<std::size_t>(index);

    s.patches.push_back(core::gamedata::NoPatchEntry);
    for (std::string& name : core::gamedata::RefreshPatchList(s.record().QuakeDir, false))
        s.patches.push_back(std::move(name));
    return s;
}

} // namespace cli
