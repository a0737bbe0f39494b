/*
 * Checks three helpers for Quake game locations. NormalizedQuakeLocation turns any text into an
 * absolute path with single separators. SplitQuakeLocation cuts a location into its directory and
 * program name. PatchDirectory maps a typed patch name onto a directory under the game directory.
 */
#include "core/gamedata/GameLocation.h"

#include "support/GameTree.h"

#include <gtest/gtest.h>

#include <string>

using core::gamedata::NormalizedQuakeLocation;
using core::gamedata::PatchDirectory;
using core::gamedata::SplitQuakeLocation;

TEST(GameLocation, NormalizedLocation) {
    struct Case {
        const char* text;
        const char* location;
    };
    // Repeated slashes collapse to one. Text that does not start with a slash becomes the root
    // "/", whether it is a bare program name, the empty string or a backslash path.
    const Case cases[] = {
        {"/usr/games/quake/quakespasm", "/usr/games/quake/quakespasm"},
        // A doubled separator is a valid path here: collapsed, not thrown away.
        {"/usr/games//quake", "/usr/games/quake"},
        {"//games///quake//quakespasm", "/games/quake/quakespasm"},
        {"quake.exe", "/"},
        {"", "/"},
        {"c:\\quake\\quake.exe", "/"},
        {"/", "/"},
        {"/caf\xe9/quake", "/caf\xe9/quake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NormalizedQuakeLocation(c.text), c.location);
    }
}

TEST(GameLocation, SplitAtTheLastSeparator) {
    EXPECT_EQ(SplitQuakeLocation("/usr/games/quake/glquake").QuakeDir, "/usr/games/quake");
    EXPECT_EQ(SplitQuakeLocation("/usr/games/quake/glquake").QuakeApp, "glquake");
    // A location of one component has an empty directory: "/quake" gives QuakeDir "" and QuakeApp
    // "quake", and "/" gives two empty parts.
    EXPECT_EQ(SplitQuakeLocation("/").QuakeDir, "");
    EXPECT_EQ(SplitQuakeLocation("/").QuakeApp, "");
    EXPECT_EQ(SplitQuakeLocation("/quake").QuakeDir, "");
    EXPECT_EQ(SplitQuakeLocation("/quake").QuakeApp, "quake");
}

TEST(GameLocation, PatchDirectoryOnDisk) {
    support::GameTree game;
    // "Id1" sorts before "id1": the base game must still be "id1", as the catalogue reads it.
    game.addDir("Id1").addDir("id1").addDir("MyMod").addDir("caf\xe9");
    struct Case {
        const char* patch;
        const char* directory;
    };
    // An empty patch means the base game. A name that matches a directory in another letter case
    // gives that directory's own spelling, and a name with no directory is returned as typed.
    const Case cases[] = {
        {"", "id1"},        {"ID1", "id1"},       {"MyMod", "MyMod"}, {"mymod", "MyMod"},
        {"caf\xe9", "caf\xe9"}, {"missing", "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        EXPECT_EQ(PatchDirectory(game.path(), c.patch), game.file(c.directory));
    }
    support::GameTree other;
    other.addDir("ID1");
    EXPECT_EQ(PatchDirectory(other.path(), "ID1"), other.file("ID1")) << "other letter cases when there is no id1";
}
