#include "cli/CliCommon.h"

namespace cli {

int cmdPak(const Args&) { throw Failure{"the pak command is not available yet"}; }

} // namespace cli
