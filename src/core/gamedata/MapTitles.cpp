#include "core/gamedata/MapTitles.h"

#include "core/app/DirectoryListing.h"
#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"
#include "core/gamedata/PakFile.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>

namespace core::gamedata {

namespace {

constexpr std::string_view PlayerStartKey = "info_player_start";
constexpr std::string_view MessageKey = "message";
// The value starts after `message" "`: the key's closing quote, one space, the value's opening quote.
constexpr std::size_t MessageValueSkip = 10;
constexpr std::size_t ExtensionLength = 4;

// Entity texts run to tens of kilobytes and every refresh rereads them all, so the
// searches skip ahead instead of stopping at every first letter.
bool containsPlayerStart(std::string_view text) {
    static const std::boyer_moore_horspool_searcher playerStart(PlayerStartKey.begin(), PlayerStartKey.end());
    return std::search(text.begin(), text.end(), playerStart) != text.end();
}

std::size_t findMessageKey(std::string_view text) {
    static const std::boyer_moore_horspool_searcher message(MessageKey.begin(), MessageKey.end());
    auto it = std::search(text.begin(), text.end(), message);
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

std::string mapContext(const std::string& name) { return "<Trying to Read Map " + name + ">"; }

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
std::string mapPlace(const BinaryFile& file, const std::string& name) {
    if (TextAfterLast(file.path(), '/') == name) return file.path();
    return file.path() + ": map \"" + name + "\"";
}

// The title, or nothing when reading failed (already reported).
std::optional<std::string> tryMapTitle(BinaryFile& file, const std::string& name, std::int64_t start,
                                       std::int64_t length, const ErrorSink& report) {
    try {
        return readMapTitleOrThrow(file, name, start, length);
    } catch (const std::exception& e) {
        reportTo(report, asRunTimeError(e), mapContext(name));
        return std::nullopt;
    }
}

} // namespace

bool IsBspFile(BinaryFile& file, std::int64_t start) {
    unsigned char version = 0;
    return file.readUpTo(start, &version, 1) == 1 && version == BspLayout::Version;
}

std::string TitleFromEntityText(std::string_view entityText, std::string_view name) {
    if (!containsPlayerStart(entityText)) return BspErrorMarker;

    std::string shortName = TextAfterLast(name, '/');
    shortName.resize(shortName.size() > ExtensionLength ? shortName.size() - ExtensionLength : 0);

    std::string_view message;
    std::size_t key = findMessageKey(entityText);
    if (key != std::string_view::npos && key + MessageValueSkip < entityText.size()) {
        std::size_t start = key + MessageValueSkip;
        std::size_t quote = entityText.find('"', start);
        if (quote != std::string_view::npos) message = entityText.substr(start, quote - start);
    }
    if (message.empty()) return shortName;

    std::string title = LowerCaseAscii(shortName);
    title += ": ";
    if (message.size() > MaxMessageLength) {
        title.append(message.substr(0, MaxMessageLength));
        title += "...";
    } else {
        title.append(message);
    }
    return title;
}

std::string readMapTitleOrThrow(BinaryFile& file, const std::string& name, std::int64_t start, std::int64_t length) {
    // The version test and the header in one read, never beyond the map.
    unsigned char header[BspLayout::HeaderSize];
    const auto wanted = static_cast<std::size_t>(std::clamp<std::int64_t>(length, 0, BspLayout::HeaderSize));
    const std::size_t got = file.readUpTo(start, header, wanted);
    if (got < 1 || header[0] != BspLayout::Version) return BspErrorMarker;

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
    auto text = std::make_unique_for_overwrite<char[]>(size);
    file.readAt(start + lumpOffset, text.get(), size, "the entity lump");
    return TitleFromEntityText(std::string_view(text.get(), size), name);
}

std::string ReadMapTitle(BinaryFile& file, const std::string& name, std::int64_t start, std::int64_t length,
                         const ErrorSink& report) {
    return tryMapTitle(file, name, start, length, report).value_or(std::string());
}

NameList mapTitlesFromOpenPak(BinaryFile& pak, const ErrorSink& report) {
    PakDirectory dir = ReadPakDirectory(pak, ".bsp");
    NameList list;
    for (const PakEntry& entry : dir.Entries) {
        std::optional<std::string> title = tryMapTitle(pak, entry.Name, entry.Offset, entry.Length, report);
        if (title && *title != BspErrorMarker) appendName(list, std::move(*title));
    }
    if (list.empty()) return markerList(MapNotFoundMarker);
    return list;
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
            std::optional<std::string> title = tryMapTitle(*file, name, 0, file->size(), report);
            if (title && *title != BspErrorMarker) appendName(list, std::move(*title));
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

NameList GetMapTitlesFromPak(const std::string& path, const ErrorSink& report) {
    try {
        BinaryFile pak(path);
        return mapTitlesFromOpenPak(pak, report);
    } catch (const std::exception& e) {
        RunTimeError error = asRunTimeError(e);
        if (isSilent(error, {ErrorNumber::DiskNotReady, ErrorNumber::PathNotFound})) return markerList(MapNotFoundMarker);
        reportTo(report, error, "<Getting Map Names from a Pak File>");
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
            if (all.Names.size() + titles.Names.size() > MaxNames) {
                throw RunTimeError(ErrorNumber::Overflow, "a list holds at most " + std::to_string(MaxNames) + " names");
            }
            all.Names.insert(all.Names.end(), std::make_move_iterator(titles.Names.begin()),
                             std::make_move_iterator(titles.Names.end()));
        }
        if (all.empty()) return markerList(MapNotFoundMarker);
        return all;
    } catch (const std::exception& e) {
        reportTo(report, asRunTimeError(e), "<Getting Map Names from PAK Files>");
        return NameList();
    }
}

} // namespace core::gamedata
