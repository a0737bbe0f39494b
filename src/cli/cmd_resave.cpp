#include "cli/CliCommon.h"

#include "core/settings/SettingsFile.h"

namespace cli {

int cmdResave(const Args& args) {
    if (args.size() != 2) throw UsageError{};
    using namespace core::settings;
    // Window positions are kept as read; without a display the centring default uses a
    // 1024 x 768 screen.
    SettingsData data = LoadSettingsData(IniDocument::fromFile(args[0]), ScreenMetrics{},
                                         [](const core::RunTimeError& e, const std::string& context) {
                                             printReport(e.number(), e.description(), context);
                                         });
    WriteFileAtomically(args[1], SettingsText(data));
    return 0;
}

} // namespace cli
