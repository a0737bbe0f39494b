#include "cli/CliCommon.h"

#include "core/launch/CommandLine.h"
#include "core/launch/SnapshotFromQuakeSet.h"

namespace cli {

int cmdPreview(const Args& args) {
    if (args.empty() || args.size() > 2) throw UsageError{};
    SelectedQuakeSet selected = selectQuakeSet(args);

    // txtMaxPlayers starts empty; its text is only used while its box is checked.
    core::launch::OptionSnapshot options = core::launch::SnapshotFromQuakeSet(selected.record(), selected.patches, "");
    std::string preview = core::launch::BuildCommandLine(options).Preview;
    printLf(preview);
    if (preview.empty() || preview.back() != '\n') printLf("\n");
    return 0;
}

} // namespace cli
