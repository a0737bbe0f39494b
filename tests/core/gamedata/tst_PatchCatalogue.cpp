/*
 * Tests RefreshPatchList, which looks at the direct subdirectories of a game directory and returns
 * those that count as patches. A table of one-entry candidates pins down which files qualify.
 * Other tests check that the base game is left out, that names sort ignoring case, and that a
 * directory that can't be listed gives no patches. The second argument asks for leftover temp
 * files to be deleted, and the last test runs against real data trees.
 */
#include "core/app/Utilities.h"
#include "core/gamedata/PatchCatalogue.h"

#include "support/GameTree.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using core::gamedata::RefreshPatchList;
using support::GameTree;
using testing::ElementsAre;
using testing::IsEmpty;

namespace fs = std::filesystem;

TEST(PatchCatalogue, PatchRule) {
    struct Case {
        const char* file; // one file (or "dir/" for a directory) inside the candidate
        bool isPatch;
    };
    // Root file names match ignoring case (pak0/PAK1, progs.dat/Progs.Dat), but the "maps" and
    // "progs" directory names must be lowercase. Only .bsp counts in maps and only .mdl in progs.
    // An archive one level deeper, a directory named like an archive, and the temp file do not
    // make a patch.
    const Case cases[] = {
        {"pak0.pak", true},
        {"PAK1.PAK", true},
        {"progs.dat", true},
        {"Progs.Dat", true},
        {"qwprogs.dat", false},
        {"demo1.dem", true},
        {"s0.SAV", true},
        {"autoexec.cfg", true},
        {"quake.rc", true},
        {"maps/e1m1.bsp", true},
        {"maps/E1M1.BSP", true},
        {"maps/readme.txt", false},
        {"MAPS/e1m1.bsp", false}, // the literal directory name is used as written
        {"progs/player.mdl", true},
        {"progs/s_light.spr", false},
        {"readme.txt", false},
        {"sound/misc/a.wav", false},
        {"pak0.pak/", false}, // a directory with an archive's name
        {"sub/pak0.pak", false},
        {"~ignite.tmp", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameTree tree;
        // A trailing slash makes the entry a directory, and the empty name leaves a bare "mod"
        // directory, so an empty candidate is tested too.
        std::string relative = std::string("mod/") + c.file;
        if (relative.back() == '/') {
            tree.addDir(relative);
        } else if (*c.file != '\0') {
            tree.add(relative, "x");
        } else {
            tree.addDir("mod");
        }
        // False means no temp-file cleanup, so only the patch rule decides the result.
        EXPECT_EQ(RefreshPatchList(tree.path(), false),
                  c.isPatch ? std::vector<std::string>{"mod"} : std::vector<std::string>{});
    }
}

// Any case of id1 is excluded. A loose file in the game directory, and a subdirectory holding only
// a text file, are not patches.
TEST(PatchCatalogue, BaseGameIsNeverAPatchAndNamesSortIgnoringCase) {
    GameTree tree;
    for (const char* dir : {"id1", "ID1", "Id1", "zeta", "Alpha", "beta", "ctf"})
        tree.add(std::string(dir) + "/pak0.pak", "x");
    tree.add("plain.cfg", "a file in the game directory is not a patch");
    tree.add("notes/readme.txt", "x");
    EXPECT_THAT(RefreshPatchList(tree.path(), false), ElementsAre("Alpha", "beta", "ctf", "zeta"));

    // What selecting the stored patch then finds: the list entry in its own case.
    core::StringList list = {core::gamedata::NoPatchEntry};
    // NoPatchEntry sits at index 0 and shifts every patch up by one, so "ctf" lands at 3 (after
    // Alpha 1, beta 2) and FindListItem finds it from "CTF" ignoring case.
    for (const std::string& name : RefreshPatchList(tree.path(), false)) list.push_back(name);
    EXPECT_EQ(core::FindListItem(list, "CTF"), 3);
}

TEST(PatchCatalogue, UnlistableGameDirectoryHasNoPatches) {
    GameTree tree;
    tree.add("file", "x");
    // A missing path, a regular file and an empty path all give an empty list instead of throwing,
    // even with cleanup requested.
    EXPECT_THAT(RefreshPatchList(tree.file("missing"), true), IsEmpty());
    EXPECT_THAT(RefreshPatchList(tree.file("file"), true), IsEmpty());
    EXPECT_THAT(RefreshPatchList("", true), IsEmpty());
}

TEST(PatchCatalogue, LeftoverTempFilesAreRemovedOnlyWhenAsked) {
    GameTree tree;
    tree.add("id1/~ignite.tmp", "exec x")
        .add("ctf/~ignite.tmp", "exec y")
        .add("ctf/pak0.pak", "x")
        .add("notes/~ignite.tmp", "z");
    tree.addDir("odd/~ignite.tmp/inside");
    const std::vector<std::string> temps = {"id1/~ignite.tmp", "ctf/~ignite.tmp", "notes/~ignite.tmp"};

    // The temp file in ctf is not what makes ctf a patch; its pak0.pak is.
    EXPECT_THAT(RefreshPatchList(tree.path(), false), ElementsAre("ctf"));
    for (const std::string& t : temps) EXPECT_TRUE(fs::exists(tree.file(t))) << t;

    // Cleanup reaches id1 and the non-patch notes directory as well, not only the listed patch.
    EXPECT_THAT(RefreshPatchList(tree.path(), true), ElementsAre("ctf"));
    for (const std::string& t : temps) EXPECT_FALSE(fs::exists(tree.file(t))) << t;
    // Only files are ours to delete.
    EXPECT_TRUE(fs::exists(tree.file("odd/~ignite.tmp/inside")));
    EXPECT_TRUE(fs::exists(tree.file("ctf/pak0.pak")));
}

TEST(PatchCatalogue, RealGameDirectories) {
    IGNITE_NEED_REALDATA();
    const std::string realData = IGNITE_REALDATA_DIR;
    // lq1 holds progs.dat and configs; lq1_2019 only maps/*.bsp.
    EXPECT_THAT(RefreshPatchList(realData + "/librequake", false), ElementsAre("lq1", "lq1_2019"));
    // mod1 holds pak0.pak and pak1.PAK; id1 is the base game.
    EXPECT_THAT(RefreshPatchList(realData + "/trenchbroom/GameFileSystem", false), ElementsAre("mod1"));
    // qw holds only qwprogs.dat, which is not "progs.dat".
    EXPECT_THAT(RefreshPatchList(realData + "/librequake-game", false), IsEmpty());
}
