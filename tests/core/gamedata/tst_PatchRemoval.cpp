/*
 * Tests patch deletion: the confirmation wording for each removal style, and which names may be
 * removed at all. It also tests permanent tree removal that deletes symbolic links without
 * following them, and that a failed removal throws and leaves the directory present.
 */
#include "core/app/RunTimeError.h"
#include "core/gamedata/PatchRemoval.h"

#include "support/GameTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

using support::GameTree;

namespace fs = std::filesystem;

TEST(PatchRemoval, QuestionForEachStyle) {
    // Style 1 gives the permanent-deletion wording; 0, 2 and -1 all give the Recycle Bin wording.
    // The name is quoted exactly as passed.
    EXPECT_EQ(core::gamedata::NukeQuestion("ctf", 1),
              "Are you absolutely sure you want to delete the patch \"ctf\"?  This will permanently remove this patch "
              "directory from your hard drive.");
    for (std::int16_t style : {std::int16_t{0}, std::int16_t{2}, std::int16_t{-1}}) {
        EXPECT_EQ(core::gamedata::NukeQuestion("CTF", style),
                  "Are you absolutely sure you want to delete the patch \"CTF\"?  This will move the patch directory "
                  "into the Recycle Bin.");
    }
}

TEST(PatchRemoval, OnlyANameDirectlyInsideTheGameDirectoryCanGo) {
    struct Case {
        std::string name;
        bool removable;
    };
    // Only a single path component other than id1 in any case passes. Empty, ".", "..", anything
    // with a separator, and a name with an embedded NUL are refused, while "..mod" is an ordinary
    // name.
    const Case cases[] = {
        {"ctf", true},         {"My Mod", true},   {"..mod", true},     {"", false},       {".", false},
        {"..", false},         {"../x", false},    {"a/b", false},      {"/", false},      {"id1", false},
        {"ID1", false},        {"Id1", false},     {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::gamedata::IsRemovablePatchName(c.name), c.removable);
    }
}

// The patch holds links to a file and a directory outside it, to the game directory itself
// and to its own parent; none of what they point to may be touched.
TEST(PatchRemoval, PermanentRemovalRemovesLinksAsLinks) {
    GameTree game;
    game.add("id1/pak0.pak", "base game").add("outside/keep.txt", "keep").add("mod/own.cfg", "own")
        .add("mod/sub/deep.cfg", "deep");
    fs::create_symlink(game.file("outside/keep.txt"), game.file("mod/file-link"));
    fs::create_symlink(game.file("outside"), game.file("mod/dir-link"));
    // game-link points back at the game root and parent-link at mod's parent, so following either
    // while deleting would reach id1 and outside.
    fs::create_symlink(game.path(), game.file("mod/sub/game-link"));
    fs::create_symlink("..", game.file("mod/parent-link"));
    // A dangling link must also be removable, since there is nothing to follow.
    fs::create_symlink(game.file("nowhere"), game.file("mod/dangling"));

    core::gamedata::RemoveTreePermanently(game.file("mod"));
    EXPECT_FALSE(core::gamedata::PathPresent(game.file("mod")));
    EXPECT_TRUE(fs::is_regular_file(game.file("outside/keep.txt")));
    EXPECT_TRUE(fs::is_regular_file(game.file("id1/pak0.pak")));
    EXPECT_TRUE(fs::is_directory(game.file("outside")));

    // Removing what is already gone is not a failure.
    EXPECT_NO_THROW(core::gamedata::RemoveTreePermanently(game.file("mod")));
}

TEST(PatchRemoval, APatchThatIsALinkRemovesOnlyTheLink) {
    GameTree game;
    game.add("elsewhere/real/pak0.pak", "patch data");
    // The patch directory is itself a link, so the link is removed and its target's contents stay.
    fs::create_symlink(game.file("elsewhere/real"), game.file("linked"));
    core::gamedata::RemoveTreePermanently(game.file("linked"));
    EXPECT_FALSE(core::gamedata::PathPresent(game.file("linked")));
    EXPECT_TRUE(fs::is_regular_file(game.file("elsewhere/real/pak0.pak")));
}

TEST(PatchRemoval, AFailedRemovalIsReportedAndLeavesTheDirectory) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    GameTree game;
    game.add("mod/locked/file.cfg", "x");
    // With read and execute but no write, the locked directory's file can't be unlinked, so the
    // removal must fail part-way.
    fs::permissions(game.file("mod/locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(core::gamedata::RemoveTreePermanently(game.file("mod")), core::RunTimeError);
    EXPECT_TRUE(core::gamedata::PathPresent(game.file("mod")));
    // Write permission is restored so the locked directory's contents can be removed again later.
    fs::permissions(game.file("mod/locked"), fs::perms::owner_all);
}
