/*
 * Runs the command-line program's launch command against a settings file and checks what the
 * started game received. A fake game binary copied into a temporary game directory writes its
 * working directory, its arguments and the config it was told to exec into the file named by
 * IGNITE_FAKEGAME_OUT, and waitForFakeGameRun reads that record back. The fixture sets the
 * variable in SetUp and clears it in TearDown, and each test gets a fresh directory tree. A
 * parameterised suite repeats one launch with real engines when real data is present.
 */
#include "support/CliRunner.h"
#include "support/EngineGame.h"
#include "support/FakeGame.h"
#include "support/TempDir.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sys/stat.h>

using support::CliResult;
using support::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A settings file with the one QuakeSet "Run Set", written with CR LF lines.
std::string settingsFor(const std::string& body) {
    // The first QuakeSet "Other" is the default and points at a directory that does not exist, so
    // a launch that used it instead of "Run Set" would fail; every LF is turned into CR LF below.
    std::string text = "[Main]\nQuakeSets=Other,Run Set\nDefaultQuakeSet=Other\n\n[QuakeSet Other]\nQuakeDir=/nowhere\n"
                       "\n[QuakeSet Run Set]\n" +
                       body;
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The QuakeSet is named in lower case, so the launcher must find "Run Set" without regard to
// letter case.
CliResult launch(const std::string& ini) { return support::runProgram(IGNITE_CLI, {"launch", ini, "run set"}); }

// A game directory holding fakegame as "Fake Game", the patch "MyMod" and a plain file.
class CliLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(game() + "/id1");
        fs::create_directories(game() + "/MyMod/maps");
        support::writeFile(game() + "/MyMod/maps/start.bsp", "x");
        fs::copy_file(FAKEGAME, game() + "/Fake Game");
        support::writeFile(game() + "/notes.txt", "not a program");
        ::setenv("IGNITE_FAKEGAME_OUT", record().c_str(), 1);
    }
    // Clearing the variable keeps it from reaching programs started by later tests in this
    // process.
    void TearDown() override { ::unsetenv("IGNITE_FAKEGAME_OUT"); }

    std::string game() const { return m_dir.file("game"); }
    std::string ini() const { return m_dir.file("Ignite.ini"); }
    std::string record() const { return m_dir.file("fakegame.record"); }

    TempDir m_dir;
};

} // namespace

TEST_F(CliLaunch, StartsTheGameInItsDirectoryWithEveryArgumentWhole) {
    support::writeFile(ini(), settingsFor("QuakeDir=" + game() +
                                          "\nQuakeApp=Fake Game\nSelectedPatch=mymod\nConfigFiles=Mine.cfg\n"
                                          "ServerName=1My Host\nSelectedMap=e1m1\n"
                                          "AdditionalArguments=+set a \"b c\" x;y $HOME 'q' \"say \"\"\"hi\"\"\" now\" "
                                          "back\\slash `id`\n"));
    CliResult r = launch(ini());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    auto run = support::waitForFakeGameRun(record());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->workingDirectory, game());
    // Each quoted group stays one argument and nothing has shell meaning: ;, $HOME, single quotes,
    // the backslash and backticks pass through as written. Three double quotes in a row inside a
    // quoted group give one literal quote, so "say """hi""" now" arrives as say "hi" now. The
    // patch goes in as -game MyMod, its directory's spelling, although the settings say mymod.
    EXPECT_EQ(run->arguments, (std::vector<std::string>{"-game", "MyMod", "+set", "a", "b c", "x;y", "$HOME", "'q'",
                                                        "say \"hi\" now", "back\\slash", "`id`", "+exec",
                                                        "~ignite.tmp"}));
    // The stored ServerName's first character is not part of the name: "1My Host" yields hostname
    // "My Host", quoted because of its space.
    const std::string config = "echo **\r\n"
                               "echo ** QuakeSet Run Set\r\n"
                               "echo ** Ignite Version 0.93 Beta\r\n"
                               "echo **\r\n"
                               "exec Mine.cfg\r\n"
                               "hostname \"My Host\"\r\n"
                               "map e1m1\r\n";
    ASSERT_TRUE(run->config);
    EXPECT_EQ(*run->config, config);
    // The file stays for the game; the settings were saved with this QuakeSet selected.
    EXPECT_EQ(support::readFile(game() + "/MyMod/~ignite.tmp"), config);
    // Launching saves the settings back, making the launched set the default and storing the
    // resolved executable path as QuakeLocations.
    const std::string saved = support::readFile(ini());
    EXPECT_THAT(saved, HasSubstr("DefaultQuakeSet=Run Set\r\n"));
    EXPECT_THAT(saved, HasSubstr("QuakeLocations=" + game() + "/Fake Game\r\n"));
}

TEST_F(CliLaunch, WithoutConfigLinesNoFileIsWritten) {
    support::writeFile(ini(), settingsFor("QuakeDir=" + game() + "\nQuakeApp=Fake Game\nSelectedMap=\n"));
    CliResult r = launch(ini());
    EXPECT_EQ(r.status, 0) << r.err;
    auto run = support::waitForFakeGameRun(record());
    ASSERT_TRUE(run);
    // An empty SelectedMap and no other config option give no arguments at all, not even +exec.
    EXPECT_TRUE(run->arguments.empty());
    EXPECT_FALSE(run->config);
    EXPECT_FALSE(std::filesystem::exists(game() + "/id1/~ignite.tmp"));
}

TEST_F(CliLaunch, FailuresShowTheLaunchersMessageAndStartNothing) {
    const std::string wrongExe = "ignite-cli: Sorry, Dude.  There's somethin' wrong with your executable name.";
    const std::string wrongDir = "ignite-cli: Sorry, Dude.  That's not a valid directory.";
    struct Case {
        const char* name;
        std::string body;
        std::string message;
    } cases[] = {
        {"missing executable", "QuakeDir=" + game() + "\nQuakeApp=No Such Game\n", wrongExe},
        {"a file that cannot be executed", "QuakeDir=" + game() + "\nQuakeApp=notes.txt\n", wrongExe},
        {"missing game directory", "QuakeDir=" + game() + "/gone\nQuakeApp=Fake Game\n", wrongDir},
        {"missing patch directory with config lines",
         "QuakeDir=" + game() + "\nQuakeApp=Fake Game\nSelectedPatch=Gone\nSelectedMap=e1m1\n", wrongDir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::writeFile(ini(), settingsFor(c.body));
        CliResult r = launch(ini());
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, ::testing::StartsWith(c.message));
        // The message is the only line written to stderr.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
    // Give a wrongly started game the time to show itself.
    EXPECT_FALSE(support::waitForFakeGameRun(record(), 300));
}

// The real engines: what they print shows what they were given.
class CliLaunchEngine : public ::testing::TestWithParam<const char*> {};

// Needs the real data directory and an installed engine; waitForOutput returns what the engine
// printed, or nothing when it did not finish.
TEST_P(CliLaunchEngine, EngineRunsTheQuakeSet) {
    IGNITE_NEED_REALDATA();
    support::EngineGame engine(GetParam(), IGNITE_REALDATA_DIR);
    if (!engine.skipReason().empty()) GTEST_SKIP() << engine.skipReason();
    TempDir dir;
    const std::string ini = dir.file("Ignite.ini");
    support::writeFile(ini, settingsFor("QuakeDir=" + engine.gameDir() + "\nQuakeApp=" +
                                        support::EngineGame::wrapperName() +
                                        "\nSelectedPatch=mymod\nConfigFiles=Mine.cfg\nServerName=1My Host\n"
                                        "SelectedMap=e1m1\nAdditionalCommands=path\n"));
    CliResult r = launch(ini);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = engine.waitForOutput();
    ASSERT_TRUE(out) << "the engine did not finish";
    SCOPED_TRACE(*out);
    EXPECT_THAT(*out, HasSubstr("execing ~ignite.tmp"));
    EXPECT_THAT(*out, HasSubstr("** QuakeSet Run Set"));
    EXPECT_THAT(*out, HasSubstr("** Ignite Version 0.93 Beta"));
    EXPECT_THAT(*out, HasSubstr(support::EngineGame::MineCfgMarker));
    EXPECT_THAT(*out, Not(HasSubstr(support::EngineGame::DecoyMarker)));
    EXPECT_TRUE(std::regex_search(*out, std::regex("\nhost: +My Host\n")));
    EXPECT_TRUE(std::regex_search(*out, std::regex("\nmap: +e1m1\n")));
    // The patch, named in its own letter case, is the engine's game directory.
    EXPECT_TRUE(std::regex_search(*out, std::regex("Current search path:\n[^\n]*MyMod/?\n")));
}

// Test names may hold only letters, digits and underscores, so "darkplaces-server" is shown as
// "darkplaces".
INSTANTIATE_TEST_SUITE_P(Engines, CliLaunchEngine, ::testing::Values("quakespasm", "darkplaces-server"),
                         [](const ::testing::TestParamInfo<const char*>& engine) {
                             return std::string(engine.param) == "quakespasm" ? "quakespasm" : "darkplaces";
                         });
