/*
 * Runs the command-line program against temporary game trees and, where present, real data. "pak"
 * prints one "offset length name" line per directory entry, "patches" lists patch directories, and
 * "maps" prints map lists with titles. A wrong argument count exits with 2, and a file that cannot
 * be read exits with 1 and one "ignite-cli: " line on stderr. "maps" reports a bad map and still
 * exits with 0.
 */
#include "support/BspWriter.h"
#include "support/CliRunner.h"
#include "support/GameTree.h"
#include "support/PakWriter.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using support::CliResult;
using support::GameTree;
using support::makeBsp;
using support::makePak;
using support::playableEntities;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Runs the built CLI and collects its exit status, stdout and stderr.
CliResult cli(const std::vector<std::string>& args) { return support::runProgram(IGNITE_CLI, args); }

const std::string RealData = IGNITE_REALDATA_DIR;

} // namespace

TEST(GameDataCli, PakListsTheDirectory) {
    GameTree tree;
    tree.addPak("pak0.pak", {{"maps/e1m1.bsp", "12345"}, {"progs.dat", "ab"}, {"sound/a b.wav", ""}});
    CliResult r = cli({"pak", tree.file("pak0.pak")});
    EXPECT_EQ(r.status, 0);
    // Entries follow the 12-byte header: 12 for 5 bytes, 17 for 2, and 19 for 0. A name with a
    // space prints as is.
    EXPECT_EQ(r.out, "12 5 maps/e1m1.bsp\n17 2 progs.dat\n19 0 sound/a b.wav\n");
    EXPECT_EQ(r.err, "");

    tree.add("readme.txt", "not an archive");
    r = cli({"pak", tree.file("readme.txt")});
    // A file that is not an archive gives status 0 and no lines, not an error.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(GameDataCli, PakFailures) {
    GameTree tree;
    // Directory claims 1 entry; the file ends after the header.
    tree.add("truncated_dir.pak", support::pakHeader(12, 64));
    // The 56 'n' bytes fill the whole name field, leaving no NUL.
    tree.add("name_without_nul.pak", support::pakHeader(12, 64) + support::pakEntry(std::string(56, 'n'), 0, 0));
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"truncated_dir.pak",
         "truncated_dir.pak: the directory at 12 (1 entry) ends at 76, past the end of the file (12)\n"},
        {"name_without_nul.pak", "name_without_nul.pak: entry 0 has no NUL byte in its 56-byte name\n"},
        {"missing.pak", "missing.pak: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CliResult r = cli({"pak", tree.file(c.file)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, StartsWith("ignite-cli: "));
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
    EXPECT_EQ(cli({"pak"}).status, 2);
    EXPECT_EQ(cli({"pak", "a", "b"}).status, 2);
}

TEST(GameDataCli, PakOfRealArchives) {
    IGNITE_NEED_REALDATA();
    CliResult r = cli({"pak", RealData + "/ironwail/Quake/ironwail.pak"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "12 1688 gfx/menumods.lmp\n1700 2696 gfx/p_skill.lmp\n4396 14768 gfx/skillmenu.lmp\n"
                     "19164 2248 gfx/sp_maps.lmp\n21412 2110 default.cfg\n");
    // The garbage second entry of a 72-byte-entry archive is printed as stored.
    r = cli({"pak", RealData + "/trenchbroom/Pak/dkpak_duplicate_name.pak"});
    EXPECT_EQ(r.status, 0);
    // The second name is a single byte 0x05, printed raw.
    EXPECT_EQ(r.out, "156 5 dup.txt\n0 0 \x05\n");
    r = cli({"pak", RealData + "/trenchbroom/Pak/dkpak_truncated.pak"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("past the end of the file (12)"));
}

TEST(GameDataCli, PatchesListsPatchDirectoriesAndDeletesNothing) {
    GameTree tree;
    tree.add("id1/pak0.pak", "x")
        .add("zzz/progs/player.mdl")
        .add("Ctf/autoexec.cfg")
        .add("ctf2/maps/c.bsp")
        .add("junk/readme.txt");
    tree.add("Ctf/~ignite.tmp", "exec");
    CliResult r = cli({"patches", tree.path()});
    EXPECT_EQ(r.status, 0);
    // Ctf, ctf2 and zzz are listed. id1 is left out though it holds an archive, and junk, holding
    // only a text file, is left out.
    EXPECT_EQ(r.out, "Ctf\nctf2\nzzz\n");
    // The temporary file in Ctf must still exist afterwards: listing deletes nothing.
    EXPECT_TRUE(std::filesystem::exists(tree.file("Ctf/~ignite.tmp")));

    r = cli({"patches", tree.file("missing")});
    // A missing game directory lists nothing and still exits with 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(cli({"patches"}).status, 2);

    IGNITE_NEED_REALDATA();
    r = cli({"patches", RealData + "/librequake"});
    EXPECT_EQ(r.out, "lq1\nlq1_2019\n");
}

TEST(GameDataCli, MapsPrintsTheVisibleListsInOrder) {
    GameTree tree;
    tree.addPak("id1/pak0.pak", {{"maps/e1m1.bsp", makeBsp(playableEntities("Level One"))},
                                 {"maps/b_box.bsp", makeBsp(support::unplayableEntities())}})
        .addMap("id1/maps/dm1.bsp", "Arena")
        .addPak("ctf/pak0.pak", {{"maps/ctf1.bsp", makeBsp(playableEntities("Capture the Flag, the longest title"))}})
        .addMap("ctf/maps/CTF2.bsp");

    CliResult r = cli({"maps", tree.path(), "ctf"});
    EXPECT_EQ(r.status, 0);
    // Archive maps in id1 come first, then loose id1 maps, then the named patch's archive and
    // loose maps together. b_box has unplayable entities and is hidden. A loose map without a
    // title prints its bare name with its case kept. "Capture the Flag, the longest title" (35
    // characters) keeps its first 30 plus "...".
    EXPECT_EQ(r.out, "Quake Maps (1 Maps)\n"
                     "  e1m1: Level One\n"
                     "id1 Maps Directory (1 Maps)\n"
                     "  dm1: Arena\n"
                     "ctf (2 Maps)\n"
                     "  ctf1: Capture the Flag, the longest ...\n"
                     "  CTF2\n");
    EXPECT_EQ(r.err, "");

    // Leaving out the patch argument is the same as giving "".
    EXPECT_EQ(cli({"maps", tree.path()}).out, cli({"maps", tree.path(), ""}).out);
    // An unknown patch only drops its own list.
    EXPECT_EQ(cli({"maps", tree.path(), "missing"}).out,
              "Quake Maps (1 Maps)\n  e1m1: Level One\nid1 Maps Directory (1 Maps)\n  dm1: Arena\n");
    r = cli({"maps", tree.file("nowhere")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "No Maps Found\n");
    EXPECT_EQ(cli({"maps"}).status, 2);
    EXPECT_EQ(cli({"maps", "a", "b", "c"}).status, 2);
}

TEST(GameDataCli, MapsReportsAFailureAndGoesOn) {
    GameTree tree;
    tree.addMap("id1/maps/good.bsp", "Good");
    // The header says the entity lump is 100000 bytes long; the file is much shorter.
    tree.add("id1/maps/bad.bsp", support::makeBspWithLump(playableEntities("Bad"), 124, 100000));
    CliResult r = cli({"maps", tree.path()});
    EXPECT_EQ(r.status, 0);
    // bad.bsp is left out of the list and the count, and the exit status stays 0.
    EXPECT_EQ(r.out, "id1 Maps Directory (1 Maps)\n  good: Good\n");
    // One line: the report's lines joined.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_THAT(r.err, HasSubstr("Number 62"));
    EXPECT_THAT(
        r.err,
        HasSubstr("bad.bsp: the entity lump (offset 124, length 100000) ends at 100124, past the end of the file"));
    EXPECT_THAT(r.err, HasSubstr("<Trying to Read Map bad.bsp>"));
}

TEST(GameDataCli, MapsOfRealGameDirectories) {
    IGNITE_NEED_REALDATA();
    CliResult r = cli({"maps", RealData + "/librequake", "lq1"});
    EXPECT_EQ(r.status, 0);
    // Names keep their case but sort ignoring it, so "Clay_draft2" falls between "box" and "e0m1".
    EXPECT_EQ(r.out, "lq1 (16 Maps)\n"
                     "  am1: the Nameless Chambers\n"
                     "  box: The Deathmatch Box\n"
                     "  Clay_draft2: This path selects Easy Skill [BSP2]\n"
                     "  e0m1\n"
                     "  LQ_greenwood: Libre Hades\n"
                     "  lqdm10_a3: Lucifer's Gambit\n"
                     "  lqdm11_a2: Vertical Vault\n"
                     "  lqdm12_a2: Javelin\n"
                     "  lqdm14_a1: Bloody Ultimatum\n"
                     "  lqdm1_a4: The Wicked Night\n"
                     "  lqdm2_a6: Burning Daylight\n"
                     "  lqdm3_a3: All or Nothing\n"
                     "  lqdm5_a4: Hellion\n"
                     "  start\n"
                     "  start2: The Reading Of The Dead\n"
                     "  swampy: Swampy, The Swamp Master: The ...\n");
    EXPECT_EQ(r.err, "");

    r = cli({"maps", RealData + "/librequake", "lq1_2019"});
    // The escaped "\n" in the title stays two characters and counts toward the 30 kept.
    EXPECT_EQ(r.out, "lq1_2019 (1 Maps)\n  start: are you INSANE!?\\nthis portal ...\n");

    r = cli({"maps", RealData + "/librequake-game"});
    EXPECT_THAT(r.out, StartsWith("id1 Maps Directory (4 Maps)\n  e1m1: Rats behind bars\n"));
    EXPECT_THAT(r.out, testing::EndsWith("  start\n"));

    // The archives there hold no maps.
    r = cli({"maps", RealData + "/trenchbroom/GameFileSystem", "mod1"});
    EXPECT_EQ(r.out, "No Maps Found\n");
    EXPECT_EQ(r.err, "");
}
