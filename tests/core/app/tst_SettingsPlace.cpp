/*
 * Checks where settings are kept: beside the program or per user. ChooseSettingsPlace is driven
 * from a table of four directory facts. isInstalledProgramDir is run against real temporary trees,
 * where an install is recognised by a desktop entry file under share/applications next to the
 * given directory.
 */
#include "core/app/SettingsPlace.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace core;

TEST(SettingsPlace, ChooseSettingsPlace) {
    using P = SettingsPlace;
    // Reading the rows: a program that is not installed keeps settings per user only when the file
    // is absent and the directory is read-only. An installed one keeps them beside itself only
    // when the file exists and is writable.
    struct Case {
        const char* name;
        ProgramDirFacts facts; // exists, file writable, dir writable, installed
        P expected;
    } cases[] = {
        {"build tree", {false, false, true, false}, P::BesideProgram},
        {"portable copy with its file", {true, true, true, false}, P::BesideProgram},
        {"read-only directory that holds the file", {true, false, false, false}, P::BesideProgram},
        {"read-only directory without the file", {false, false, false, false}, P::PerUser},
        {"installed, root can write into bin", {false, false, true, true}, P::PerUser},
        {"installed, system prefix", {false, false, false, true}, P::PerUser},
        {"installed, someone else's file beside it", {true, false, false, true}, P::PerUser},
        {"installed, writable file put there on purpose", {true, true, true, true}, P::BesideProgram},
    };
    for (const Case& c : cases) {
        // Names the failing row, since every row shares one EXPECT line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseSettingsPlace(c.facts), c.expected);
    }
}

TEST(SettingsPlace, InstalledProgramDirIsBinWithTheDesktopEntryBesideIt) {
    support::TempDir tmp;
    const std::string id = "org.example.Test.desktop";
    // The entry is a regular file at usr/share/applications/<id>, so only usr/bin has it as a
    // sibling path; build and usr have no share/applications next to them.
    support::writeFile(tmp.file("usr/share/applications/" + id), "[Desktop Entry]\n");
    std::filesystem::create_directories(tmp.file("usr/bin"));
    std::filesystem::create_directories(tmp.file("build"));

    EXPECT_TRUE(isInstalledProgramDir(tmp.file("usr/bin"), id));
    // A trailing slash and a path through ".." must give the same answer as the plain path.
    EXPECT_TRUE(isInstalledProgramDir(tmp.file("usr/bin/"), id));
    EXPECT_TRUE(isInstalledProgramDir(tmp.file("usr/share/../bin"), id));
    EXPECT_FALSE(isInstalledProgramDir(tmp.file("usr/bin"), "org.example.Other.desktop"));
    EXPECT_FALSE(isInstalledProgramDir(tmp.file("build"), id));
    EXPECT_FALSE(isInstalledProgramDir(tmp.file("usr"), id));
    // An empty directory or an empty id is never an install, even though the tree holds a matching
    // entry.
    EXPECT_FALSE(isInstalledProgramDir("", id));
    EXPECT_FALSE(isInstalledProgramDir(tmp.file("usr/bin"), ""));

    // A directory where the desktop entry should be is not an install.
    support::TempDir other;
    // Here share/applications/<id> exists but is a directory, so the entry must be a file to
    // count.
    std::filesystem::create_directories(other.file("bin"));
    std::filesystem::create_directories(other.file("share/applications/" + id));
    EXPECT_FALSE(isInstalledProgramDir(other.file("bin"), id));
}
