// ReadPakDirectory on any bytes: a directory or a RunTimeError, never a crash, a hang or an
// allocation larger than the input; what it returns keeps the reader's promises.
#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/PakFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace core::gamedata;

namespace {

void check(bool promise) {
    if (!promise) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BinaryFile file = BinaryFile::fromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz.pak");
    // Asked once: a directory read from bytes that IsPakFile rejects must come back empty.
    const bool isPak = IsPakFile(file);
    for (std::string_view suffix : {"", ".bsp", ".dem"}) {
        try {
            const PakDirectory dir = ReadPakDirectory(file, suffix);
            // NumEntries must match the entries actually returned.
            check(dir.NumEntries == static_cast<std::int32_t>(dir.Entries.size()));
            check(isPak || dir.Entries.empty());
            for (const PakEntry& entry : dir.Entries) {
                check(entry.Name.size() < PakLayout::NameSize);
                check(entry.Name.find('\0') == std::string_view::npos);
                check(entry.Name.ends_with(suffix));
                check(entry.Offset >= 0 && entry.Length >= 0);
                // Widened to 64 bits so that Offset + Length cannot overflow int32 before the
                // bound check; e.g. 2147483647 + 1 would.
                check(static_cast<std::int64_t>(entry.Offset) + entry.Length <= file.size());
            }
        } catch (const core::RunTimeError& e) {
            // Only a read past the end or a bad entry name may fail; any other error number
            // aborts.
            check(e.number() == core::ErrorNumber::InputPastEndOfFile || e.number() == PakNameErrorNumber);
            check(!e.description().empty());
        }
    }
    return 0;
}
