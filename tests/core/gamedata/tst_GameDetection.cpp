#include "core/gamedata/GameDetection.h"

#include "support/CliRunner.h"
#include "support/TempDir.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using core::gamedata::DetectGameLocations;
using core::gamedata::DetectionEnvironment;
using core::gamedata::findGameDirectories;
using core::gamedata::parseSteamLibraryFolders;
using support::TempDir;
using support::writeFile;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A fake machine: a home directory, a root for the system's directories, and a search path.
struct Machine {
    TempDir dir;
    std::string home() const { return dir.file("home/player"); }
    std::string root() const { return dir.file("root"); }

    Machine() { std::filesystem::create_directories(home()); }

    DetectionEnvironment env(const std::string& path = "/usr/local/bin:/usr/bin") const {
        return {home(), path, root()};
    }
    // A game directory holding the given files (an "id1" with "pak0.pak" by default).
    void game(const std::string& at, std::initializer_list<const char*> id1Files = {"id1/pak0.pak"}) const {
        std::filesystem::create_directories(at);
        for (const char* f : id1Files) writeFile(at + "/" + f, "PACK");
    }
    void executable(const std::string& path) const {
        writeFile(path, "#!/bin/sh\n");
        ::chmod(path.c_str(), 0755);
    }
};

std::vector<std::string> locations(const DetectionEnvironment& env) {
    std::vector<std::string> out;
    for (const auto& p : DetectGameLocations(env)) out.push_back(p.location());
    return out;
}

} // namespace

TEST(GameDetection, GameDirectoryNeedsId1WithPak0OrMaps) {
    TempDir t;
    struct Case {
        const char* name;
        const char* file;
        bool game;
    };
    const Case cases[] = {
        {"pak0", "id1/pak0.pak", true},
        {"steam letter case", "Id1/PAK0.PAK", true},
        {"maps only", "id1/maps/start.bsp", true},
        {"maps in capitals", "ID1/MAPS/x", true},
        {"id1 without game files", "id1/config.cfg", false},
        {"pak0 beside id1", "pak0.pak", false},
        {"only pak1", "id1/pak1.pak", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = t.file(c.name);
        writeFile(dir + "/" + c.file, "x");
        EXPECT_EQ(core::gamedata::isGameDirectory(dir), c.game);
    }
    EXPECT_FALSE(core::gamedata::isGameDirectory(t.file("missing")));
}

TEST(GameDetection, SteamLibraryList) {
    const char* today = R"("libraryfolders"
{
	"0"
	{
		"path"		"/home/player/.local/share/Steam"
		"label"		""
		"apps"		{ "2310"		"12345" }
	}
	"1"
	{
		"path"		"/mnt/games/SteamLibrary/"
		"apps"		{ }
	}
})";
    EXPECT_THAT(parseSteamLibraryFolders(today),
                ElementsAre("/home/player/.local/share/Steam", "/mnt/games/SteamLibrary"));
    const char* older = R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1600000000"
	"ContentStatsID"		"-123"
	"1"		"/media/second/Steam Games"
})";
    EXPECT_THAT(parseSteamLibraryFolders(older), ElementsAre("/media/second/Steam Games"));
    EXPECT_THAT(parseSteamLibraryFolders("\"path\" \"C:\\\\Games\""), IsEmpty());
    EXPECT_THAT(parseSteamLibraryFolders("\"path\" \"/unterminated"), ElementsAre("/unterminated"));
    EXPECT_THAT(parseSteamLibraryFolders(""), IsEmpty());
}

TEST(GameDetection, EveryUsualPlace) {
    Machine m;
    const std::string h = m.home();
    m.game(h + "/quake", {"id1/pak0.pak"});
    m.game(h + "/.quakespasm", {"id1/maps/start.bsp"});
    // Steam in the home directory, its Quake in Steam's own letter case.
    m.game(h + "/.local/share/Steam/steamapps/common/Quake", {"Id1/PAK0.PAK"});
    m.game(h + "/.local/share/Steam/steamapps/common/Quake/rerelease", {"id1/pak0.pak"});
    // A second Steam library on another drive, named in the library list.
    const std::string drive = m.root() + "/mnt/games/SteamLibrary";
    m.game(drive + "/steamapps/common/Quake", {"id1/pak0.pak", "id1/pak1.pak"});
    writeFile(h + "/.local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + h +
                  "/.local/share/Steam\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n");
    // ~/.steam/steam is a link to the same Steam: its games are not listed twice.
    std::filesystem::create_directories(h + "/.steam");
    std::filesystem::create_directory_symlink(h + "/.local/share/Steam", h + "/.steam/steam");
    // GOG: the installer's folder with the data in "game", and a launcher's folder.
    m.game(h + "/GOG Games/Quake/game", {"id1/pak0.pak"});
    m.game(h + "/Games/Heroic/Quake", {"ID1/PAK0.PAK"});
    // The system's shared game data.
    m.game(m.root() + "/usr/share/games/quake", {"id1/pak0.pak"});
    // Not games: an empty ~/.quake and a folder of another game.
    std::filesystem::create_directories(h + "/.quake");
    m.game(h + "/GOG Games/Doom", {"id1/pak0.pak"});

    EXPECT_THAT(findGameDirectories(m.env(":")),
                ElementsAre(drive + "/steamapps/common/Quake", h + "/quake", h + "/.quakespasm",
                            h + "/.local/share/Steam/steamapps/common/Quake",
                            h + "/.local/share/Steam/steamapps/common/Quake/rerelease", h + "/GOG Games/Quake/game",
                            h + "/Games/Heroic/Quake", m.root() + "/usr/share/games/quake"));
}

TEST(GameDetection, NothingFound) {
    Machine m;
    EXPECT_THAT(findGameDirectories(m.env()), IsEmpty());
    EXPECT_THAT(DetectGameLocations(m.env()), IsEmpty());
    // Engines alone make no pair.
    m.executable(m.root() + "/usr/games/quakespasm");
    EXPECT_THAT(DetectGameLocations(m.env()), IsEmpty());
    // An empty home (no HOME set) still looks at the system's directories.
    DetectionEnvironment noHome{"", "", m.root()};
    m.game(m.root() + "/usr/local/games/quake");
    EXPECT_THAT(locations(noHome), ElementsAre(m.root() + "/usr/local/games/quake/quakespasm"));
}

TEST(GameDetection, PairsBestFirst) {
    Machine m;
    const std::string h = m.home();
    m.game(h + "/quake");
    m.executable(h + "/quake/vkquake");
    m.executable(h + "/quake/ironwail");
    writeFile(h + "/quake/quakespasm", "not executable");
    const std::string games = m.root() + "/usr/share/games/quake";
    m.game(games);
    // The search path's entries lie under the root too; /usr/games is searched even when
    // the path leaves it out, and relative entries never are.
    const std::string bin = "/opt/engines/bin";
    m.executable(m.root() + bin + "/darkplaces");
    m.executable(m.root() + bin + "/quakespasm");
    m.executable(m.root() + bin + "/darkplaces-server"); // a server, not an engine to play with
    std::filesystem::create_directories(m.root() + bin + "/ironwail"); // a directory, not a program
    m.executable(m.root() + "/usr/games/quakespasm");
    m.executable(m.root() + "/usr/games/fteqw");
    m.executable(m.dir.file("relative/ezquake"));

    const DetectionEnvironment env{h, "relative::" + bin + "/", m.root()};
    EXPECT_THAT(locations(env), ElementsAre(h + "/quake/ironwail", h + "/quake/vkquake", h + "/quake/quakespasm",
                                            h + "/quake/fteqw", h + "/quake/darkplaces", games + "/quakespasm",
                                            games + "/fteqw", games + "/darkplaces"));
    const auto pairs = DetectGameLocations(env);
    ASSERT_EQ(pairs.size(), 8u);
    EXPECT_TRUE(pairs[1].besideGame);
    EXPECT_FALSE(pairs[2].besideGame);
    EXPECT_EQ(pairs[2].gameDir, h + "/quake");
    EXPECT_EQ(pairs[2].engine, "quakespasm");
}

TEST(GameDetection, FullGameComesFirst) {
    Machine m;
    const std::string h = m.home();
    m.game(h + "/quake", {"id1/pak0.pak"});
    m.game(h + "/.local/share/quake", {"id1/pak0.pak", "id1/PAK1.PAK"});
    m.executable(m.root() + "/usr/games/quakespasm");
    EXPECT_THAT(locations(m.env("")),
                ElementsAre(h + "/.local/share/quake/quakespasm", h + "/quake/quakespasm"));
}

TEST(GameDetection, CliPrintsThePairs) {
    IGNITE_NEED_REALDATA();
    Machine m;
    m.game(m.home() + "/quake");
    m.executable(m.home() + "/quake/quakespasm");
    const std::string bin = m.dir.file("bin");
    m.executable(bin + "/ironwail");
    // The real data's LibreQuake game tree (id1 with a maps folder) in ~/.quake.
    std::filesystem::create_directory_symlink(std::string(IGNITE_REALDATA_DIR) + "/librequake-game",
                                              m.home() + "/.quake");

    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("HOME", m.home().c_str(), 1);
    ::setenv("PATH", bin.c_str(), 1);
    support::CliResult r = support::runProgram(IGNITE_CLI, {"detect"});
    support::CliResult usage = support::runProgram(IGNITE_CLI, {"detect", "extra"});
    ::setenv("HOME", m.dir.file("nobody").c_str(), 1);
    ::setenv("PATH", "", 1);
    support::CliResult none = support::runProgram(IGNITE_CLI, {"detect"});
    ::setenv("HOME", savedHome.c_str(), 1);
    ::setenv("PATH", savedPath.c_str(), 1);

    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Lines for the real /usr/share/games/quake and /usr/games may follow on this machine.
    EXPECT_THAT(r.out, testing::StartsWith(m.home() + "/quake/quakespasm\n" + m.home() + "/quake/ironwail\n" +
                                           m.home() + "/.quake/ironwail\n"));
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "");
}
