#include "cli/CliCommon.h"

#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"

namespace cli {

SelectedQuakeSet selectQuakeSet(const Args& args) {
    using namespace core::settings;
    const core::ErrorSink report = [](const core::RunTimeError& e, const std::string& context) {
        printReport(e.number(), e.description(), context);
    };
    SelectedQuakeSet s{core::app::LauncherModel(report)};
    SettingsData data = LoadSettingsData(IniDocument::fromFile(args[0]), ScreenMetrics{}, report);
    // The desktop program cannot start without a QuakeSet to select.
    if (data.table.empty()) throw Failure{args[0] + ": the settings file lists no QuakeSet"};

    // Only the disk is read: leftover temporary files stay, and map titles are not needed.
    s.model.setHousekeeping(false);
    s.model.setReadMaps(false);
    s.model.load(std::move(data));
    // The start rule, unless NAME names a QuakeSet; the same path as the window's selection.
    const int named = args.size() == 2 ? core::FindListItem(s.model.names(), args[1]) : -1;
    if (named >= 0) s.model.select(named);
    else s.model.start();
    return s;
}

} // namespace cli
