#include "core/gamedata/MapTitles.h"

#include "core/app/DirectoryListing.h"
#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"
#include "core/gamedata/MapFormat.h"
#include "core/gamedata/PakFile.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

namespace core::gamedata {

namespace {

// The value starts after `message" "`: the key's closing quote, one space, the value's opening quote.
constexpr std::size_t MessageValueSkip = 10;
constexpr std::size_t ExtensionLength = 4;

// A word to find in entity texts, with two of its bytes that rarely stand at that distance
// from each other in real entity texts (measured on real maps).
struct Word {
    std::string_view text;
    std::size_t anchor1;
    std::size_t anchor2;
};
constexpr Word PlayerStart = {"info_player_start", 8, 12}; // 'y' and 's'
constexpr Word Message = {"message", 2, 5};                // 's' and 'g'

// Entity texts run to tens of kilobytes and every refresh rereads them all, so the search
// must keep pace with reading the bytes. A block of 64 positions is tested for the two
// anchor bytes in a branch-free loop the compiler turns into vector code; only the rare
// block where both stand in place is looked at closely.
std::size_t findWord(std::string_view text, const Word& word) {
    const std::size_t length = word.text.size();
    if (text.size() < length) return std::string_view::npos;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto byte1 = static_cast<unsigned char>(word.text[word.anchor1]);
    const auto byte2 = static_cast<unsigned char>(word.text[word.anchor2]);
    const unsigned char* at1 = bytes + word.anchor1;
    const unsigned char* at2 = bytes + word.anchor2;
    const std::size_t positions = text.size() - length + 1;
    auto matchesAt = [&](std::size_t i) {
        return at1[i] == byte1 && at2[i] == byte2 && std::memcmp(bytes + i, word.text.data(), length) == 0;
    };
    constexpr std::size_t Block = 64;
    std::size_t i = 0;
    for (; i + Block <= positions; i += Block) {
        unsigned char candidate = 0;
        for (std::size_t j = 0; j < Block; ++j) {
            candidate |= static_cast<unsigned char>((at1[i + j] == byte1) & (at2[i + j] == byte2));
        }
        if (candidate == 0) continue;
        for (std::size_t j = i; j < i + Block; ++j) {
            if (matchesAt(j)) return j;
        }
    }
    for (; i < positions; ++i) {
        if (matchesAt(i)) return i;
    }
    return std::string_view::npos;
}

std::string mapContext(std::string_view name) { return "<Trying to Read Map " + std::string(name) + ">"; }

RunTimeError asRunTimeError(const std::exception& e) {
    if (const auto* rte = dynamic_cast<const RunTimeError*>(&e)) return *rte;
    return RunTimeError(0, e.what());
}

void reportTo(const ErrorSink& report, const RunTimeError& error, const std::string& context) {
    if (report) report(error, context);
}

bool isSilent(const RunTimeError& e, std::initializer_list<std::int32_t> numbers) {
    return std::find(numbers.begin(), numbers.end(), e.number()) != numbers.end();
}

// Where a map lies, for descriptions: the file itself, or the entry inside an archive.
std::string mapPlace(const BinaryFile& file, std::string_view name) {
    if (TextAfterLast(file.path(), '/') == name) return file.path();
    return file.path() + ": map \"" + std::string(name) + "\"";
}

// The entity text goes into one buffer per thread, kept from map to map: a scan of thousands
// of maps keeps pace with reading their bytes only when it writes into memory that is
// already in the cache. An unusually large buffer is not kept.
constexpr std::size_t KeptTextBuffer = 1 << 20;

// `format` receives what is shown beside the title of a BSP2 or 2PSB map.
std::string readMapTitle(BinaryFile& file, std::string_view name, std::int64_t start, std::int64_t length,
                         std::string* format = nullptr) {
    thread_local std::vector<char> text;
    // The version test and the header in one read, never beyond the map.
    unsigned char header[BspLayout::HeaderSize];
    const auto wanted = static_cast<std::size_t>(
        length == ToEndOfFile ? BspLayout::HeaderSize : std::clamp<std::int64_t>(length, 0, BspLayout::HeaderSize));
    const std::size_t got = file.readUpTo(start, header, wanted);
    const MapFormat mapFormat = mapFormatOf(header, got);
    if (mapFormat == MapFormat::NotPlayable) return BspErrorMarker;
    if (format != nullptr) *format = mapFormatLabel(mapFormat);
    // A loose map's size is taken only now: most files in a maps directory are maps.
    if (length == ToEndOfFile) length = std::max<std::int64_t>(file.size() - start, 0);

    // Descriptions are built only on failure: the scan reads thousands of good maps.
    auto fail = [&](const std::string& what, std::int64_t endsAt) {
        const std::string place = mapPlace(file, name);
        const char* bound = place == file.path() ? "the file" : "the map";
        std::string description = place + ": " + what;
        if (endsAt >= 0) {
            description += " ends at " + std::to_string(endsAt) + ", past the end of " + bound + " (" +
                           std::to_string(std::min<std::int64_t>(length, file.size() - start)) + ")";
        }
        return RunTimeError(ErrorNumber::InputPastEndOfFile, description);
    };
    if (got < sizeof header) throw fail("the map header", BspLayout::HeaderSize);

    const std::int32_t lumpOffset = int32FromLittleEndian(header + 4);
    const std::int32_t lumpLength = int32FromLittleEndian(header + 8);
    auto lumpText = [&] {
        return "the entity lump (offset " + std::to_string(lumpOffset) + ", length " + std::to_string(lumpLength) + ")";
    };
    if (lumpOffset < 0 || lumpLength < 0) throw fail(lumpText() + " has a negative offset or length", -1);
    const std::int64_t lumpEnd = static_cast<std::int64_t>(lumpOffset) + lumpLength;
    if (lumpEnd > length) throw fail(lumpText(), lumpEnd);

    const auto size = static_cast<std::size_t>(lumpLength);
    if (text.size() < size) text.resize(size);
    file.readAt(start + lumpOffset, text.data(), size, "the entity lump");
    std::string title = TitleFromEntityText(std::string_view(text.data(), size), name);
    if (text.size() > KeptTextBuffer) std::vector<char>().swap(text);
    return title;
}

// The title, or nothing when reading failed (already reported).
std::optional<std::string> tryMapTitle(BinaryFile& file, std::string_view name, std::int64_t start, std::int64_t length,
                                       const ErrorSink& report, std::string* format = nullptr) {
    try {
        return readMapTitle(file, name, start, length, format);
    } catch (const std::exception& e) {
        reportTo(report, asRunTimeError(e), mapContext(name));
        return std::nullopt;
    }
}

} // namespace

char PlainQuakeCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < QuakeColouredBit) return c;
    const auto plain = static_cast<unsigned char>(byte - QuakeColouredBit);
    if (plain >= ' ' && plain <= '~') return static_cast<char>(plain);
    // The game's font draws these as brackets and digits.
    if (plain == QuakeFont::LeftBracket) return '[';
    if (plain == QuakeFont::RightBracket) return ']';
    if (plain >= QuakeFont::FirstDigit && plain < QuakeFont::FirstDigit + 10) {
        return static_cast<char>('0' + (plain - QuakeFont::FirstDigit));
    }
    return QuakeCharacterStandIn;
}

bool IsBspFile(BinaryFile& file, std::int64_t start) {
    unsigned char version = 0;
    return file.readUpTo(start, &version, 1) == 1 && version == BspLayout::Version;
}

std::string TitleFromEntityText(std::string_view entityText, std::string_view name) {
    if (findWord(entityText, PlayerStart) == std::string_view::npos) return BspErrorMarker;

    std::string shortName = TextAfterLast(name, '/');
    shortName.resize(shortName.size() > ExtensionLength ? shortName.size() - ExtensionLength : 0);

    std::string_view message;
    std::size_t key = findWord(entityText, Message);
    if (key != std::string_view::npos && key + MessageValueSkip < entityText.size()) {
        std::size_t start = key + MessageValueSkip;
        std::size_t quote = entityText.find('"', start);
        if (quote != std::string_view::npos) message = entityText.substr(start, quote - start);
    }
    if (message.empty()) return shortName;

    // The short name keeps its letter case: it is the name handed to the engine's "map".
    std::string title = std::move(shortName);
    title += ": ";
    const std::size_t start = title.size();
    if (message.size() > MaxMessageLength) {
        title.append(message.substr(0, MaxMessageLength));
        title += "...";
    } else {
        title.append(message);
    }
    for (std::size_t i = start; i < title.size(); ++i) title[i] = PlainQuakeCharacter(title[i]);
    return title;
}

std::string readMapTitleOrThrow(BinaryFile& file, std::string_view name, std::int64_t start, std::int64_t length) {
    return readMapTitle(file, name, start, length);
}

std::string ReadMapTitle(BinaryFile& file, std::string_view name, std::int64_t start, std::int64_t length,
                         const ErrorSink& report) {
    return tryMapTitle(file, name, start, length, report).value_or(std::string());
}

NameList mapTitlesFromOpenPak(BinaryFile& pak, const ErrorSink& report) {
    PakDirectory dir = ReadPakDirectory(pak, ".bsp");
    NameList list;
    for (const PakEntry& entry : dir.Entries) {
        try {
            requireEntryInside(pak, entry);
        } catch (const RunTimeError& e) {
            // A lying entry hides only itself.
            reportTo(report, e, mapContext(entry.Name));
            continue;
        }
        std::string format;
        std::optional<std::string> title = tryMapTitle(pak, entry.Name, entry.Offset, entry.Length, report, &format);
        if (title && *title != BspErrorMarker) appendName(list, std::move(*title), std::move(format));
    }
    if (list.empty()) return markerList(MapNotFoundMarker);
    return list;
}

NameList GetMapTitlesFromPak(const std::string& path, const ErrorSink& report) {
    try {
        BinaryFile pak(path);
        return mapTitlesFromOpenPak(pak, report);
    } catch (const std::exception& e) {
        RunTimeError error = asRunTimeError(e);
        if (isSilent(error, {ErrorNumber::DiskNotReady, ErrorNumber::PathNotFound}))
            return markerList(MapNotFoundMarker);
        reportTo(report, error, "<Getting Map Names from a Pak File>");
        return NameList();
    }
}

NameList GetMapTitlesFromDir(const std::string& dir, const ErrorSink& report) {
    const std::initializer_list<std::int32_t> silent = {ErrorNumber::DeviceUnavailable, ErrorNumber::DiskNotReady,
                                                        ErrorNumber::PathNotFound};
    const std::string context = "<Adding Maps to List>";
    try {
        NameList list;
        for (const std::string& name : listFiles(dir, "*.bsp")) {
            std::optional<BinaryFile> file;
            try {
                file.emplace(joinPath(dir, name));
            } catch (const RunTimeError& e) {
                // One map that cannot be opened does not hide the others.
                if (!isSilent(e, silent)) reportTo(report, e, context);
                continue;
            }
            std::string format;
            std::optional<std::string> title = tryMapTitle(*file, name, 0, ToEndOfFile, report, &format);
            if (title && *title != BspErrorMarker) appendName(list, std::move(*title), std::move(format));
        }
        if (list.empty()) return markerList(MapNotFoundMarker);
        return list;
    } catch (const std::exception& e) {
        RunTimeError error = asRunTimeError(e);
        if (isSilent(error, silent)) return markerList(MapNotFoundMarker);
        reportTo(report, error, context);
        return NameList();
    }
}

NameList GetMapTitlesFromPaks(const std::string& dir, const ErrorSink& report) {
    try {
        NameList all;
        for (const std::string& name : listFiles(dir, "*.pak")) {
            NameList titles = GetMapTitlesFromPak(joinPath(dir, name), report);
            // A list left empty by a reported failure counts as no maps.
            if (titles.empty()) continue;
            appendNames(all, std::move(titles));
        }
        if (all.empty()) return markerList(MapNotFoundMarker);
        return all;
    } catch (const std::exception& e) {
        reportTo(report, asRunTimeError(e), "<Getting Map Names from PAK Files>");
        return NameList();
    }
}

} // namespace core::gamedata
