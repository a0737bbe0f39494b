/*
 * Runs the command-line program's preview command and checks its printed text. Each test writes a
 * settings file in the program's own CR LF form, picks a QuakeSet by name or by default, and
 * compares the "Command Line:" and "Config File:" sections, which the command prints with plain
 * line feeds. Some cases need a game tree, because a patch is only selected when its directory
 * holds patch files.
 */
#include "support/CliRunner.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using support::CliResult;
using support::TempDir;
using ::testing::HasSubstr;

namespace {

// A settings file as the program writes it: CR LF lines, [Main] then one section per QuakeSet.
std::string settingsText(const std::string& main, const std::vector<std::pair<std::string, std::string>>& sets) {
    auto crlf = [](std::string text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') out += '\r';
            out += c;
        }
        return out;
    };
    std::string text = crlf("[Main]\n" + main);
    // Each QuakeSet section is preceded by a blank line, converted to CR LF like the rest.
    for (const auto& [name, body] : sets) text += crlf("\n[QuakeSet " + name + "]\n" + body);
    return text;
}

CliResult preview(const std::vector<std::string>& args) { return support::runProgram(IGNITE_CLI, args); }

// A game directory with the patch "CTF" (maps only), the patch "My Patch" (a PAK) and a
// directory "notes" that holds no patch files.
void writeGameTree(const TempDir& dir) {
    // A PAK or a maps directory makes a directory a patch; "notes" holds only a text file.
    support::writeFile(dir.file("game/id1/pak0.pak"), "PACK");
    support::writeFile(dir.file("game/CTF/maps/ctf1.bsp"), "x");
    support::writeFile(dir.file("game/My Patch/pak0.pak"), "PACK");
    support::writeFile(dir.file("game/notes/readme.txt"), "x");
}

} // namespace

TEST(CliPreview, WorkedExampleThroughASettingsFile) {
    TempDir dir;
    writeGameTree(dir);
    std::string ini = dir.file("Ignite.ini");
    support::writeFile(ini, settingsText("QuakeSets=Default,DM\nDefaultQuakeSet=DM\n",
                                         {{"Default", "QuakeDir=" + dir.file("game") + "\n"},
                                          {"DM", "QuakeDir=" + dir.file("game") +
                                                     "\nQuakeApp=glquake.exe\nnosound=1\nwinmem=16\n"
                                                     "deathmatch=1\nMemoryType=1\nServerType=1\nMaxPlayers=8\n"
                                                     "FileOption=0\nSelectedMap=e1m1\nSelectedPatch=CTF\n"
                                                     "ConfigFiles=Autoexec.cfg\nGLWindowed=1\n"}}));
    CliResult r = preview({"preview", ini});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Traced: nosound=1 gives -nosound, winmem=16 gives -winmem 16 and MemoryType=1 adds -winlock,
    // ServerType=1 with MaxPlayers=8 gives -listen 8, GLWindowed=1 adds both -window and the
    // _windowed_mouse line, and FileOption=0 lets SelectedMap end the config with map e1m1.
    EXPECT_EQ(r.out,
              "Command Line:\n"
              "glquake.exe -game CTF -window -nosound -winmem 16 -winlock -listen 8 +exec ~ignite.tmp\n"
              "\n"
              "Config File:\n"
              "exec Autoexec.cfg\n"
              "deathmatch 1\n"
              "_windowed_mouse 1\n"
              "map e1m1\n");
}

TEST(CliPreview, SelectsTheQuakeSetAndItsPatch) {
    TempDir dir;
    writeGameTree(dir);
    std::string game = "QuakeDir=" + dir.file("game") + "\n";
    std::string ini = dir.file("Ignite.ini");
    support::writeFile(ini, settingsText("QuakeSets=First,Second,Third\nDefaultQuakeSet=second\n",
                                         {{"First", game + "SelectedPatch=ctf\nQuakeApp=first\n"},
                                          {"Second", game + "SelectedPatch=MY PATCH\nQuakeApp=second\n"},
                                          {"Third", game + "SelectedPatch=notes\nQuakeApp=third\n"}}));
    // The default "second" and a name given on the command line match QuakeSets in any letter
    // case; an unknown name falls back to the default, and the patch is shown in its directory's
    // spelling, quoted when it has a space.
    struct Case {
        std::vector<std::string> args;
        std::string commandLine;
    } cases[] = {
        {{"preview", ini}, "second -game \"My Patch\""},
        {{"preview", ini, "FIRST"}, "first -game CTF"},
        {{"preview", ini, "nobody"}, "second -game \"My Patch\""},
        // "notes" is a directory but not a patch, so nothing is selected.
        {{"preview", ini, "third"}, "third"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        CliResult r = preview(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "Command Line:\n" + c.commandLine + "\n");
    }

    // Without the default QuakeSet the first one is shown.
    support::writeFile(ini, settingsText("QuakeSets=First,Second\nDefaultQuakeSet=gone\n",
                                         {{"First", game + "QuakeApp=first\n"}, {"Second", game}}));
    EXPECT_EQ(preview({"preview", ini}).out, "Command Line:\nfirst\n");
}

TEST(CliPreview, PreviewTexts) {
    TempDir dir;
    std::string ini = dir.file("Ignite.ini");
    // Traced: "&&" in AdditionalCommands splits it into lines; a skill value puts skill before and
    // after the map line; negative numbers count as unset, so MaxPlayers=-1 leaves -listen bare
    // and no config file is made; PlayerName is never quoted.
    struct Case {
        const char* name;
        std::string body;
        std::string out;
    } cases[] = {
        // A config text ending in CR LF gets no second line feed.
        {"config text ending with a line break", "deathmatch=1\n",
         "Command Line:\nquake +exec ~ignite.tmp\n\nConfig File:\ndeathmatch 1\n"},
        {"host name quoted, player name as written",
         "ServerName=1My Server\nPlayerName=1Big Ranger\nConfigFiles=My Keys.cfg\n",
         "Command Line:\nquake +exec ~ignite.tmp\n\nConfig File:\nexec \"My Keys.cfg\"\nhostname \"My Server\"\n"
         "name Big Ranger\n"},
        {"additional commands", "AdditionalCommands=bind x jump&&bind y fire\nskill=2\nSelectedMap=e1m1\n",
         "Command Line:\nquake +exec ~ignite.tmp\n\nConfig File:\nskill 2\nbind x jump\nbind y fire\nmap e1m1\nskill 2\n"},
        {"off values are not used", "winmem=-17\nskill=-3\nGLBPP=-33\nGLWaterAlpha=-1.4\nMaxPlayers=-1\nServerType=1\n",
         "Command Line:\nquake -listen\n"},
        {"GL options", "GLBPP=32\nGLWidth=1024\nGLHeight=768\nGLWaterAlpha=0.4\nGLPlayerMip=2\n",
         "Command Line:\nquake -width 1024 -height 768 -bpp 32 +exec ~ignite.tmp\n\nConfig File:\n"
         "gl_playermip \"2\"\nr_wateralpha 0.4\n"},
    };
    // Every case points QuakeDir at a directory that does not exist, and preview still succeeds,
    // so it does not check the game directory.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::writeFile(ini, settingsText("QuakeSets=Only\n", {{"Only", "QuakeDir=" + dir.file("none") + "\n" + c.body}}));
        CliResult r = preview({"preview", ini});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(CliPreview, MissingFileBadNumbersAndWrongUse) {
    TempDir dir;
    // A missing settings file gives the defaults: one QuakeSet running plain "quake".
    CliResult missing = preview({"preview", dir.file("absent.ini")});
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.out, "Command Line:\nquake\n");

    // A number too large for its field is reported; that field keeps its default, the others are read.
    std::string ini = dir.file("Ignite.ini");
    // GLWidth=99999 does not fit its field; the rest of the QuakeSet is still read, so QuakeApp
    // and nosound take effect while no -width appears.
    support::writeFile(ini, settingsText("QuakeSets=Big\n", {{"Big", "QuakeApp=glquake\nnosound=1\nGLWidth=99999\n"}}));
    CliResult big = preview({"preview", ini});
    EXPECT_EQ(big.status, 0);
    EXPECT_THAT(big.err, HasSubstr("<Loading QuakeSet Big from INI File>"));
    // The report is one line on stderr, and the exit status stays 0.
    EXPECT_EQ(std::count(big.err.begin(), big.err.end(), '\n'), 1);
    EXPECT_EQ(big.out, "Command Line:\nglquake -nosound\n");

    // An empty QuakeSet list starts with the default QuakeSet, as a first start does.
    support::writeFile(ini, settingsText("QuakeSets=\n", {}));
    CliResult none = preview({"preview", ini});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "");
    EXPECT_EQ(none.out, "Command Line:\nquake\n");

    // Status 2 marks wrong use: the settings file is required and at most one QuakeSet name may
    // follow it.
    EXPECT_EQ(preview({"preview"}).status, 2);
    EXPECT_EQ(preview({"preview", ini, "a", "b"}).status, 2);
}
