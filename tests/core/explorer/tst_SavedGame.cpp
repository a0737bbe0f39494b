/*
 * Checks reading of saved games. ReadEnt pulls successive brace blocks from a SaveLineReader over
 * a BinaryFile, and GetEntValue finds a quoted value by plain substring search. SavedGameSummary
 * turns three blocks into \r-separated lines, the third being the player's. SavedGameInfo reads a
 * file, reports each failure once to a callback with a context string, and then gives "".
 * Synthetic saves, real engine saves and the command-line program are all run through these.
 */
#include "core/explorer/SavedGame.h"

#include "core/gamedata/BinaryFile.h"
#include "support/CliRunner.h"
#include "support/SaveWriter.h"
#include "support/TempDir.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using core::RunTimeError;
using core::explorer::GetEntValue;
using core::explorer::ReadEnt;
using core::explorer::SaveLineReader;
using core::explorer::SavedGameInfo;
using core::explorer::SavedGameSummary;
using core::gamedata::BinaryFile;
using support::SaveBlock;
using support::SaveStyle;
using testing::HasSubstr;

namespace {

const std::string RealData = IGNITE_REALDATA_DIR;

// Asks for count blocks in a row; the cases show ReadEnt gives "" once no block can be read.
std::vector<std::string> blocksOf(const std::string& bytes, int count = 4) {
    BinaryFile file = BinaryFile::fromBytes(bytes, "test.sav");
    SaveLineReader reader(file);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(ReadEnt(reader));
    return out;
}

std::string summaryOf(const std::string& bytes) {
    BinaryFile file = BinaryFile::fromBytes(bytes, "test.sav");
    return SavedGameSummary(file);
}

// The summary of the three blocks with the player's keys replaced.
std::string summaryWithPlayer(const SaveBlock& player) {
    // Pairs are joined with no separator between them, the form ReadEnt gives a block whose lines
    // are joined end to end.
    return SavedGameSummary(std::string("\"time\" \"0\""), "", [&] {
        std::string block;
        for (const auto& [k, v] : player) block += "\"" + k + "\" \"" + v + "\"";
        return block;
    }());
}

// Skips index \r separators; the last line has no \r after it, so find gives npos and substr runs
// to the end.
std::string line(const std::string& summary, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = summary.find('\r', start) + 1;
    return summary.substr(start, summary.find('\r', start) - start);
}

// There is no killed-monsters key, so that count prints as empty ("/0").
std::string globalsBlock(const std::string& time, const std::string& secrets = "\"total_secrets\" \"0\"") {
    return "\"time\" \"" + time + "\"" + secrets + "\"total_monsters\" \"0\"";
}

} // namespace

TEST(SavedGame, TypicalSaveInEveryLineEndStyle) {
    const std::string expected = "Level:  e1m1 - the Slipgate Complex\rTime:  1:30\rFound Secrets:  1/3 (33%)\r"
                                 "Killed Monsters:  3/10 (30%)\r\rName:  player\rHealth:  88\rArmor: 150 (Yellow)\r"
                                 "Shells:  25\rNails:  0\rRockets:  None\rCells:  12";
    for (const char* end : {"\r\n", "\n", "\r"}) {
        for (const char* tail : {"", " // #3", "\t", "  //"}) {
            // The line end is a control character, so it is printed by its number.
            SCOPED_TRACE(testing::Message() << "line end " << int(end[0]) << ", opening tail '" << tail << "'");
            // Each tail after "{" (nothing, a comment, a tab, or spaces then "//") still opens a
            // block, and each combination gives the same summary.
            EXPECT_EQ(summaryOf(support::typicalSave(SaveStyle{end, tail})), expected);
        }
    }
}

TEST(SavedGame, ReadEntBlockBoundaries) {
    // Spaces before "{" or text after it (other than a comment) do not open a block.
    EXPECT_EQ(blocksOf("x\n {\n\"a\" \"1\"\n}\n{x\n\"b\" \"2\"\n}\n"), (std::vector<std::string>{"", "", "", ""}));
    // Spaces around "}" do not close one; the block runs to the next exact "}".
    EXPECT_EQ(blocksOf("{\n\"a\" \"1\"\n} \n\"b\" \"2\"\n}\n{\n}\n", 3),
              (std::vector<std::string>{"\"a\" \"1\"} \"b\" \"2\"", "", ""}));
    // "{" as the last line, and a block the file ends in, give empty blocks.
    EXPECT_EQ(blocksOf("head\n{"), (std::vector<std::string>{"", "", "", ""}));
    // A CR LF after the last "{" still leaves nothing inside, so every block comes back empty.
    EXPECT_EQ(blocksOf("head\r\n{\r\n"), (std::vector<std::string>{"", "", "", ""}));
    // A block that the file ends inside, before any "}", gives "" rather than the partial text.
    EXPECT_EQ(blocksOf("{\n\"a\" \"1\"\n\"b\" \"2\""), (std::vector<std::string>{"", "", "", ""}));
    // "}" as the file's last line still ends the block.
    EXPECT_EQ(blocksOf("{\n\"a\" \"1\"\n}", 2), (std::vector<std::string>{"\"a\" \"1\"", ""}));
    // A CR LF split across the reader's pieces is one line end.
    const std::string longHeader(64 * 1024 - 1, 'h');
    // 65535 header bytes put the CR at byte 65536 and its LF just after.
    EXPECT_EQ(blocksOf(longHeader + "\r\n{\r\n\"a\" \"1\"\r\n}\r\n", 1), (std::vector<std::string>{"\"a\" \"1\""}));
    // Empty input gives empty blocks rather than an error.
    EXPECT_EQ(blocksOf("", 2), (std::vector<std::string>{"", ""}));
}

TEST(SavedGame, GetEntValueIsAPlainSubstringSearch) {
    // The first hit for a key is taken even inside another key. A value with no closing quote
    // gives "", as do a key with nothing after it and an empty quoted value.
    const std::string block = "\"frametime\" \"0.1\"\"time\" \"90\"\"name\" \"unclosed";
    EXPECT_EQ(GetEntValue(block, "time"), "0.1"); // inside "frametime" first
    EXPECT_EQ(GetEntValue(block, "\"time"), "90");
    EXPECT_EQ(GetEntValue(block, "name"), "");
    EXPECT_EQ(GetEntValue(block, "missing"), "");
    EXPECT_EQ(GetEntValue("\"key", "key"), "");
    EXPECT_EQ(GetEntValue("\"key\" \"\"", "key"), "");
}

TEST(SavedGame, TimeSecretsAndMonsters) {
    struct Case {
        std::string time, secrets, timeLine, secretsLine;
    };
    // Time rounds to whole seconds (90.4 is 1:30, 59.6 is 1:00) and shows minutes past 60 rather
    // than hours. A percentage appears only when the total is positive (2/3 gives 67%); otherwise
    // both counts print as stored, text included.
    const std::vector<Case> cases = {
        {"90.4", "\"total_secrets\" \"0\"\"found_secrets\" \"0\"", "Time:  1:30", "Found Secrets:  0/0"},
        {"59.6", "\"total_secrets\" \"3\"\"found_secrets\" \"1\"", "Time:  1:00", "Found Secrets:  1/3 (33%)"},
        {"3600", "\"total_secrets\" \"3\"\"found_secrets\" \"2\"", "Time:  60:00", "Found Secrets:  2/3 (67%)"},
        {"0", "\"found_secrets\" \"1\"", "Time:  0:00", "Found Secrets:  1/"},
        {"9.5", "\"total_secrets\" \"-2\"\"found_secrets\" \"x\"", "Time:  0:10", "Found Secrets:  x/-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const std::string s = SavedGameSummary(globalsBlock(c.time, c.secrets), "", "");
        EXPECT_EQ(line(s, 1), c.timeLine);
        EXPECT_EQ(line(s, 2), c.secretsLine);
        EXPECT_EQ(line(s, 3), "Killed Monsters:  /0");
    }
}

TEST(SavedGame, PlayerLines) {
    const std::string s = summaryWithPlayer({{"netname", "Ranger"}, {"health", "100"}, {"armorvalue", "150"},
                                             {"armortype", "0.6"}, {"ammo_shells", "0"}, {"ammo_nails", "abc"}});
    // Values print as stored, "0" and "abc" included; a missing ammo key gives "None".
    EXPECT_EQ(s.substr(s.find("\r\r") + 2), "Name:  Ranger\rHealth:  100\rArmor: 150 (Yellow)\rShells:  0\r"
                                            "Nails:  abc\rRockets:  None\rCells:  None");
    const std::vector<std::pair<std::string, std::string>> armour = {
        {"0.3", "Armor: 5 (Green)"}, {"0.30000001192092896", "Armor: 5 (Green)"}, {"0.8", "Armor: 5 (Red)"},
        {"0.5", "Armor:  None"},     {"", "Armor:  None"},                          {"red", "Armor:  None"}};
    for (const auto& [type, expected] : armour) {
        SCOPED_TRACE(type);
        SaveBlock player = {{"armorvalue", "5"}};
        if (!type.empty()) player.push_back({"armortype", type});
        EXPECT_EQ(line(summaryWithPlayer(player), 7), expected);
    }
    // No blocks at all but a time: every value empty, the summary still built.
    EXPECT_EQ(SavedGameSummary(globalsBlock("1"), "", ""),
              "Level:   - \rTime:  0:01\rFound Secrets:  /0\rKilled Monsters:  /0\r\rName:  \rHealth:  \r"
              "Armor:  None\rShells:  None\rNails:  None\rRockets:  None\rCells:  None");
}

TEST(SavedGame, FailuresAreReportedOnceWithTheContextAndGiveNothing) {
    support::TempDir dir;
    struct Case {
        std::string name, bytes;
        int number;
    };
    const std::string hundredMegabyteLine = "{\n\"time\" \"" + std::string(100 * 1024 * 1024, '1') + "\"\n}\n";
    // Unlike SavedGameSummary, which copies bad text, these fail with a number. There are no
    // blocks at all, a time that is text, a found count "x" with a positive total, killed monsters
    // missing with a total of 4, 1e300 seconds that overflows, and a 100 MB line inside a block
    // that is past the reader's line cap.
    const std::vector<Case> cases = {
        {"no_blocks.sav", "just a header\n", core::explorer::TypeMismatchErrorNumber},
        {"time_text.sav", "{\n\"time\" \"soon\"\n}\n", core::explorer::TypeMismatchErrorNumber},
        {"secrets_text.sav", "{\n\"time\" \"1\"\"total_secrets\" \"2\"\"found_secrets\" \"x\"\n}\n",
         core::explorer::TypeMismatchErrorNumber},
        {"monsters_empty.sav", "{\n\"time\" \"1\"\"total_monsters\" \"4\"\n}\n", core::explorer::TypeMismatchErrorNumber},
        {"huge_time.sav", "{\n\"time\" \"1e300\"\n}\n", core::ErrorNumber::Overflow},
        {"long_line.sav", hundredMegabyteLine, core::ErrorNumber::InputPastEndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::writeFile(dir.file(c.name), c.bytes);
        std::vector<std::pair<int, std::string>> reports;
        const std::string s = SavedGameInfo(dir.file(c.name), [&](const RunTimeError& e, const std::string& context) {
            reports.emplace_back(e.number(), context);
        });
        // After the failure the result is "", and the callback ran exactly once with the fixed
        // context.
        EXPECT_EQ(s, "");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.number);
        EXPECT_EQ(reports[0].second, "<Reading Saved Game Info>");
        // Removed so the next case starts from an empty directory.
        std::filesystem::remove(dir.file(c.name));
    }
    std::vector<int> numbers;
    SavedGameInfo(dir.file("vanished.sav"), [&](const RunTimeError& e, const std::string&) { numbers.push_back(e.number()); });
    // A missing file reports FileNotFound; a directory given as the file is reported too, with its
    // number unchecked.
    SavedGameInfo(dir.path(), [&](const RunTimeError& e, const std::string&) { numbers.push_back(e.number()); });
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers.at(0), core::ErrorNumber::FileNotFound);
}

TEST(SavedGame, HeaderWithoutLineEndsIsSkippedWithinBoundedMemory) {
    // 100 MB before the first block, no line end: read through, kept at most one line's cap.
    support::TempDir dir;
    support::writeFile(dir.file("flat.sav"), std::string(100 * 1024 * 1024, 'x') + "\n" + support::typicalSave());
    // Unlike the long line inside a block above, an over-long header line does not fail; an empty
    // callback is passed, so nothing is reported.
    const std::string s = SavedGameInfo(dir.file("flat.sav"), {});
    EXPECT_THAT(s, testing::StartsWith("Level:  e1m1 - the Slipgate Complex\rTime:  1:30"));
}

TEST(SavedGame, RealSavesFromEngines) {
    IGNITE_NEED_REALDATA();
    // Saves written by engines on Linux: LF line ends, comments between the blocks.
    struct Case {
        std::string file, first, time;
    };
    const std::vector<Case> cases = {
        {"engine-made/qs_start_s0.sav", "Level:  start - ", "Time:  0:10"},
        {"engine-made/dp_start_s0.sav", "Level:  start - ", "Time:  0:01"},
        {"engine-made/dpserver_start_s0.sav", "Level:  start - ", "Time:  0:01"},
        {"librequake/lq1/s0.sav", "Level:  voreskintest - ", "Time:  0:15"},
        {"librequake/lq1/autosave/start.sav", "Level:  start - ", "Time:  29:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = RealData + "/" + c.file;
        std::vector<std::string> reports;
        const std::string s =
            SavedGameInfo(path, [&](const RunTimeError& e, const std::string&) { reports.push_back(e.description()); });
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(line(s, 0), c.first);
        EXPECT_EQ(line(s, 1), c.time);
    }
    const std::string path = RealData + "/librequake/lq1/lq1.sav";
    // A complete real save must match every line.
    EXPECT_EQ(SavedGameInfo(path, {}),
              "Level:  lq_greenwood - Libre Hades\rTime:  1:38\rFound Secrets:  0/2 (0%)\rKilled Monsters:  0/69 (0%)\r\r"
              "Name:  player\rHealth:  100\rArmor: 137 (Yellow)\rShells:  100\rNails:  200\rRockets:  97\rCells:  100");
}

TEST(SavedGame, CliPrintsTheSummary) {
    support::TempDir dir;
    support::writeFile(dir.file("s1.sav"), support::typicalSave(SaveStyle{"\n", " // #1"}));
    support::CliResult r = support::runProgram(IGNITE_CLI, {"savegame", dir.file("s1.sav")});
    EXPECT_EQ(r.status, 0);
    // The CLI prints the same summary with each \r as \n and a final \n.
    EXPECT_EQ(r.out, "Level:  e1m1 - the Slipgate Complex\nTime:  1:30\nFound Secrets:  1/3 (33%)\n"
                     "Killed Monsters:  3/10 (30%)\n\nName:  player\nHealth:  88\nArmor: 150 (Yellow)\n"
                     "Shells:  25\nNails:  0\nRockets:  None\nCells:  12\n");
    EXPECT_EQ(r.err, "");

    support::writeFile(dir.file("bad.sav"), "{\n\"time\" \"later\"\n}\n");
    r = support::runProgram(IGNITE_CLI, {"savegame", dir.file("bad.sav")});
    // A bad save gives status 1, nothing on stdout and one stderr line.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, testing::StartsWith("ignite-cli: "));
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);

    r = support::runProgram(IGNITE_CLI, {"savegame", dir.file("missing.sav")});
    EXPECT_EQ(r.status, 1);
    r = support::runProgram(IGNITE_CLI, {"savegame"});
    // A missing file gives status 1, and a missing argument gives status 2.
    EXPECT_EQ(r.status, 2);
}
