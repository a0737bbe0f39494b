// The map title readers on any bytes, as a loose map and as a PAK archive of maps: a title,
// the marker or a reported RunTimeError, never a crash, a hang or an allocation larger
// than the input.
#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/MapTitles.h"
#include "core/gamedata/NameList.h"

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

// Short name, ": ", at most 30 message characters and "...".
constexpr std::size_t LongestTitle = 64 + 2 + MaxMessageLength + 3;

void checkTitle(const std::string& title) { check(title == BspErrorMarker || title.size() <= LongestTitle); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int reports = 0;
    const ErrorSink sink = [&reports](const core::RunTimeError& e, const std::string& context) {
        check(!e.description().empty() && !context.empty());
        ++reports;
    };

    checkTitle(TitleFromEntityText(bytes, "maps/fuzz.bsp"));

    BinaryFile loose = BinaryFile::fromBytes(bytes, "fuzz.bsp");
    const std::string title = ReadMapTitle(loose, "fuzz.bsp", 0, ToEndOfFile, sink);
    checkTitle(title);
    check(!title.empty() || reports == 1);

    BinaryFile pak = BinaryFile::fromBytes(bytes, "fuzz.pak");
    try {
        const NameList list = mapTitlesFromOpenPak(pak, sink);
        check(list.Names.empty() == (list.Caption == MapNotFoundMarker));
        for (const std::string& name : list.Names) checkTitle(name);
    } catch (const core::RunTimeError& e) {
        // Only the directory itself may fail here; single maps are reported and skipped.
        check(!e.description().empty());
    }
    return 0;
}
