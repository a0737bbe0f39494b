/*
 * Tests the game-data helpers behind the file pickers. They cover where a patch's files live, the
 * config and saved-game lists, and demo names gathered from pak archives and loose files. Also
 * covered are the demo picker, which merges base and patch demos, list editing, saved-game naming,
 * byte-exact copying and length queries. The last two tests cover the launch FileOptions helpers,
 * which map an option index to enabled boxes and prefilled text.
 */
#include "core/app/RunTimeError.h"
#include "core/gamedata/PatchFiles.h"
#include "core/launch/FileOptions.h"

#include "support/GameTree.h"
#include "support/PakWriter.h"
#include "support/TempDir.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using core::gamedata::NameList;
using support::GameTree;
using testing::ElementsAre;
using testing::IsEmpty;

namespace fs = std::filesystem;

TEST(PatchFiles, FileDirectoryIsThePatchOrId1) {
    // An empty patch name means the base game, so the file directory falls back to id1 under the
    // game directory.
    EXPECT_EQ(core::gamedata::FileDirectory("/games/quake", ""), "/games/quake/id1");
    EXPECT_EQ(core::gamedata::FileDirectory("/games/quake", "CTF"), "/games/quake/CTF");
    EXPECT_EQ(core::gamedata::FileDirectoryPatch(""), "id1");
}

// Configs are .cfg or .rc in any case, and the dir.cfg directory is left out. Saved games lose
// their .sav extension. Both keep each name's own case while sorting ignoring case, so "S1"
// follows "s0".
TEST(PatchFiles, ConfigAndSavedGameListsSortIgnoringCaseAndKeepTheNames) {
    GameTree game;
    game.add("mod/Zeta.cfg").add("mod/autoexec.CFG").add("mod/binds.rc").add("mod/readme.txt").add("mod/S1.sav")
        .add("mod/s0.SAV").add("mod/quicksave.sav").addDir("mod/dir.cfg");
    const std::string dir = game.file("mod");

    const NameList configs = core::gamedata::ConfigFileList(dir, "mod");
    EXPECT_EQ(configs.Caption, "mod Config Files");
    EXPECT_THAT(configs.Names, ElementsAre("autoexec.CFG", "binds.rc", "Zeta.cfg"));

    const NameList games = core::gamedata::SavedGameList(dir, "mod");
    EXPECT_EQ(games.Caption, "mod Saved Games");
    EXPECT_THAT(games.Names, ElementsAre("quicksave", "s0", "S1"));

    // A file directory that does not exist is an empty one: the pickers beep.
    EXPECT_THAT(core::gamedata::ConfigFileList(game.file("gone"), "gone").Names, IsEmpty());
    EXPECT_THAT(core::gamedata::SavedGameList(game.file("gone"), "gone").Names, IsEmpty());
}

// PAK0.PAK is read before pak1.pak because listing order ignores case. Inside an archive only a
// lowercase ".dem" matches, so intro.DEM is skipped, and demos/zdemo.dem loses its path. Loose
// files match ignoring case, so Demo3.DEM counts. notapak.pak, holding plain text, adds nothing
// and raises no error.
TEST(PatchFiles, DemoNamesComeFromArchivesFirstThenLooseFiles) {
    GameTree game;
    game.addPak("mod/pak1.pak", {{"demos/zdemo.dem", "z"}, {"maps/e1m1.bsp", "m"}, {"demo1.dem", "d"}})
        .addPak("mod/PAK0.PAK", {{"intro.dem", "i"}, {"intro.DEM", "case counts inside an archive"}})
        .add("mod/notapak.pak", "just text")
        .add("mod/demo1.dem", "loose")
        .add("mod/Demo3.DEM", "upper case on disk")
        .add("mod/demo.txt");
    const NameList demos = core::gamedata::GetDemoNames(game.file("mod"));
    EXPECT_EQ(demos.Caption, "");
    // Archives in listing order (case ignored), entries in directory order; no de-duplication.
    EXPECT_THAT(demos.Names, ElementsAre("intro", "zdemo", "demo1", "demo1", "Demo3"));

    // An empty or missing directory is told apart from a found list by DemosNotFoundMarker in the
    // caption, not by the names alone.
    game.addDir("empty");
    for (const char* dir : {"empty", "missing"}) {
        SCOPED_TRACE(dir);
        const NameList none = core::gamedata::GetDemoNames(game.file(dir));
        EXPECT_EQ(none.Caption, core::gamedata::DemosNotFoundMarker);
        EXPECT_THAT(none.Names, IsEmpty());
    }
}

TEST(PatchFiles, ABrokenArchiveFailsTheDemoList) {
    GameTree game;
    // The header puts the directory past the end of the file.
    game.add("mod/pak0.pak", support::pakHeader(1000, 64));
    // Unlike the plain-text notapak.pak above, an archive with a header whose directory can't be
    // read aborts the whole list with InputPastEndOfFile.
    try {
        core::gamedata::GetDemoNames(game.file("mod"));
        ADD_FAILURE() << "a broken archive gave a list";
    } catch (const core::RunTimeError& e) {
        EXPECT_EQ(e.number(), core::ErrorNumber::InputPastEndOfFile);
    }
}

// DemoPickerList takes the game root and the current patch. "ID1" stands for no patch and shows
// only base demos. The result is nullopt when nothing would be shown. Otherwise base demos come
// first, then patch demos whose names (ignoring case) are not already listed. The caption uses the
// patch name as given, even when only base demos exist.
TEST(PatchFiles, DemoPicker) {
    struct Case {
        const char* name;
        std::vector<std::string> files; // relative to the game directory
        const char* currentPatch;
        std::optional<std::vector<std::string>> shown;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"no patch, base demos", {"id1/demo1.dem", "id1/demo2.dem", "ctf/ctf1.dem"}, "ID1",
         std::vector<std::string>{"demo1", "demo2"}, "ID1 Demos"},
        {"no patch, no base demos", {"ctf/ctf1.dem"}, "ID1", std::nullopt, ""},
        {"neither has demos", {"id1/readme.txt", "ctf/readme.txt"}, "ctf", std::nullopt, ""},
        {"only the patch", {"ctf/ctf1.dem"}, "ctf", std::vector<std::string>{"ctf1"}, "ctf Demos"},
        {"only the base", {"id1/demo1.dem"}, "ctf", std::vector<std::string>{"demo1"}, "ctf Demos"},
        {"both: the patch's demo1 twice is left out",
         {"id1/demo1.dem", "id1/Demo2.dem", "ctf/pak0.pak", "ctf/DEMO1.dem", "ctf/ctf1.dem"}, "ctf",
         std::vector<std::string>{"demo1", "Demo2", "ctf1"}, "ctf Demos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTree game;
        for (const std::string& f : c.files) {
            // Only ctf/pak0.pak becomes a real archive, holding a demo1.dem that the merge must
            // drop as a duplicate of the base demo1.
            if (f == "ctf/pak0.pak") game.addPak(f, {{"demo1.dem", "d"}, {"maps/x.bsp", "m"}});
            else game.add(f, "x");
        }
        const std::optional<NameList> shown = core::gamedata::DemoPickerList(game.path(), c.currentPatch);
        // ASSERT rather than EXPECT, so the optional is dereferenced only when both sides hold a
        // value.
        ASSERT_EQ(shown.has_value(), c.shown.has_value());
        if (!shown) continue;
        EXPECT_EQ(shown->Names, *c.shown);
        EXPECT_EQ(shown->Caption, c.caption);
    }
}

// AddConfigFile rejects a name already present ignoring case and appends otherwise.
// RemoveListEntry returns the index to select next. Removing the last entry selects the new last;
// removing any other entry selects the one that moved up. An out-of-range index changes nothing
// and is returned unchanged, and emptying the list gives -1.
TEST(PatchFiles, ConfigFileListRules) {
    core::StringList list{"autoexec.cfg", "Binds.rc"};
    EXPECT_FALSE(core::gamedata::AddConfigFile(list, "AUTOEXEC.CFG"));
    EXPECT_TRUE(core::gamedata::AddConfigFile(list, "ctf.cfg"));
    EXPECT_THAT(list, ElementsAre("autoexec.cfg", "Binds.rc", "ctf.cfg"));

    EXPECT_EQ(core::gamedata::RemoveListEntry(list, 2), 1); // the last: the new last is selected
    EXPECT_THAT(list, ElementsAre("autoexec.cfg", "Binds.rc"));
    EXPECT_EQ(core::gamedata::RemoveListEntry(list, 0), 0); // the next entry moves up
    EXPECT_THAT(list, ElementsAre("Binds.rc"));
    EXPECT_EQ(core::gamedata::RemoveListEntry(list, 5), 5);
    EXPECT_EQ(core::gamedata::RemoveListEntry(list, 0), -1);
    EXPECT_THAT(list, IsEmpty());
}

TEST(PatchFiles, SavedGameFileName) {
    // ".sav" is appended unless the name already ends in it, ignoring case. "my.save" still gets
    // it, and an empty name becomes just ".sav".
    EXPECT_EQ(core::gamedata::SavedGameFileName("s0"), "s0.sav");
    EXPECT_EQ(core::gamedata::SavedGameFileName("Quick.SAV"), "Quick.SAV");
    EXPECT_EQ(core::gamedata::SavedGameFileName("my.save"), "my.save.sav");
    EXPECT_EQ(core::gamedata::SavedGameFileName(""), ".sav");
}

TEST(PatchFiles, CopyLeavesExactlyTheSourceBytes) {
    support::TempDir dir;
    const std::string source = dir.file("short.cfg");
    const std::string target = dir.file("long.cfg");
    // The explicit length of 22 keeps the embedded NUL, and CR LF plus a 0xff byte check that
    // nothing is translated.
    const std::string bytes("bind x \"impulse 9\"\r\n\0\xff", 22);
    support::writeFile(source, bytes);
    // The target starts longer than the source, so an exact result shows the copy truncates
    // instead of overwriting only a prefix.
    support::writeFile(target, std::string(5000, 'L'));

    EXPECT_EQ(core::gamedata::ExistingFileLength(target), 5000);
    core::gamedata::CopyFileBytes(source, target);
    EXPECT_EQ(support::readFile(target), bytes);

    core::gamedata::CopyFileBytes(source, dir.file("new.cfg"));
    EXPECT_EQ(support::readFile(dir.file("new.cfg")), bytes);

    // A source that cannot be read leaves the target alone.
    try {
        // A missing source throws FileNotFound before the target is opened for writing, so its
        // earlier contents survive.
        core::gamedata::CopyFileBytes(dir.file("missing.cfg"), target);
        ADD_FAILURE() << "copied a missing file";
    } catch (const core::RunTimeError& e) {
        EXPECT_EQ(e.number(), core::ErrorNumber::FileNotFound);
    }
    EXPECT_EQ(support::readFile(target), bytes);
}

TEST(PatchFiles, ExistingFileLength) {
    support::TempDir dir;
    support::writeFile(dir.file("empty.cfg"), "");
    // Only a missing file gives nullopt. An empty file gives 0, and a directory throws.
    EXPECT_EQ(core::gamedata::ExistingFileLength(dir.file("missing.cfg")), std::nullopt);
    EXPECT_EQ(core::gamedata::ExistingFileLength(dir.file("empty.cfg")), 0);
    EXPECT_THROW(core::gamedata::ExistingFileLength(dir.path()), core::RunTimeError);
    // A file where a directory should be is not "no such file".
    EXPECT_THROW(core::gamedata::ExistingFileLength(dir.file("empty.cfg/x.cfg")), core::RunTimeError);
}

TEST(PatchFiles, RealLibreQuakeDirectory) {
    const std::string lq1 = std::string(IGNITE_REALDATA_DIR) + "/librequake/lq1";
    IGNITE_NEED_REALDATA();
    // "-config.cfg" and ".dev.cfg" sort before the letters under the ignoring-case order.
    EXPECT_THAT(core::gamedata::ConfigFileList(lq1, "lq1").Names,
                ElementsAre("-config.cfg", ".dev.cfg", "autoexec.cfg", "config.cfg", "default.cfg",
                            "default_$generic.cfg", "dev.cfg", "quake.rc", "server_config.cfg"));
    EXPECT_THAT(core::gamedata::SavedGameList(lq1, "lq1").Names, ElementsAre("lq1", "s0"));
    EXPECT_THAT(core::gamedata::GetDemoNames(lq1).Names, ElementsAre("demo2", "demo3", "swamoy"));
}

TEST(FileOptions, EachOptionEnablesItsOwnBoxes) {
    using core::launch::FileOptionControls;
    // Index 0 enables no box, and 1 to 3 each enable exactly one box, in order.
    EXPECT_EQ(core::launch::FileOptionEnables(0), (FileOptionControls{false, false, false}));
    EXPECT_EQ(core::launch::FileOptionEnables(1), (FileOptionControls{true, false, false}));
    EXPECT_EQ(core::launch::FileOptionEnables(2), (FileOptionControls{false, true, false}));
    EXPECT_EQ(core::launch::FileOptionEnables(3), (FileOptionControls{false, false, true}));
}

TEST(FileOptions, AHandedFileFillsItsOptionsBox) {
    using core::launch::FileOptionTextFor;
    // Option 2 fills playDemo and option 1 fills savedGame, each with the file name cut at its
    // first dot ("Quick.Save.SAV" gives "Quick"); a name with no dot is kept whole.
    EXPECT_EQ(FileOptionTextFor(2, "demo1.dem").playDemo, "demo1");
    EXPECT_EQ(FileOptionTextFor(2, "demo1.dem").savedGame, std::nullopt);
    EXPECT_EQ(FileOptionTextFor(1, "s0.sav").savedGame, "s0");
    EXPECT_EQ(FileOptionTextFor(1, "Quick.Save.SAV").savedGame, "Quick");
    EXPECT_EQ(FileOptionTextFor(1, "noext").savedGame, "noext");
    // Option 3, or no handed file at all, fills neither box.
    const core::launch::FileOptionText other = FileOptionTextFor(3, "x.dem");
    EXPECT_EQ(other.savedGame, std::nullopt);
    EXPECT_EQ(other.playDemo, std::nullopt);
    EXPECT_EQ(FileOptionTextFor(2, std::nullopt).playDemo, std::nullopt);
}
