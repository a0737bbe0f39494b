/*
 * Tests the helpers that turn built launch texts into a run: splitting a command line into
 * arguments, naming and writing the temporary config, matching a patch to its directory, finding
 * the executable, judging why a game directory is missing, and recording temporary files. Failures
 * come out as core::RunTimeError, whose number errorNumberOf returns, with 0 when nothing is
 * thrown.
 */
#include "core/launch/LaunchPlan.h"

#include "core/app/RunTimeError.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace core::launch;
using core::StringList;
using support::TempDir;
using ::testing::HasSubstr;

namespace {

// Runs `f` and returns the number of the RunTimeError it throws (0 when it throws none).
template <typename F>
std::int32_t errorNumberOf(F&& f, std::string* description = nullptr) {
    try {
        f();
    } catch (const core::RunTimeError& e) {
        // The description is copied only when a pointer is given, so callers that check just the
        // number pass nothing.
        if (description != nullptr) *description = e.description();
        return e.number();
    }
    return 0;
}

void makeExecutable(const std::string& path, bool executable = true) {
    // A shell script whose mode decides whether it counts as executable: 0755 yes, 0644 no.
    support::writeFile(path, "#!/bin/sh\n");
    ::chmod(path.c_str(), executable ? 0755 : 0644);
}

} // namespace

TEST(LaunchPlan, SplitCommandFollowsTheLaunchersRules) {
    struct Case {
        const char* command;
        StringList args;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b", {"a", "b"}},
        {"  a \t b\r\n", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"\"\"", {}},
        {"a \"\" b", {"a", "b"}},
        {"\"\"\"", {"\""}},
        {"\"My \"\"\"Pit\"\"\" Server\"", {"My \"Pit\" Server"}},
        {"a;b $HOME 'q r' back\\slash", {"a;b", "$HOME", "'q", "r'", "back\\slash"}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"caf\xC3\xA9 x", {"caf\xC3\xA9", "x"}},
        // No-break space and em space separate, as QChar::isSpace says.
        {"a\xC2\xA0" "b\xE2\x80\x83" "c", {"a", "b", "c"}},
        {"\"a\xC2\xA0" "b\"", {"a\xC2\xA0" "b"}},
        // Bytes that are not UTF-8 are kept, not taken for separators.
        {"a\xA0" "b \xFF", {"a\xA0" "b", "\xFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(SplitCommand(c.command), c.args);
    }
}

TEST(LaunchPlan, TempConfigPathAndText) {
    // With no patch the file goes in id1; a trailing slash on the game directory is not doubled.
    EXPECT_EQ(TempConfigPath("/games/quake", ""), "/games/quake/id1/~ignite.tmp");
    EXPECT_EQ(TempConfigPath("/games/quake/", "My Mod"), "/games/quake/My Mod/~ignite.tmp");
    // The text gets four echo lines naming the QuakeSet and version, then the config text with one
    // CR LF added at its end.
    EXPECT_EQ(TempConfigFileText("Deathmatch", "exec Mine.cfg\r\nmap e1m1"),
              "echo **\r\n"
              "echo ** QuakeSet Deathmatch\r\n"
              "echo ** Ignite Version 0.93 Beta\r\n"
              "echo **\r\n"
              "exec Mine.cfg\r\nmap e1m1\r\n");
}

TEST(LaunchPlan, PatchDirectoryIsTheListedName) {
    const StringList list{"[None - id1 only]", "MyMod", "ctf"};
    // The match ignores letter case and returns the list's spelling; a name not in the list comes
    // back as given, and the first entry is not matched in another case.
    EXPECT_EQ(PatchDirectoryName("mymod", list), "MyMod");
    EXPECT_EQ(PatchDirectoryName("CTF", list), "ctf");
    EXPECT_EQ(PatchDirectoryName("gone", list), "gone");
    EXPECT_EQ(PatchDirectoryName("", list), "");
    EXPECT_EQ(PatchDirectoryName("[none - id1 only]", list), "[none - id1 only]");
}

TEST(LaunchPlan, PlanFromTheBuiltTexts) {
    LaunchInputs in;
    in.QuakeSetName = "Set";
    in.QuakeDir = "/g";
    in.QuakeApp = "quake spasm";
    in.PatchDirectory = "My Mod";
    in.QuakeCommandLine = "quake spasm -game \"My Mod\" +set a \"b c\" +exec ~ignite.tmp";
    in.TempConfigText = "map e1m1";
    LaunchPlan p = MakeLaunchPlan(in);
    EXPECT_EQ(p.QuakeApp, "quake spasm");
    // Neither word of the unquoted executable name "quake spasm" appears in the arguments, so
    // QuakeApp is taken off the front of the command line before the rest is split.
    EXPECT_EQ(p.arguments, (StringList{"-game", "My Mod", "+set", "a", "b c", "+exec", "~ignite.tmp"}));
    EXPECT_EQ(p.workingDirectory, "/g");
    // The working directory is the game directory itself, while the config file goes into the
    // patch directory.
    EXPECT_EQ(p.tempConfigPath, "/g/My Mod/~ignite.tmp");
    EXPECT_TRUE(p.writesTempConfig());
    EXPECT_THAT(p.tempConfigFileText, HasSubstr("echo ** QuakeSet Set\r\n"));

    in.TempConfigText.clear();
    in.QuakeCommandLine = "quake spasm";
    p = MakeLaunchPlan(in);
    EXPECT_TRUE(p.arguments.empty());
    EXPECT_FALSE(p.writesTempConfig());
    EXPECT_EQ(p.tempConfigFileText, "");
}

TEST(LaunchPlan, ExecutableIsFoundInTheGameDirectoryThenOnThePath) {
    TempDir dir;
    const std::string game = dir.file("game");
    const std::string bin = dir.file("bin");
    std::filesystem::create_directories(game);
    makeExecutable(bin + "/engine");
    makeExecutable(bin + "/other");
    // The search path holds a relative entry and an empty one besides bin, and only bin has the
    // files.
    const std::string path = "relative:" + bin + ":";

    // Not in the game directory: the path's one.
    EXPECT_EQ(ResolveExecutable(game, "engine", path), bin + "/engine");
    // In the game directory and executable: that one first.
    makeExecutable(game + "/engine");
    EXPECT_EQ(ResolveExecutable(game, "engine", path), game + "/engine");
    // In the game directory but not executable: the player's file is wrong, no other is taken.
    makeExecutable(game + "/other", false);
    std::string why;
    EXPECT_EQ(errorNumberOf([&] { ResolveExecutable(game, "other", path); }, &why), core::ErrorNumber::FileNotFound);
    EXPECT_THAT(why, HasSubstr("cannot be executed"));
    // A directory of that name is no executable file; the search goes on.
    std::filesystem::create_directories(game + "/dirname");
    makeExecutable(bin + "/dirname");
    EXPECT_EQ(ResolveExecutable(game, "dirname", path), bin + "/dirname");
    EXPECT_EQ(errorNumberOf([&] { ResolveExecutable(game, "nowhere-to-be-found", path); }),
              core::ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { ResolveExecutable(game, "", path); }), core::ErrorNumber::FileNotFound);
}

TEST(LaunchPlan, ExecutableFallsBackToUsrGames) {
    if (!std::filesystem::exists("/usr/games/quakespasm")) GTEST_SKIP() << "quakespasm is not installed in /usr/games";
    TempDir dir;
    // The search path holds nothing usable, so only the /usr/games fallback can find the engine.
    EXPECT_EQ(ResolveExecutable(dir.path(), "quakespasm", "/nonexistent"), "/usr/games/quakespasm");
}

TEST(LaunchPlan, GameDirectoryFailuresAreClassified) {
    TempDir dir;
    support::writeFile(dir.file("plain/file"), "x");
    std::filesystem::create_directories(dir.file("fstab-point"));
    std::filesystem::create_directories(dir.file("mounted-point"));
    std::filesystem::create_directories(dir.file("media/user"));
    std::filesystem::create_directories(dir.file("media/user/STICK/quake"));
    MountTable mounts;
    // configured lists mount points that may not be mounted, mounted lists those that are, here
    // with a trailing slash that must not stop the match, and removableRoots is where media appear
    // one or two levels down.
    mounts.configured = {dir.file("fstab-point"), dir.file("mounted-point")};
    mounts.mounted = {"/", dir.file("mounted-point") + "/"};
    mounts.removableRoots = {dir.file("media")};

    struct Case {
        const char* name;
        std::string dir;
        std::int32_t number;
    } cases[] = {
        {"an existing directory", dir.file("plain"), 0},
        {"a trailing separator", dir.file("plain") + "/", 0},
        {"a file", dir.file("plain/file"), core::ErrorNumber::PathNotFound},
        {"below a file", dir.file("plain/file/quake"), core::ErrorNumber::PathNotFound},
        {"missing", dir.file("plain/quake"), core::ErrorNumber::PathNotFound},
        {"empty", "", core::ErrorNumber::PathNotFound},
        {"relative and missing", "no/such/dir", core::ErrorNumber::PathNotFound},
        {"an fstab mount point that is not mounted", dir.file("fstab-point/quake"),
         core::ErrorNumber::DeviceUnavailable},
        {"missing on a mounted fstab mount point", dir.file("mounted-point/quake"), core::ErrorNumber::PathNotFound},
        {"a removable medium's directory gone", dir.file("media/user/OTHER/quake"),
         core::ErrorNumber::DeviceUnavailable},
        {"a medium mounted right below the root, gone", dir.file("media/CDROM/quake"),
         core::ErrorNumber::DeviceUnavailable},
        {"missing on a medium that is there", dir.file("media/user/STICK/quake2"), core::ErrorNumber::PathNotFound},
        {"deeper than a mount point would be", dir.file("media/user/STICK/a/b"), core::ErrorNumber::PathNotFound},
    };
    // A missing directory is DeviceUnavailable under a configured mount point that is not mounted,
    // or under a removable root where the medium's own directory is gone; otherwise, including a
    // path deeper than any medium, it is PathNotFound. Traced: media/user/OTHER is absent, so its
    // quake is DeviceUnavailable, while STICK exists and its missing a/b is PathNotFound.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorNumberOf([&] { CheckGameDirectory(c.dir, mounts); }), c.number);
    }
}

TEST(LaunchPlan, MountTableOfThisMachine) {
    const MountTable t = ReadMountTable();
    // The table is read before the skip check, so reading must not throw where /proc/self/mounts
    // is absent.
    if (!std::filesystem::exists("/proc/self/mounts")) GTEST_SKIP() << "no /proc/self/mounts here";
    EXPECT_THAT(t.mounted, ::testing::Contains("/"));
}

TEST(LaunchPlan, WritesTheTemporaryFile) {
    TempDir dir;
    LaunchInputs in;
    in.QuakeSetName = "S";
    in.QuakeDir = dir.path();
    in.TempConfigText = "map e1m1";
    in.QuakeCommandLine = "q +exec ~ignite.tmp";
    in.QuakeApp = "q";
    // With no PatchDirectory the plan points at id1/~ignite.tmp under the temporary directory.
    LaunchPlan p = MakeLaunchPlan(in);

    // No id1 yet: the directory is missing.
    EXPECT_EQ(errorNumberOf([&] { WriteTempConfig(p); }), core::ErrorNumber::PathNotFound);
    // An older, longer file is replaced whole.
    support::writeFile(dir.file("id1/~ignite.tmp"), std::string(500, 'x'));
    // The file is replaced, not written over in place, so the older 500 bytes leave no tail.
    WriteTempConfig(p);
    EXPECT_EQ(support::readFile(dir.file("id1/~ignite.tmp")), p.tempConfigFileText);

    // A directory in the file's place is another kind of failure.
    in.PatchDirectory = "odd";
    std::filesystem::create_directories(dir.file("odd/~ignite.tmp"));
    p = MakeLaunchPlan(in);
    const std::int32_t n = errorNumberOf([&] { WriteTempConfig(p); });
    EXPECT_NE(n, 0);
    // A directory in the file's place gives some nonzero number other than PathNotFound.
    EXPECT_NE(n, core::ErrorNumber::PathNotFound);
}

TEST(LaunchPlan, TempFileRegister) {
    struct Step {
        std::string path;
        std::int16_t runAction;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        StringList files;
        std::int16_t last;
    } cases[] = {
        {"recorded once per launch", {{"/a", 0}, {"/a", 0}, {"/b", 1}}, {"/a", "/a", "/b"}, 2},
        {"other actions record like 0", {{"/a", 7}, {"/a", -1}}, {"/a", "/a"}, 1},
        {"exit blanks every earlier record of the path", {{"/a", 0}, {"/b", 0}, {"/a", 0}, {"/a", 2}},
         {"", "/b", ""}, 2},
        {"exit records nothing", {{"/a", 2}}, {}, -1},
    };
    // Each step calls RecordTempFile; last is the index of the newest record, -1 while there is
    // none. Action 2 records nothing and blanks every earlier entry for its path: /a, /b, /a give
    // indexes 0 to 2, then exit on /a leaves "", /b, "" and last stays 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringList files;
        std::int16_t last = -1;
        for (const Step& s : c.steps) RecordTempFile(files, last, s.path, s.runAction);
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(last, c.last);
    }
}
