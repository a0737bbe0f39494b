#include "cli/CliCommon.h"

namespace cli {

int cmdPatches(const Args&) { throw Failure{"the patches command is not available yet"}; }

} // namespace cli
