// SavedGameInfo's reading on any bytes: a summary or a RunTimeError, never a crash, a hang or
// an allocation beyond the reader's caps; a summary always has its twelve lines.
#include "core/app/RunTimeError.h"
#include "core/explorer/SavedGame.h"
#include "core/gamedata/BinaryFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool promise) {
    if (!promise) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    core::gamedata::BinaryFile file = core::gamedata::BinaryFile::fromBytes(bytes, "fuzz.sav");
    try {
        const std::string summary = core::explorer::SavedGameSummary(file);
        check(std::count(summary.begin(), summary.end(), '\r') >= 11);
        check(summary.starts_with("Level:  "));
    } catch (const core::RunTimeError& e) {
        check(e.number() == core::explorer::TypeMismatchErrorNumber || e.number() == core::ErrorNumber::Overflow ||
              e.number() == core::ErrorNumber::InputPastEndOfFile);
        check(!e.description().empty());
    }
    return 0;
}
