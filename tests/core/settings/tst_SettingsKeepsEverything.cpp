// The settings file never loses a QuakeSet or a setting: keys found whole, sections of
// any length, names that come back, line breaks kept out of values, unreadable paths,
// an empty QuakeSet list, bad numbers, symbolic links and unreachable window positions.
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsRules.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace core::settings;
using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// One load-callback report, kept so the test can check its number, text and context.
struct Reported {
    std::int32_t number;
    std::string description;
    std::string context;
};

// Loads text with default ScreenMetrics; reports are collected only when a vector is passed.
SettingsData load(const std::string& text, std::vector<Reported>* reports = nullptr) {
    return LoadSettingsData(IniDocument::fromText(text), ScreenMetrics{},
                            [reports](const core::RunTimeError& e, const std::string& context) {
                                if (reports) reports->push_back({e.number(), e.description(), context});
                            });
}

// Reads from a path with an empty callback, so a test sees only the data that comes out.
SettingsData loadFile(const std::string& path) { return LoadSettingsData(IniDocument::fromFile(path), ScreenMetrics{}, {}); }

// What the program holds after a save and a fresh start: the file written, read again.
SettingsData restart(const SettingsData& data) { return load(SettingsText(data)); }

// Plain truths, not EXPECT_EQ: a failing table of thousands would print every byte.
void expectSame(const SettingsData& a, const SettingsData& b) {
    EXPECT_TRUE(a.app == b.app);
    // On a mismatch only the two list sizes are printed.
    EXPECT_TRUE(a.quakeSets == b.quakeSets) << a.quakeSets.size() << " names against " << b.quakeSets.size();
    EXPECT_TRUE(a.quakeLocations == b.quakeLocations);
    EXPECT_TRUE(a.table == b.table);
}

// Every [Main] value away from its default, so a key that reverts shows.
AppSettings unusualMain() {
    // DefaultQuakeSet and BaseQuakeSet name sets ("Set 7", "Set 3") that manyQuakeSets creates
    // when given at least eight.
    AppSettings a;
    a.DefaultQuakeSet = "Set 7";
    a.SysTray = true;
    a.TrayIconPath = "/home/p/icons/q.png";
    a.TrayIconMouseOverText = "Frag on";
    a.MinimizeOnStartup = true;
    a.ShowCommandLinePreview = false;
    a.HelpingHead = false;
    a.ConfirmQuakeSetDelete = false;
    a.NukeStyle = 1;
    a.RunAction = 2;
    a.BaseQuakeSet = "Set 3";
    a.LastFrame = 6;
    a.MainTop = 300;
    a.MainLeft = 450;
    a.HeadTop = 1200;
    a.HeadLeft = 2400;
    a.ExplorerTop = 30;
    a.ExplorerLeft = 40;
    a.ExplorerHeight = 6000;
    a.ExplorerWidth = 8000;
    return a;
}

// Builds records named "Set 0" to "Set count-1", each with its own GLWidth from i % 2000, so a
// record read into the wrong slot or losing a key shows in the comparison.
SettingsData manyQuakeSets(int count) {
    SettingsData data;
    data.app = unusualMain();
    data.quakeLocations = {"/home/p/quake/quakespasm"};
    for (int i = 0; i < count; ++i) {
        QuakeSet q = DefaultQuakeSetRecord("Set " + std::to_string(i));
        q.QuakeDir = "/home/p/quake";
        q.GLWidth = static_cast<std::int16_t>(i % 2000);
        data.quakeSets.push_back(q.Name);
        data.table.push_back(q);
    }
    return data;
}

} // namespace

// A key is the text before an entry's first "=", whole and in its letter case.
TEST(SettingsKeepsEverything, KeysAreMatchedWhole) {
    // Each case pairs an input text with a check on what was read from it.
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const SettingsData&)> check;
    } cases[] = {
        {"a game directory holding a key's name",
         "[Main]\nQuakeSets=A\n[QuakeSet A]\nQuakeDir=/games/deathmatch/quake\ndeathmatch=3\n",
         [](const SettingsData& d) {
             // The key's name appears inside QuakeDir's value, but only the deathmatch entry sets
             // PlusOps[1].
             EXPECT_EQ(d.table.at(0).PlusOps[1], 3);
             EXPECT_EQ(d.table.at(0).QuakeDir, "/games/deathmatch/quake");
         }},
        {"a QuakeSet named after a [Main] key", "[Main]\nQuakeSets=RunAction\nDefaultQuakeSet=RunAction\nRunAction=2\n",
         [](const SettingsData& d) {
             EXPECT_EQ(d.app.RunAction, 2);
             EXPECT_EQ(d.quakeSets, core::StringList{"RunAction"});
         }},
        {"a longer key above the list", "[Main]\nDefaultQuakeSet=MyQuakeSets\nQuakeSets=MyQuakeSets,Other\n",
         [](const SettingsData& d) {
             EXPECT_EQ(d.quakeSets, (core::StringList{"MyQuakeSets", "Other"}));
             EXPECT_EQ(d.app.DefaultQuakeSet, "MyQuakeSets");
         }},
        {"a stray key ending in a key's name", "[Main]\nQuakeSets=A\n[QuakeSet A]\nxwinmem=1\nwinmem=16\n",
         [](const SettingsData& d) { EXPECT_EQ(d.table.at(0).OpsX[0], 16); }},
        {"spaces and tabs around the key", "[Main]\nQuakeSets=A\n[QuakeSet A]\n \twinmem \t= 16\n",
         [](const SettingsData& d) { EXPECT_EQ(d.table.at(0).OpsX[0], 16); }},
        {"the key's letter case as written", "[Main]\nQuakeSets=A\nrunaction=2\n[QuakeSet A]\nWINMEM=16\n",
         [](const SettingsData& d) {
             EXPECT_EQ(d.app.RunAction, 0);
             EXPECT_EQ(d.table.at(0).OpsX[0], -1);
         }},
        {"the first of two entries", "[Main]\nQuakeSets=A\n[QuakeSet A]\nGLWidth=800\nGLWidth=1024\n",
         [](const SettingsData& d) { EXPECT_EQ(d.table.at(0).GLWidth, 800); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsData d = load(c.text);
        c.check(d);
        // Each case must also come back unchanged after a save and a reload.
        expectSame(restart(d), d);
    }
}

// Sections are read whole: 5,000 QuakeSets keep every name and every [Main] key after the list.
TEST(SettingsKeepsEverything, FiveThousandQuakeSetsComeBackWhole) {
    const SettingsData data = manyQuakeSets(5000);
    const std::string text = SettingsText(data);
    // "Set 0" to "Set 4999" take 5 to 8 characters each, 38,890 in all, and with 4,999 commas the
    // list alone is 43,889 bytes.
    ASSERT_GT(text.find("\r\nDefaultQuakeSet="), 32767u) << "the list alone must outgrow a 32K section";
    const SettingsData again = load(text);
    EXPECT_EQ(again.quakeSets.size(), 5000u);
    // The last name shows that the list was not cut.
    EXPECT_EQ(again.quakeSets.back(), "Set 4999");
    expectSame(again, data);
    // Compared with == so that a mismatch does not print the whole text.
    EXPECT_TRUE(SettingsText(again) == text);
}

// Names that can be stored come back; names that cannot are refused with a message.
TEST(SettingsKeepsEverything, QuakeSetNamesComeBackOrAreRefused) {
    // Allowed names include "]", "=", ";", "#", quotes, two spaces and UTF-8 bytes; refused are
    // the empty name, commas, a leading or trailing space, "[" and control bytes from tab and line
    // breaks to BEL (0x07) and DEL (0x7f).
    struct Case {
        std::string name;
        const char* refusal; // "" when the name is allowed
    } cases[] = {
        {"Team]X", ""},
        {"Team]", ""},
        {"Deathmatch (2)", ""},
        {"two  spaces inside", ""},
        {"=;#\"quoted\"", ""},
        {"\xc3\x84rger", ""},
        {"", "QuakeSet must have a name!"},
        {"Red,Blue", "A QuakeSet may not contain a comma in its name."},
        {" Alpha", "A QuakeSet name may not begin or end with a space."},
        {"trailing ", "A QuakeSet name may not begin or end with a space."},
        {"\tAlpha", "A QuakeSet may not contain a tab, a line break or any other control character in its name."},
        {"a\tb", "A QuakeSet may not contain a tab, a line break or any other control character in its name."},
        {"Line1\nLine2", "A QuakeSet may not contain a tab, a line break or any other control character in its name."},
        {"bell\x07", "A QuakeSet may not contain a tab, a line break or any other control character in its name."},
        {"del\x7f", "A QuakeSet may not contain a tab, a line break or any other control character in its name."},
        {"Team[X", "A QuakeSet may not contain a [ in its name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        EXPECT_EQ(QuakeSetNameRefusal(c.name), c.refusal);
        // Refused names end here; allowed ones are stored in a full record, made the default set,
        // and must survive a restart.
        if (*c.refusal != '\0') continue;
        SettingsData data = load("");
        QuakeSet q = DefaultQuakeSetRecord(c.name);
        q.QuakeDir = "/games/q";
        q.GLWidth = 1024;
        q.PlayerName = "1Ranger";
        data.quakeSets.push_back(c.name);
        data.table.push_back(q);
        data.app.DefaultQuakeSet = c.name;
        expectSame(restart(data), data);
    }
}

// A line break that reaches a value is written as a space, so no entry is split.
TEST(SettingsKeepsEverything, LineBreaksNeverSplitAnEntry) {
    struct Case {
        const char* name;
        std::function<void(SettingsData&)> edit;
        std::function<void(const SettingsData&)> check;
    } cases[] = {
        {"QuakeSet name",
         [](SettingsData& d) {
             // For a name with an LF in it, the list and the table both come back as "Line1
             // Line2", and the later records keep their places, shown by Fine's GLWidth of 800.
             d.quakeSets = {"Line1\nLine2", "Over", "Fine"};
             d.table = {DefaultQuakeSetRecord("Line1\nLine2"), DefaultQuakeSetRecord("Over"),
                        DefaultQuakeSetRecord("Fine")};
             d.table[2].GLWidth = 800;
         },
         [](const SettingsData& d) {
             EXPECT_EQ(d.quakeSets, (core::StringList{"Line1 Line2", "Over", "Fine"}));
             EXPECT_EQ(d.table.at(0).Name, "Line1 Line2");
             EXPECT_EQ(d.table.at(2).GLWidth, 800);
         }},
        {"player name", [](SettingsData& d) { d.table[0].PlayerName = "1Me\r\nbind x quit"; },
         [](const SettingsData& d) { EXPECT_EQ(d.table.at(0).PlayerName, "1Me bind x quit"); }},
        {"lone CR in a path", [](SettingsData& d) { d.table[0].QuakeDir = "/a\rb"; },
         [](const SettingsData& d) { EXPECT_EQ(d.table.at(0).QuakeDir, "/a b"); }},
        {"tray text", [](SettingsData& d) { d.app.TrayIconMouseOverText = "Let's\nPlay"; },
         [](const SettingsData& d) { EXPECT_EQ(d.app.TrayIconMouseOverText, "Let's Play"); }},
        {"additional commands keep their line encoding",
         [](SettingsData& d) { d.table[0].AdditionalCommands = "bind x jump\r\nbind y fire\nbind z use"; },
         [](const SettingsData& d) {
             // Mixed CRLF and lone LF in the commands all come back as CRLF, so these breaks
             // survive instead of becoming spaces.
             EXPECT_EQ(d.table.at(0).AdditionalCommands, "bind x jump\r\nbind y fire\r\nbind z use");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsData data = load("");
        c.edit(data);
        const std::string text = SettingsText(data);
        const SettingsData again = load(text);
        c.check(again);
        EXPECT_EQ(again.quakeSets.size(), data.quakeSets.size());
        EXPECT_EQ(SettingsText(again), text) << "the file written reads back to itself";
    }
    // Each CRLF, lone CR or lone LF becomes one space, so the two LFs between d and e give two
    // spaces.
    EXPECT_EQ(SingleLineText("a\r\nb\rc\nd\n\ne"), "a b c d  e");
    // A tab is not a line break.
    EXPECT_FALSE(HasLineBreak("no break\there"));
}

// Any settings path that cannot be read as a file starts with defaults; saving onto a
// directory fails and leaves it alone.
TEST(SettingsKeepsEverything, UnreadablePathsStartWithDefaults) {
    support::TempDir dir;
    // A directory with a file inside, which shows that no save touches it.
    support::writeFile(dir.file("dir/keep"), "k");
    // Links to the directory and to a name that does not exist, plus a FIFO, give paths that exist
    // but are not readable files.
    ASSERT_EQ(symlink(dir.file("dir").c_str(), dir.file("link-to-dir").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("gone").c_str(), dir.file("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const SettingsData defaults = load("");
    for (const char* name : {"dir", "link-to-dir", "dangling", "fifo", "missing"}) {
        SCOPED_TRACE(name);
        SettingsData d;
        // Loading must not throw and must give the same data as empty text.
        ASSERT_NO_THROW(d = loadFile(dir.file(name)));
        expectSame(d, defaults);
    }
    // /dev/null reads as empty, so it too gives the defaults.
    expectSame(loadFile("/dev/null"), defaults);
    for (const char* name : {"dir", "link-to-dir"}) {
        SCOPED_TRACE(name);
        try {
            // A save onto a directory, directly or through a link, must throw and name the path.
            WriteFileAtomically(dir.file(name), SettingsText(defaults));
            ADD_FAILURE() << "no error";
        } catch (const core::RunTimeError& e) {
            EXPECT_THAT(e.description(), HasSubstr(name));
        }
        // The directory's contents are untouched after each failed save.
        EXPECT_EQ(support::readFile(dir.file("dir/keep")), "k");
    }
}

// "QuakeSets=" with nothing in it starts with the default QuakeSet, as a first start does.
TEST(SettingsKeepsEverything, AnEmptyQuakeSetListStartsWithTheDefault) {
    // The cases are an empty list, a list of only spaces, and an empty list whose "[QuakeSet
    // Default]" section is still present and has its GLWidth of 800 read.
    struct Case {
        const char* name;
        std::string text;
        std::int16_t glWidth;
    } cases[] = {
        {"empty", "[Main]\nQuakeSets=\nRunAction=1\n", 640},
        {"only spaces", "[Main]\nQuakeSets=   \nRunAction=1\n", 640},
        {"its section kept", "[Main]\nQuakeSets=\nRunAction=1\n[QuakeSet Default]\nGLWidth=800\n", 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsData d = load(c.text);
        // The empty list is replaced by the single name "Default".
        ASSERT_EQ(d.quakeSets, core::StringList{"Default"});
        ASSERT_EQ(d.table.size(), 1u);
        EXPECT_EQ(d.table[0].Name, "Default");
        EXPECT_EQ(d.table[0].GLWidth, c.glWidth);
        // The rest of [Main] is read as usual.
        EXPECT_EQ(d.app.RunAction, 1);
        expectSame(restart(d), d);
    }
}

// A number that does not fit spoils its own field only, and is reported with the QuakeSet's context.
TEST(SettingsKeepsEverything, OneBadNumberSpoilsOneField) {
    struct Case {
        const char* name;
        std::string keys;
        std::function<void(const QuakeSet&)> check;
        // Text that the single report's description must contain.
        const char* named;
    } cases[] = {
        {"GL width", "GLWidth=99999\nGLHeight=800\nGLBPP=32\n",
         [](const QuakeSet& q) {
             // GLWidth=99999 goes back to 640, and the keys after it are still read.
             EXPECT_EQ(q.GLWidth, 640);
             EXPECT_EQ(q.GLHeight, 800);
             EXPECT_EQ(q.GLBPP, 32);
         },
         "GLWidth=99999"},
        {"first field", "stdvid=70000\nnosound=1\nQuakeApp=glquake\n",
         [](const QuakeSet& q) {
             // stdvid=70000 leaves Options[0] at its default of 0.
             EXPECT_EQ(q.Options[0], 0);
             EXPECT_EQ(q.Options[1], 1);
             EXPECT_EQ(q.QuakeApp, "glquake");
         },
         "stdvid=70000"},
        {"a double beyond range", "skill=1e999\ndeathmatch=2\nGLWaterAlpha=0.5\n",
         [](const QuakeSet& q) {
             // skill=1e999 leaves PlusOps[0] at -1.
             EXPECT_EQ(q.PlusOps[0], -1);
             EXPECT_EQ(q.PlusOps[1], 2);
             EXPECT_EQ(q.GLWaterAlpha, 0.5);
         },
         "skill=1e999"},
        {"two bad fields, one report", "winmem=-40000\nGLHeight=40000\nGLWidth=800\n",
         [](const QuakeSet& q) {
             // Two bad fields give one report naming both, in the order given in named.
             EXPECT_EQ(q.OpsX[0], -1);
             EXPECT_EQ(q.GLHeight, 480);
             EXPECT_EQ(q.GLWidth, 800);
         },
         "winmem=-40000, GLHeight=40000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Reported> reports;
        // A good QuakeSet before the spoilt one checks that the damage stays inside its own
        // record.
        SettingsData d = load("[Main]\nQuakeSets=Good,Hand Edited\n[QuakeSet Good]\nGLWidth=1024\n"
                              "[QuakeSet Hand Edited]\nQuakeDir=/q\n" + c.keys + "PlayerName=1Ranger\n",
                              &reports);
        // There is exactly one report per load, with number 6 and the spoilt QuakeSet's name in
        // the context.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].number, 6);
        EXPECT_EQ(reports[0].context, "<Loading QuakeSet Hand Edited from INI File>");
        EXPECT_THAT(reports[0].description, HasSubstr(c.named));
        const QuakeSet& q = d.table.at(1);
        EXPECT_EQ(q.Name, "Hand Edited");
        EXPECT_EQ(q.QuakeDir, "/q");
        // PlayerName comes after the bad keys, so reading goes on past them.
        EXPECT_EQ(q.PlayerName, "1Ranger");
        c.check(q);
        EXPECT_EQ(d.table.at(0).GLWidth, 1024);
    }
}

TEST(SettingsKeepsEverything, GameDirectoriesAreComparedExactly) {
    // Game directories compare as exact strings: letter case and a trailing "/" both make them
    // differ.
    EXPECT_TRUE(SameGameDirectory("/games/quake", "/games/quake"));
    EXPECT_FALSE(SameGameDirectory("/games/GAME", "/games/game"));
    EXPECT_FALSE(SameGameDirectory("/games/quake", "/games/quake/"));
}

// A symbolic link stays a link: the save replaces the file it points to.
TEST(SettingsKeepsEverything, SavingThroughASymbolicLinkKeepsTheLink) {
    // A leading "@" marks a target to be prefixed with the temp directory's path, which gives an
    // absolute link; other targets are relative to the link's directory.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link -> what it points to
        const char* target;
    } cases[] = {
        {"absolute link", {{"Ignite.ini", "@/dotfiles/Ignite.ini"}}, "dotfiles/Ignite.ini"},
        {"relative link", {{"Ignite.ini", "dotfiles/Ignite.ini"}}, "dotfiles/Ignite.ini"},
        {"link to a link", {{"Ignite.ini", "hop.ini"}, {"hop.ini", "dotfiles/Ignite.ini"}}, "dotfiles/Ignite.ini"},
        {"link to a file not made yet", {{"Ignite.ini", "dotfiles/new.ini"}}, "dotfiles/new.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        support::writeFile(dir.file("dotfiles/Ignite.ini"), "old\r\n");
        // Mode 0600 on the existing file, to check that the save keeps it.
        chmod(dir.file("dotfiles/Ignite.ini").c_str(), 0600);
        for (const auto& [link, to] : c.links) {
            const std::string where = to.front() == '@' ? dir.path() + to.substr(1) : to;
            ASSERT_EQ(symlink(where.c_str(), dir.file(link).c_str()), 0);
        }
        // In every case the save goes through the top link, Ignite.ini.
        WriteFileAtomically(dir.file("Ignite.ini"), "new\r\n");
        for (const auto& [link, to] : c.links) {
            struct stat st {};
            ASSERT_EQ(lstat(dir.file(link).c_str(), &st), 0);
            // lstat shows that each link in the chain is still a link and was not replaced by a
            // regular file.
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
        }
        // The new text lands in the file at the end of the chain, which is created when it did not
        // exist.
        EXPECT_EQ(support::readFile(dir.file(c.target)), "new\r\n");
        EXPECT_EQ(support::readFile(dir.file("Ignite.ini")), "new\r\n");
        struct stat st {};
        ASSERT_EQ(stat(dir.file(c.target).c_str(), &st), 0);
        // Only the file that existed before has a mode to keep; new.ini is made by the save.
        if (std::string(c.target) == "dotfiles/Ignite.ini") {
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
    }
}

// A saved position that puts the title bar on no screen goes onto the nearest screen.
TEST(SettingsKeepsEverything, WindowsComeBackWithinReach) {
    // Rectangles here read as left, top, width, height, so the second screen spans x 1024 to 2944.
    const std::vector<PixelRect> oneScreen = {{0, 0, 1024, 740}};
    const std::vector<PixelRect> twoScreens = {{0, 0, 1024, 740}, {1024, 0, 1920, 1050}};
    struct Case {
        const char* name;
        PixelRect frame;
        std::vector<PixelRect> areas;
        // Worked cases: a frame 470 high pushed below the 740-high screen ends at y 740 - 470 =
        // 270; one 600 wide to the right of both screens ends at x 2944 - 600 = 2344; one too far
        // left or above moves to 0; and with no screens the position is kept.
        PixelPoint expected;
    } cases[] = {
        {"on screen stays", {100, 50, 600, 470}, oneScreen, {100, 50}},
        {"partly off the left edge stays", {-400, 50, 600, 470}, oneScreen, {-400, 50}},
        {"title bar half above the top stays", {100, -10, 600, 470}, oneScreen, {100, -10}},
        {"far to the left", {-700, 100, 600, 470}, oneScreen, {0, 100}},
        {"above the top", {100, -600, 600, 470}, oneScreen, {100, 0}},
        {"below the bottom", {100, 900, 600, 470}, oneScreen, {100, 270}},
        {"only the bottom edge showing", {100, -450, 600, 470}, oneScreen, {100, 0}},
        {"right of a screen that is gone", {3000, 100, 600, 470}, twoScreens, {2344, 100}},
        {"on the second screen stays", {2000, 500, 600, 470}, twoScreens, {2000, 500}},
        {"larger than the screen", {-2000, -2000, 1200, 900}, oneScreen, {0, 0}},
        {"no screens known", {-7000, 0, 600, 470}, {}, {-7000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReachableWindowPosition(c.frame, 24, c.areas), c.expected);
    }
}
