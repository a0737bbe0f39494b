/*
 * Prints the selected QuakeSet's command-line preview with LF line ends, adding a final newline
 * when the preview lacks one.
 */
#include "cli/CliCommon.h"

namespace cli {

int cmdPreview(const Args& args) {
    if (args.empty() || args.size() > 2) throw UsageError{};
    const SelectedQuakeSet selected = selectQuakeSet(args);
    const std::string preview = selected.model.commandLine().Preview;
    printLf(preview);
    if (preview.empty() || preview.back() != '\n') printLf("\n");
    return 0;
}

} // namespace cli
