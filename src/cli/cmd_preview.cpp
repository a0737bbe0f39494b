#include "cli/CliCommon.h"

namespace cli {

int cmdPreview(const Args&) { throw Failure{"the preview command is not available yet"}; }

} // namespace cli
