#pragma once

#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/NameList.h"

#include <cstdint>
#include <string>
#include <string_view>

// Map titles: "e1m1: Level One", read from a BSP map's entity text, loose or inside a PAK.
// Lists note BSP2 and 2PSB maps in NameList::Formats.
namespace core::gamedata {

namespace BspLayout {
inline constexpr std::int64_t HeaderSize = 12;
/** 29 = Quake BSP version; only the low byte of the version is examined. */
inline constexpr unsigned char Version = 29;
} // namespace BspLayout

/** Map length meaning "from the start to the end of the file" (a loose map). */
inline constexpr std::int64_t ToEndOfFile = -1;

/** A message longer than this is cut to it and "..." is appended. */
inline constexpr std::size_t MaxMessageLength = 30;

/** The game draws bytes 128-255 as coloured twins of bytes 0-127. */
inline constexpr unsigned char QuakeColouredBit = 128;
/** Stand-in for a coloured letter whose plain twin is not printable. */
inline constexpr char QuakeCharacterStandIn = '.';
/** Glyphs of the game's font below the space: brackets and digits used in messages. */
namespace QuakeFont {
inline constexpr unsigned char LeftBracket = 0x10;
inline constexpr unsigned char RightBracket = 0x11;
inline constexpr unsigned char FirstDigit = 0x12;
} // namespace QuakeFont

/**
 * The plain letter of a title byte: bytes below 128 are kept; a coloured byte (128-255)
 * gives its twin (byte - 128) when printable ASCII, the bracket or digit the game's font
 * draws there, else QuakeCharacterStandIn.
 */
char PlainQuakeCharacter(char c);

/** True when the byte at `start` is 29 (a BSP version 29 map begins there). */
bool IsBspFile(BinaryFile& file, std::int64_t start);

/**
 * The title of a map from its entity text: the short name (`name` after its last "/",
 * without its last four characters, letter case kept), ": " and the value of the first
 * "message" key cut to 30 characters plus "...", coloured letters made plain
 * (PlainQuakeCharacter); the short name alone when there is no message; BspErrorMarker
 * when the text holds no "info_player_start".
 */
std::string TitleFromEntityText(std::string_view entityText, std::string_view name);

/**
 * The title of the map of `length` bytes at `start` of `file` (a loose map: 0 and
 * ToEndOfFile; a PAK entry: its offset and length), or BspErrorMarker when it is not a
 * playable map of version 29, BSP2 or 2PSB. Throws RunTimeError 62 when the header or the entity lump does
 * not lie inside the map, and the file's own errors when it cannot be read.
 */
std::string readMapTitleOrThrow(BinaryFile& file, std::string_view name, std::int64_t start, std::int64_t length);

/**
 * As readMapTitleOrThrow, but a failure is reported to `report` with the context
 * "<Trying to Read Map NAME>" and gives an empty string.
 */
std::string ReadMapTitle(BinaryFile& file, std::string_view name, std::int64_t start, std::int64_t length,
                         const ErrorSink& report);

/**
 * Titles of the playable maps in an open PAK archive, in directory order; failures of
 * single maps, an entry whose bytes lie outside the archive included, are reported
 * ("<Trying to Read Map NAME>") and the map is left out. The
 * marker list when none. Throws RunTimeError when the directory cannot be read.
 */
NameList mapTitlesFromOpenPak(BinaryFile& pak, const ErrorSink& report);

/**
 * Titles of the playable loose maps ("*.bsp") of `dir`, in listing order; the marker list
 * when none or when the directory does not exist. A map that cannot be opened is reported
 * with "<Adding Maps to List>", one that cannot be read with "<Trying to Read Map NAME>";
 * either is left out. Failures 68, 71 and 76 are taken silently (the listing's give the
 * marker list); any other failure of the listing is reported with "<Adding Maps to List>"
 * and gives an empty list.
 */
NameList GetMapTitlesFromDir(const std::string& dir, const ErrorSink& report);

/**
 * Titles of the playable maps in the PAK archive `path`; the marker list when none or when
 * it is not an archive. Failures 71 and 76 give the marker list silently; any other is
 * reported with "<Getting Map Names from a Pak File>" and gives an empty list.
 */
NameList GetMapTitlesFromPak(const std::string& path, const ErrorSink& report);

/**
 * Titles of the maps in all PAK archives ("*.pak") of `dir`, archive after archive,
 * duplicates kept; the marker list when none. A failure is reported with
 * "<Getting Map Names from PAK Files>" and gives an empty list.
 */
NameList GetMapTitlesFromPaks(const std::string& dir, const ErrorSink& report);

} // namespace core::gamedata
