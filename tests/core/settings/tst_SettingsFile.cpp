/*
 * Tests the settings file from text to disk: LoadSettingsData turns an IniDocument into
 * SettingsData and reports unreadable numbers through a callback with an error number and a
 * context, SettingsText writes SettingsData back as CRLF text, and WriteFileAtomically puts that
 * text on disk. The tests check the defaults for empty input, that a written file reads back
 * unchanged, how [Main] and QuakeSet values are parsed, that an overflow spoils only its own
 * field, that malformed input still saves a well-formed file, and the CLI's resave command, which
 * chains all three.
 */
#include "core/settings/SettingsFile.h"

#include "support/CliRunner.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>

using namespace core::settings;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// One report from the load callback, copied out so a test can inspect it after loading.
struct Reported {
    std::int32_t number;
    std::string description;
    std::string context;
};

// Loads with default ScreenMetrics; reports are kept only when a vector is given, otherwise the
// callback drops them.
SettingsData load(const std::string& text, std::vector<Reported>* reports = nullptr) {
    return LoadSettingsData(IniDocument::fromText(text), ScreenMetrics{},
                            [reports](const core::RunTimeError& e, const std::string& context) {
                                if (reports) reports->push_back({e.number(), e.description(), context});
                            });
}

// A settings file as the program writes it for one QuakeSet "Default" with every default.
std::string defaultFile(const std::string& quakeDir) {
    // Keys come in the order SettingsText writes them, each line ends in CRLF and a blank line
    // parts the sections; MainTop here is 2172, not the 2212 a load computes.
    return "[Main]\r\nQuakeSets=Default\r\nDefaultQuakeSet=Default\r\nSysTray=false\r\n"
           "TrayIconPath=**DEFAULT**\r\nTrayIconMouseOverText=Let's Play Quake!\r\nMinimizeOnStartup=false\r\n"
           "HelpingHead=true\r\nShowCommandLinePreview=true\r\nConfirmQuakeSetDelete=true\r\nNukeStyle=0\r\n"
           "RunAction=0\r\nBaseQuakeSet=\r\nLastFrame=0\r\nMainTop=2172\r\nMainLeft=3180\r\nHeadTop=10\r\n"
           "HeadLeft=10\r\nExplorerTop=20\r\nExplorerLeft=20\r\nExplorerHeight=5000\r\nExplorerWidth=7000\r\n"
           "\r\n[QuakeSet Default]\r\nQuakeDir=" +
           quakeDir +
           "\r\nQuakeApp=quake\r\nstdvid=0\r\nnosound=0\r\nnojoy=0\r\nnocdaudio=0\r\nnonet=0\r\nnoudp=0\r\n"
           "noipx=0\r\nnoserial=0\r\nwinmem=-1\r\nudpport=-1\r\nipxport=-1\r\nskill=-1\r\ndeathmatch=-1\r\n"
           "teamplay=-1\r\nfraglimit=-1\r\ntimelimit=-1\r\nMouseLook=0\r\nMemoryType=0\r\nServerType=0\r\n"
           "MaxPlayers=-1\r\nFileOption=0\r\nSavedGame=\r\nPlayDemo=\r\nRecordDemo=\r\nAdditionalArguments=\r\n"
           "AdditionalCommands=\r\nSelectedMap=\r\nSelectedPatch=\r\nConfigFiles=\r\nMissionPackSupport=0\r\n"
           "ServerName=0IgniteServer\r\nPlayerName=0IgniteUser\r\nSpecifyColors=false\r\nShirtColor=0\r\n"
           "PantsColor=0\r\nGLPlayerMip=-3\r\nGLWidth=640\r\nGLHeight=480\r\nGLBPP=-17\r\nGLShadows=0\r\n"
           "GLNoVis=0\r\nGLWaterAlpha=-1.4\r\nGLMirrorAlpha=-1.3\r\nGLWindowed=0\r\nGLPolyblend=0\r\n"
           "GLFlashblend=0\r\n";
}

} // namespace

TEST(SettingsFile, MissingFileGivesDefaultsAndTheFullDefaultFile) {
    // Empty text stands for a missing file: one QuakeSet named "Default" holding the default
    // record.
    SettingsData data = load("");
    ASSERT_EQ(data.quakeSets, core::StringList{"Default"});
    ASSERT_EQ(data.table.size(), 1u);
    EXPECT_EQ(data.table[0], DefaultQuakeSetRecord("Default"));
    EXPECT_EQ(data.table[0].QuakeDir, DefaultQuakeDir());
    // 1024 x 768 screen, 9000 x 7095 twips window: (11520 - 7095) / 2 = 2212.5 reads back as 2212.
    EXPECT_EQ(data.app.MainTop, 2212);
    // Centred across the width: (15360 - 9000) / 2 = 3180 twips.
    EXPECT_EQ(data.app.MainLeft, 3180);
    // Set to the file's 2172 so the whole text can be compared byte for byte.
    data.app.MainTop = 2172;
    EXPECT_EQ(SettingsText(data), defaultFile(DefaultQuakeDir()));
}

TEST(SettingsFile, WrittenFileReadsBackToTheSameData) {
    SettingsData data = load("");
    data.quakeSets = {"Default", "Deathmatch (2)"};
    QuakeSet dm = DefaultQuakeSetRecord("Deathmatch (2)");
    dm.QuakeDir = "/home/p/quake";
    // PlusOps are written in order as skill, deathmatch, teamplay, fraglimit and timelimit, as the
    // substring check below shows.
    dm.PlusOps = {2, 1, -1, 0.5, -21};
    dm.GLWaterAlpha = 0.3;
    // The CRLF in the commands is written as "&&" so the entry stays on one line, and it turns
    // back into CRLF when read.
    dm.AdditionalCommands = "bind x jump\r\nbind y fire";
    dm.AdditionalArguments = "+exec a=b";
    dm.ConfigFiles = "autoexec.cfg*ctf.cfg";
    dm.SpecifyColors = true;
    dm.ShirtColor = "13";
    data.table.push_back(dm);
    data.quakeLocations = {"/home/p/quake/quakespasm", "/usr/games/quake"};
    data.app.SysTray = true;
    data.app.RunAction = 2;
    data.app.BaseQuakeSet = "New, Blank QuakeSet";

    std::string text = SettingsText(data);
    // Locations are joined with "*" on a single line.
    EXPECT_THAT(text, HasSubstr("\r\nQuakeLocations=/home/p/quake/quakespasm*/usr/games/quake\r\nSysTray=true\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nskill=2\r\ndeathmatch=1\r\nteamplay=-1\r\nfraglimit=0.5\r\ntimelimit=-21\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nAdditionalCommands=bind x jump&&bind y fire\r\n"));

    SettingsData again = load(text);
    EXPECT_EQ(again.app, data.app);
    EXPECT_EQ(again.quakeSets, data.quakeSets);
    EXPECT_EQ(again.quakeLocations, data.quakeLocations);
    EXPECT_EQ(again.table, data.table);
    // Saving the reloaded data gives the same bytes again.
    EXPECT_EQ(SettingsText(again), text);
}

TEST(SettingsFile, MainValueReadingRules) {
    // The section is found although it is written "[MAIN]".
    SettingsData d = load("[MAIN]\nQuakeSets=a,,b\nQuakeLocations=   \nHelpingHead=False\nSysTray=True\n"
                          "ShowCommandLinePreview=yes\nConfirmQuakeSetDelete=true\nNukeStyle=1.5\nRunAction=x\n"
                          "LastFrame=12abc\nHeadTop=&H10\nHeadLeft=99999999999\nMainTop=-500\nMainLeft=16000\n");
    // Names are split at every comma, so ",," gives an empty name between "a" and "b".
    EXPECT_EQ(d.quakeSets, (core::StringList{"a", "", "b"}));
    EXPECT_TRUE(d.quakeLocations.empty());
    // Letter case counts for booleans: "False" leaves HelpingHead on, and "True" and "yes" both
    // read as false.
    EXPECT_TRUE(d.app.HelpingHead);
    EXPECT_FALSE(d.app.SysTray);
    EXPECT_FALSE(d.app.ShowCommandLinePreview);
    // 1.5 becomes 2, "12abc" reads as its leading 12, "&H10" reads as hexadecimal 16, and
    // 99999999999 leaves HeadLeft at its default of 10.
    EXPECT_EQ(d.app.NukeStyle, 2);
    EXPECT_EQ(d.app.RunAction, 0);
    EXPECT_EQ(d.app.LastFrame, 12);
    EXPECT_EQ(d.app.HeadTop, 16);
    EXPECT_EQ(d.app.HeadLeft, 10);
    EXPECT_EQ(d.app.MainTop, -500);
    EXPECT_EQ(d.app.MainLeft, 3180); // beyond the 15360-twip screen width less 20: centred again
    // Three names give three records, the empty one included.
    ASSERT_EQ(d.table.size(), 3u);
    EXPECT_EQ(d.table[1].Name, "");
    // The empty name is still written as a section header, "[QuakeSet ]".
    EXPECT_EQ(SettingsText(d).find("[QuakeSet ]\r\n") != std::string::npos, true);

    EXPECT_EQ(load("[Main]\nRunAction= 2 \n").app.RunAction, 2);
    EXPECT_EQ(load("[Main]\nRunAction=1.5\n").app.RunAction, 2);
    // 40000 is not taken, and RunAction stays at 0.
    EXPECT_EQ(load("[Main]\nRunAction=40000\n").app.RunAction, 0);
}

TEST(SettingsFile, QuakeSetFieldsAndTheirQuirks) {
    SettingsData d = load("[Main]\nQuakeSets=A\n[QuakeSet A]\nQuakeDir=/games/deathmatch\ndeathmatch=1\n"
                          "AdditionalCommands=bind x jump&&bind y fire\nSpecifyColors=True\nGLWidth=1023.5\n"
                          "GLHeight=-2.5\nskill=2.5\nSelectedMap=\n");
    const QuakeSet& a = d.table.at(0);
    EXPECT_EQ(a.PlusOps[1], 1) << "the key inside QuakeDir's value is not the key";
    EXPECT_EQ(a.AdditionalCommands, "bind x jump\r\nbind y fire");
    // "True" with a capital letter does not set the flag, just as in [Main].
    EXPECT_FALSE(a.SpecifyColors);
    // 1023.5 goes to 1024 and -2.5 to -2, while skill, a double, keeps 2.5.
    EXPECT_EQ(a.GLWidth, 1024);
    EXPECT_EQ(a.GLHeight, -2);
    EXPECT_EQ(a.PlusOps[0], 2.5);
    EXPECT_EQ(a.SelectedMap, "");
}

TEST(SettingsFile, OverflowIsReportedAndSpoilsOnlyItsField) {
    std::vector<Reported> reports;
    // MaxPlayers=40000 is the one value that does not fit; the keys before and after it are good.
    SettingsData d = load("[Main]\nQuakeSets=Big\n[QuakeSet Big]\nQuakeDir=/q\nnosound=1\nMouseLook=1\n"
                          "MaxPlayers=40000\nPlayerName=1Ranger\nGLWidth=800\n",
                          &reports);
    // There is one report, error number 6, which names the entry and gives the QuakeSet in its
    // context.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, 6);
    EXPECT_EQ(reports[0].context, "<Loading QuakeSet Big from INI File>");
    EXPECT_THAT(reports[0].description, HasSubstr("MaxPlayers=40000"));
    const QuakeSet& big = d.table.at(0);
    EXPECT_EQ(big.Name, "Big");
    EXPECT_EQ(big.QuakeDir, "/q");
    EXPECT_EQ(big.Options[1], 1);
    EXPECT_EQ(big.MouseLook, 1);
    // The spoilt field keeps its default of -1.
    EXPECT_EQ(big.MaxPlayers, -1);
    EXPECT_EQ(big.PlayerName, "1Ranger") << "fields after the overflow are still read";
    EXPECT_EQ(big.GLWidth, 800);

    reports.clear();
    // A double beyond range, 1e999, is reported the same way.
    load("[Main]\nQuakeSets=Huge\n[QuakeSet Huge]\nskill=1e999\n", &reports);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].context, "<Loading QuakeSet Huge from INI File>");
}

TEST(SettingsFile, BadInputLoadsAndSavesWellFormed) {
    // A fixed seed makes the garbage the same on every run.
    std::mt19937 rng(7);
    std::string garbage(1 << 16, '\0');
    for (char& c : garbage) c = static_cast<char>(rng());
    std::string huge(20 << 20, 'x');
    // Every 97th byte cycles through a line break, "=" and "[": i = 0, 97 and 194 give i % 3 of 0,
    // 1 and 2.
    for (std::size_t i = 0; i < huge.size(); i += 97) huge[i] = (i % 3 == 0) ? '\n' : (i % 3 == 1 ? '=' : '[');
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"binary garbage", garbage},
        {"20 MB", "[Main]\nQuakeSets=A\n" + huge},
        {"lines without equals", "[Main]\nQuakeSets\nDefaultQuakeSet\n[QuakeSet Default]\nQuakeDir\n"},
        {"NUL bytes", "[Main]\nQuakeSets=A\0B,C\n[QuakeSet A]\nQuakeApp=q\0uake\n"s},
        {"huge numbers", "[Main]\nLastFrame=99999999999\n[QuakeSet Default]\nGLWidth=99999999999\n"},
        {"CR only", "[Main]\rQuakeSets=A,B\r[QuakeSet B]\rQuakeApp=glquake\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsData d = load(c.text);
        // Whatever the input, there is one record for each name.
        ASSERT_EQ(d.table.size(), d.quakeSets.size());
        std::string saved = SettingsText(d);
        SettingsData again = load(saved);
        EXPECT_EQ(again.quakeSets, d.quakeSets);
        EXPECT_EQ(again.table.size(), d.table.size());
        // No NUL reaches the written file.
        EXPECT_EQ(saved.find('\0'), std::string::npos);
    }
    // A NUL ends the value, so "A", a NUL, then "B,C" yields the single name "A".
    EXPECT_EQ(load("[Main]\nQuakeSets=A\0B,C\n"s).quakeSets, core::StringList{"A"});
    // Lone CRs end lines, so the second name's section is still found.
    EXPECT_EQ(load("[Main]\rQuakeSets=A,B\r[QuakeSet B]\rQuakeApp=glquake\r").table.at(1).QuakeApp, "glquake");
}

TEST(SettingsFile, AtomicWriteReplacesOrLeavesTheOldFile) {
    support::TempDir dir;
    std::string path = dir.file("Ignite.ini");
    support::writeFile(path, "old");
    // Permission bits set before the write must survive it.
    chmod(path.c_str(), 0640);
    WriteFileAtomically(path, "new\r\n");
    EXPECT_EQ(support::readFile(path), "new\r\n");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    try {
        WriteFileAtomically(dir.file("no-such-dir/Ignite.ini"), "x");
        FAIL() << "no error";
    } catch (const core::RunTimeError& e) {
        // A missing directory gives error 53, and the description holds the path.
        EXPECT_EQ(e.number(), 53);
        EXPECT_THAT(e.description(), HasSubstr("no-such-dir/Ignite.ini"));
    }
    // A directory in the way: the rename fails and nothing is left behind.
    support::writeFile(dir.file("sub/keep"), "k");
    // Writing onto a directory throws and leaves both that directory's contents and the earlier
    // file as they were.
    EXPECT_THROW(WriteFileAtomically(dir.file("sub"), "x"), core::RunTimeError);
    EXPECT_EQ(support::readFile(dir.file("sub/keep")), "k");
    EXPECT_EQ(support::readFile(path), "new\r\n");
}

TEST(SettingsFile, CliResaveWritesTheSettingsFileBytes) {
    support::TempDir dir;
    std::string in = dir.file("in.ini");
    // The input has a lowercase "[main]", an overflowing GLWidth in "a", and a section "Orphan"
    // that the list does not name.
    support::writeFile(in, "[main]\nQuakeSets=B,a\nMainTop=100\nMainLeft=200\n[QuakeSet a]\nQuakeDir=/g\n"
                           "GLWidth=70000\n[QuakeSet Orphan]\nQuakeDir=/x\n");
    support::CliResult r = support::runProgram(IGNITE_CLI, {"resave", in, dir.file("out.ini")});
    // An overflow is reported, not fatal: the exit status is 0.
    EXPECT_EQ(r.status, 0) << r.err;
    // The report goes to standard error with its number and context.
    EXPECT_THAT(r.err, HasSubstr("Number 6"));
    EXPECT_THAT(r.err, HasSubstr("<Loading QuakeSet a from INI File>"));
    std::string out = support::readFile(dir.file("out.ini"));
    SettingsData expected = load(support::readFile(in));
    // The CLI writes exactly what SettingsText gives for the same input loaded in process.
    EXPECT_EQ(out, SettingsText(expected));
    EXPECT_THAT(out, HasSubstr("\r\nMainTop=100\r\nMainLeft=200\r\n"));
    // A section not named in QuakeSets is not written back.
    EXPECT_EQ(out.find("Orphan"), std::string::npos);
    // The input file is left as it was.
    EXPECT_EQ(support::readFile(in).substr(0, 6), "[main]");

    // Without an output path resave exits with 2; a failed write exits with 1 and an "ignite-cli:
    // " message.
    EXPECT_EQ(support::runProgram(IGNITE_CLI, {"resave", in}).status, 2);
    support::CliResult bad = support::runProgram(IGNITE_CLI, {"resave", in, dir.file("none/out.ini")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.err, HasSubstr("ignite-cli: "));
}
