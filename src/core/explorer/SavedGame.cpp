/*
 * Reads the first three blocks of a saved game and turns selected key values into a summary with
 * CR between the lines. SaveLineReader supplies length-bounded lines from 64 KiB reads. ReadEnt
 * skips to each block's opening line and joins the block's lines, GetEntValue picks values out of
 * the joined text, and SavedGameSummary formats them. SavedGameInfo wraps this whole path and
 * passes any failure to the error sink. Values used in arithmetic must be numbers, or error 13 or
 * 6 is raised.
 */
#include "core/explorer/SavedGame.h"

#include "core/app/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

namespace core::explorer {

namespace {

constexpr std::size_t ReadChunk = 64 * 1024;
// Minutes and percentages are whole numbers the program prints; beyond this a double no
// longer holds every whole number exactly.
constexpr double LargestWholeNumber = 9007199254740992.0;

RunTimeError typeMismatch(const std::string& key, const std::string& value) {
    return RunTimeError(TypeMismatchErrorNumber, "Type mismatch: \"" + key + "\" is \"" + value + "\", not a number");
}

// A formatted value used in arithmetic: it must be a number.
double numberOf(const std::string& key, const std::string& value) {
    // Text that is not a finite number is rejected, and so are magnitudes above 2^53, where whole
    // numbers stop being exact.
    const std::optional<double> n = StrictNumber(value);
    if (!n || !std::isfinite(*n)) throw typeMismatch(key, value);
    if (std::fabs(*n) > LargestWholeNumber) throw RunTimeError(ErrorNumber::Overflow, "Overflow: \"" + key + "\" is " + value);
    return *n;
}

std::string wholeText(double value) {
    char text[64];
    // -0.0 compares equal to 0.0, so a negative zero prints as "0".
    std::snprintf(text, sizeof text, "%.0f", value == 0.0 ? 0.0 : value);
    return text;
}

std::string percentText(double part, double whole) {
    // Halves round away from zero: 3 of 7 is 42.857, printed "43".
    const double p = std::round(part / whole * 100.0);
    if (!std::isfinite(p) || std::fabs(p) > LargestWholeNumber) throw RunTimeError(ErrorNumber::Overflow, "Overflow");
    return wholeText(p);
}

std::string countLine(const char* caption, const std::string& done, const char* doneKey, const std::string& total,
                      const char* totalKey) {
    std::string line = std::string(caption) + done + "/" + total;
    // An empty total skips the percentage, and so does a total of zero, which would otherwise
    // divide by zero.
    const double all = total.empty() ? 0.0 : numberOf(totalKey, total);
    if (all > 0) line += " (" + percentText(numberOf(doneKey, done), all) + "%)";
    return line;
}

std::string ammoLine(const char* caption, const std::string& value) {
    // An absent value is shown as "None".
    return std::string(caption) + (value.empty() ? std::string("None") : value);
}

} // namespace

bool SaveLineReader::fill() {
    m_buffer.resize(ReadChunk);
    // The next chunk starts where the previous read ended, and m_pos restarts at the start of the
    // new buffer.
    const std::size_t got = m_file.readUpTo(m_fileOffset, m_buffer.data(), ReadChunk);
    m_buffer.resize(got);
    m_pos = 0;
    m_fileOffset += static_cast<std::int64_t>(got);
    return got > 0;
}

bool SaveLineReader::atEnd() {
    // The buffer is refilled once it is used up, so atEnd can read from the file and cannot be
    // const.
    if (m_pos < m_buffer.size()) return false;
    return !fill();
}

std::string SaveLineReader::readLine() {
    if (atEnd()) throw RunTimeError(ErrorNumber::InputPastEndOfFile, m_file.path() + ": input past end of file");
    std::string line;
    m_truncated = false;
    for (;;) {
        // With no more data, the line ends at the end of the file without a line end.
        if (m_pos == m_buffer.size() && !fill()) return line;
        const char* begin = m_buffer.data() + m_pos;
        const char* end = m_buffer.data() + m_buffer.size();
        const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        const auto run = static_cast<std::size_t>(stop - begin);
        // line never grows past the cap, so room cannot underflow. Once the line is full, its
        // further bytes are still consumed but dropped.
        const std::size_t room = MaxSaveLineLength - line.size();
        if (run > room) m_truncated = true;
        line.append(begin, std::min(run, room));
        m_pos += run;
        if (stop == end) continue;
        const char ending = m_buffer[m_pos++];
        if (ending == '\r') {
            // A CR that ends a chunk forces a refill, so a CR LF split across two reads still
            // counts as one line end.
            if (m_pos == m_buffer.size()) fill();
            if (m_pos < m_buffer.size() && m_buffer[m_pos] == '\n') ++m_pos;
        }
        return line;
    }
}

bool IsBlockOpening(std::string_view line) {
    if (line.empty() || line.front() != '{') return false;
    std::size_t i = 1;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // "{", "{ \t" and "{ // x" open a block; "{x" does not.
    return i == line.size() || line.substr(i).starts_with("//");
}

std::string ReadEnt(SaveLineReader& file) {
    for (;;) {
        // Header lines are skipped until an opening line. The end of the file before one, or right
        // after one, gives the empty text.
        if (file.atEnd()) return {};
        const std::string line = file.readLine();
        if (file.atEnd()) return {};
        // A truncated line is never taken as an opening line, even when its kept part looks like
        // one.
        if (!file.truncated() && IsBlockOpening(line)) break;
    }
    std::string block;
    for (;;) {
        if (file.atEnd()) return {};
        const std::string line = file.readLine();
        // The closing line must be exactly "}", and it is not added to the block.
        if (line == "}") return block;
        // The size check comes before the append, so the block never grows past
        // MaxSaveBlockLength.
        if (file.truncated() || block.size() + line.size() > MaxSaveBlockLength) {
            throw RunTimeError(ErrorNumber::InputPastEndOfFile,
                               "a block of the saved game is longer than a saved game's block can be");
        }
        block += line;
        // A block inside which the file ends gives the empty text, not its partial lines.
        if (file.atEnd()) return {};
    }
}

std::string GetEntValue(std::string_view block, std::string_view key) {
    const std::size_t at = block.find(key);
    if (at == std::string_view::npos) return {};
    // The 3 skips the key's closing quote, the space and the value's opening quote. In "health"
    // "100" the key starts at 1, so the value starts at 10.
    const std::size_t start = at + key.size() + 3;
    if (start > block.size()) return {};
    const std::size_t quote = block.find('"', start);
    if (quote == std::string_view::npos) return {};
    return std::string(block.substr(start, quote - start));
}

std::string FormatSaveNumber(const std::string& value, int decimals) {
    if (value.empty()) return value;
    const std::optional<double> n = StrictNumber(value);
    if (!n || !std::isfinite(*n)) return value;
    // Any positive decimals means one digit after the point: the scale is 10 and the format prints
    // one place.
    const double scale = decimals > 0 ? 10.0 : 1.0;
    double rounded = std::round(*n * scale) / scale;
    if (rounded == 0.0) rounded = 0.0; // no "-0"
    // The buffer is large enough for %.1f of the largest finite double, whose whole part has about
    // 309 digits.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals > 0 ? 1 : 0, rounded);
    return text;
}

std::string SavedGameSummary(const std::string& globals, const std::string& world, const std::string& player) {
    SavedGameValues v;
    auto whole = [](const std::string& block, const char* key) { return FormatSaveNumber(GetEntValue(block, key), 0); };
    v.mapname = GetEntValue(globals, "mapname");
    v.time = whole(globals, "time");
    v.total_secrets = whole(globals, "total_secrets");
    v.found_secrets = whole(globals, "found_secrets");
    v.total_monsters = whole(globals, "total_monsters");
    v.killed_monsters = whole(globals, "killed_monsters");
    v.message = GetEntValue(world, "message");
    v.ammo_shells = whole(player, "ammo_shells");
    v.ammo_nails = whole(player, "ammo_nails");
    v.ammo_rockets = whole(player, "ammo_rockets");
    v.ammo_cells = whole(player, "ammo_cells");
    v.netname = GetEntValue(player, "netname");
    v.health = whole(player, "health");
    v.armorvalue = whole(player, "armorvalue");
    v.armortype = FormatSaveNumber(GetEntValue(player, "armortype"), 1);

    // time must be a number. "125" gives 2 minutes and 5 seconds, printed "2:05".
    const double t = numberOf("time", v.time);
    const double minutes = std::floor(t / 60.0);
    const double seconds = t - minutes * 60.0;
    char clock[80];
    std::snprintf(clock, sizeof clock, "%.0f:%02.0f", minutes == 0.0 ? 0.0 : minutes, seconds);

    std::string armor = "Armor:  None";
    // armortype was rounded to one decimal above, so a stored 0.300000 becomes "0.3" before the
    // comparison. Any other value leaves "None".
    const std::optional<double> type = StrictNumber(v.armortype);
    if (type) {
        if (*type == 0.3) armor = "Armor: " + v.armorvalue + " (Green)";
        else if (*type == 0.6) armor = "Armor: " + v.armorvalue + " (Yellow)";
        else if (*type == 0.8) armor = "Armor: " + v.armorvalue + " (Red)";
    }

    const char cr = '\r';
    std::string s;
    // Lines are joined by a lone CR. The empty line separates the level lines from the player
    // lines, and the last line has no trailing CR.
    s += "Level:  " + v.mapname + " - " + v.message + cr;
    s += std::string("Time:  ") + clock + cr;
    s += countLine("Found Secrets:  ", v.found_secrets, "found_secrets", v.total_secrets, "total_secrets") + cr;
    s += countLine("Killed Monsters:  ", v.killed_monsters, "killed_monsters", v.total_monsters, "total_monsters") + cr;
    s += cr;
    s += "Name:  " + v.netname + cr;
    s += "Health:  " + v.health + cr;
    s += armor + cr;
    s += ammoLine("Shells:  ", v.ammo_shells) + cr;
    s += ammoLine("Nails:  ", v.ammo_nails) + cr;
    s += ammoLine("Rockets:  ", v.ammo_rockets) + cr;
    s += ammoLine("Cells:  ", v.ammo_cells);
    return s;
}

std::string SavedGameSummary(gamedata::BinaryFile& file) {
    SaveLineReader reader(file);
    // The block order is fixed: the globals, then the world, then the player.
    const std::string globals = ReadEnt(reader);
    const std::string world = ReadEnt(reader);
    const std::string player = ReadEnt(reader);
    return SavedGameSummary(globals, world, player);
}

std::string SavedGameInfo(const std::string& path, const ErrorSink& report) {
    try {
        gamedata::BinaryFile file(path);
        return SavedGameSummary(file);
    } catch (const RunTimeError& e) {
        // Only RunTimeError and bad_alloc are caught. When report is empty, the failure is dropped
        // and the empty text is returned.
        if (report) report(e, SavedGameContext);
    } catch (const std::bad_alloc&) {
        // An allocation failure is reported as error 7.
        if (report) report(RunTimeError(7, "Out of memory"), SavedGameContext);
    }
    return {};
}

} // namespace core::explorer
