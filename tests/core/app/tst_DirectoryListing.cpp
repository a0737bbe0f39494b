/*
 * Tests the case-insensitive file pattern matcher and the directory listings built on it. Patterns
 * are separated by ";" and use "*" and "?". The listings are sorted without regard to letter case,
 * follow symbolic links, and return empty results for paths that are missing or are not
 * directories.
 */
#include "core/app/DirectoryListing.h"
#include "core/app/RunTimeError.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using core::listFiles;
using core::listSubdirectories;
using core::matchesFilePattern;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DirectoryListing, PatternsIgnoreAsciiCase) {
    struct Case {
        const char* name;
        const char* patterns;
        bool matches;
    };
    // An empty pattern list matches nothing, while an empty piece before ";" is skipped, and "?"
    // matches exactly one character. The last case checks that a pattern with many stars finishes
    // with no match instead of backtracking without end.
    const Case cases[] = {
        {"pak0.pak", "*.pak", true},
        {"PAK0.PAK", "*.pak", true},
        {"pak0.pak1", "*.pak", false},
        {".pak", "*.pak", true},
        {"progs.dat", "*.pak;progs.dat;*.dem", true},
        {"Progs.Dat", "*.pak;progs.dat;*.dem", true},
        {"qwprogs.dat", "*.pak;progs.dat;*.dem", false},
        {"demo1.DEM", "*.pak;progs.dat;*.dem", true},
        {"quake.rc", "*.cfg;*.rc", true},
        {"a.b.cfg", "*.cfg", true},
        {"e1m1.bsp", "e?m?.bsp", true},
        {"e10m1.bsp", "e?m?.bsp", false},
        {"anything", "*", true},
        {"x.cfg", "", false},
        {"x.cfg", ";*.cfg", true},
        {"\xC9.cfg", "\xE9.cfg", false}, // only ASCII letters fold
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.patterns);
        EXPECT_EQ(matchesFilePattern(c.name, c.patterns), c.matches);
    }
}

TEST(DirectoryListing, ListsSortedIgnoringCase) {
    support::TempDir dir;
    for (const char* f : {"b.cfg", "A.cfg", "c.CFG", "d.txt", "B.cfg"}) support::writeFile(dir.file(f), "x");
    for (const char* d : {"zeta", "Alpha", "beta", "dir.cfg"}) std::filesystem::create_directories(dir.file(d));
    // A link to a file counts as a file and a link to a directory counts as a subdirectory; the
    // dangling link is in neither listing.
    std::filesystem::create_symlink(dir.file("A.cfg"), dir.file("link.cfg"));
    std::filesystem::create_symlink(dir.file("zeta"), dir.file("Linked"));
    std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling.cfg"));

    // Names that differ only in case keep both entries, with upper case first ("B.cfg" before
    // "b.cfg"), and the directory "dir.cfg" is not listed as a file.
    EXPECT_THAT(listFiles(dir.path(), "*.cfg"), ElementsAre("A.cfg", "B.cfg", "b.cfg", "c.CFG", "link.cfg"));
    EXPECT_THAT(listSubdirectories(dir.path()), ElementsAre("Alpha", "beta", "dir.cfg", "Linked", "zeta"));
    EXPECT_TRUE(core::hasMatchingFile(dir.path(), "*.txt"));
    EXPECT_FALSE(core::hasMatchingFile(dir.path(), "*.pak"));
}

TEST(DirectoryListing, MissingDirectoryIsEmpty) {
    support::TempDir dir;
    support::writeFile(dir.file("file"), "x");
    EXPECT_THAT(listFiles(dir.file("missing"), "*"), IsEmpty());
    // A path that names a regular file yields an empty listing, just as a missing directory does.
    EXPECT_THAT(listFiles(dir.file("file"), "*"), IsEmpty());
    EXPECT_THAT(listSubdirectories(dir.file("missing")), IsEmpty());
    EXPECT_FALSE(core::hasMatchingFile(dir.file("missing"), "*"));
}
