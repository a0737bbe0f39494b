#include "cli/CliCommon.h"

namespace cli {

int cmdMaps(const Args&) { throw Failure{"the maps command is not available yet"}; }

} // namespace cli
