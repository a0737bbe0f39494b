#pragma once

#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game's saved games: a few header lines, then blocks of "key" "value" lines between
// "{" and "}": the globals, then one block per entity (the world first, then the player).
namespace core::explorer {

/** Context of a failure while reading a saved game's summary. */
inline constexpr const char* SavedGameContext = "<Reading Saved Game Info>";

/** Error number of a value that cannot be used as a number (type mismatch). */
inline constexpr std::int32_t TypeMismatchErrorNumber = 13;

/** A line longer than this cannot be part of a save: the game writes short lines. */
inline constexpr std::size_t MaxSaveLineLength = 64 * 1024;
/** Nor can a block whose lines add up to more than this. */
inline constexpr std::size_t MaxSaveBlockLength = 1024 * 1024;

/**
 * Lines of a saved game, read forward in buffered pieces. A line ends at CR LF, LF or a
 * lone CR. Only the first MaxSaveLineLength bytes of a line are kept; the rest of it is
 * skipped (truncated() tells), so a file without line ends costs no more memory than that.
 */
class SaveLineReader {
public:
    explicit SaveLineReader(gamedata::BinaryFile& file) : m_file(file) {}

    /** True when every byte has been read (after a line whose end is the end of the file). */
    bool atEnd();
    /** The next line without its line end; RunTimeError 62 when at the end already. */
    std::string readLine();
    /** True when the line last read was longer than MaxSaveLineLength. */
    bool truncated() const { return m_truncated; }

private:
    bool fill();

    gamedata::BinaryFile& m_file;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::int64_t m_fileOffset = 0;
    bool m_truncated = false;
};

/** True for a line that opens a block: "{", then only spaces or tabs, optionally a "//" comment. */
bool IsBlockOpening(std::string_view line);

/**
 * The next block of `file`: its lines between the opening line and the line "}", joined
 * without separators. The empty text when the file ends first (also right after the
 * opening line or a block line). Throws RunTimeError 62 for a block line longer than
 * MaxSaveLineLength or a block longer than MaxSaveBlockLength.
 */
std::string ReadEnt(SaveLineReader& file);

/**
 * The value that follows the first occurrence of `key` in `block`: the text from three
 * characters after the key up to the next double quote. Empty when the key does not occur
 * or no double quote follows.
 */
std::string GetEntValue(std::string_view block, std::string_view key);

/** The values of a save as the summary uses them, formatted (empty when absent). */
struct SavedGameValues {
    std::string mapname, time, total_secrets, found_secrets, total_monsters, killed_monsters;
    std::string message;
    std::string ammo_shells, ammo_nails, ammo_rockets, ammo_cells, netname, health, armorvalue, armortype;
};

/** The summary text of the three blocks, lines joined by CR; throws RunTimeError 13 or 6. */
std::string SavedGameSummary(const std::string& globals, const std::string& world, const std::string& player);

/** Reads the three blocks of `file` and builds their summary; throws RunTimeError. */
std::string SavedGameSummary(gamedata::BinaryFile& file);

/**
 * The summary of the saved game at `path`. Any failure is passed to `report` with
 * SavedGameContext and gives the empty text.
 */
std::string SavedGameInfo(const std::string& path, const ErrorSink& report);

/** `value` rounded to `decimals` (0 or 1) digits after the point, halves away from zero; a text that is no number is kept. */
std::string FormatSaveNumber(const std::string& value, int decimals);

} // namespace core::explorer
