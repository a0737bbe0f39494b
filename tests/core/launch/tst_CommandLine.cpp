/*
 * Tests BuildCommandLine, which turns a snapshot of the main window's options into the engine
 * command line, the text of the temporary config file, and a preview that joins both. Each case
 * starts from plain(), changes a few fields and compares both texts, so the expected strings show
 * which options produce switches, which produce config lines, and the fixed order of each. The
 * last test checks that CommandLineArgument quotes a patch name so that SplitCommand, the
 * launcher's splitting, gives the same name back.
 */
#include "core/launch/CommandLine.h"
#include "core/launch/LaunchPlan.h"

#include <gtest/gtest.h>

#include <functional>

using namespace core::launch;

namespace {

// The options of a fresh main window: nothing checked, no patch, no map.
OptionSnapshot plain() {
    // The three txtOps entries hold the values for the three chkOpsX boxes: winmem, the UDP port
    // and the IPX port; list entry 0 stands for no patch.
    OptionSnapshot s;
    s.QuakeApp = "quake";
    s.txtOps = {"0", "26000", "26000"};
    s.lstPatches = {"[None - id1 only]", "CTF", "MyPatch", "My Patch"};
    s.lstPatchesIndex = 0;
    return s;
}

// The launcher's splitting of a command line into arguments (QProcess::splitCommand rules).
std::vector<std::string> splitLikeLauncher(const std::string& command) { return SplitCommand(command); }

// A named case: set edits the plain snapshot, and the two strings are the expected command line
// and config text.
struct Case {
    const char* name;
    std::function<void(OptionSnapshot&)> set;
    std::string commandLine;
    std::string config;
};

void checkCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionSnapshot s = plain();
        c.set(s);
        BuiltCommandLine b = BuildCommandLine(s);
        EXPECT_EQ(b.QuakeCommandLine, c.commandLine);
        EXPECT_EQ(b.TempConfigText, c.config);
    }
}

} // namespace

TEST(CommandLine, WorkedExample) {
    OptionSnapshot s = plain();
    s.QuakeApp = "glquake.exe";
    s.lstPatchesIndex = 1; // CTF
    s.chkGLWindowed = 1;
    s.chkOptions[1] = 1; // Disable Sound
    s.chkOpsX[0] = 1;
    s.txtOps[0] = "16";
    s.muMemOps = 1; // Locked
    s.muServerOps = 1;
    s.chkMaxPlayers = 1;
    s.txtMaxPlayers = "8";
    s.chkPlusOp[1] = 1;
    s.txtPlusOp[1] = "1";
    s.lstCfgFiles = {"Autoexec.cfg"};
    s.opFiles = 0;
    s.txtMap = "e1m1";

    BuiltCommandLine b = BuildCommandLine(s);
    // Traced: the executable first, then -game CTF, -window from chkGLWindowed, -nosound from
    // chkOptions[1], -winmem 16, -winlock from muMemOps 1 because the winmem box is checked,
    // -listen 8 from muServerOps 1 with chkMaxPlayers, and +exec ~ignite.tmp last because config
    // lines exist.
    EXPECT_EQ(b.QuakeCommandLine, "glquake.exe -game CTF -window -nosound -winmem 16 -winlock -listen 8 +exec ~ignite.tmp");
    // Config lines are joined with CR LF and the last one, the map, gets none; chkPlusOp[1] is
    // deathmatch, and chkGLWindowed also adds _windowed_mouse 1.
    EXPECT_EQ(b.TempConfigText, "exec Autoexec.cfg\r\ndeathmatch 1\r\n_windowed_mouse 1\r\nmap e1m1");
    EXPECT_EQ(b.Preview, "Command Line:\r\n" + b.QuakeCommandLine + "\r\n\r\nConfig File:\r\n" + b.TempConfigText);
}

TEST(CommandLine, NothingCheckedGivesTheExecutableAlone) {
    BuiltCommandLine b = BuildCommandLine(plain());
    EXPECT_EQ(b.QuakeCommandLine, "quake");
    EXPECT_EQ(b.TempConfigText, "");
    // With no config text the preview ends after the command line and has no Config File section.
    EXPECT_EQ(b.Preview, "Command Line:\r\nquake");
}

TEST(CommandLine, ConfigText) {
    checkCases({
        {"a map alone", [](OptionSnapshot& s) { s.txtMap = "e1m1"; }, "quake +exec ~ignite.tmp", "map e1m1"},
        {"skill twice around the start command",
         [](OptionSnapshot& s) {
             // chkPlusOp[0] is skill; its line is written before the start command and again after
             // it, and with no map the line between stays empty.
             s.chkPlusOp[0] = 1;
             s.txtPlusOp[0] = "2";
             s.txtMap = "e1m1";
         },
         "quake +exec ~ignite.tmp", "skill 2\r\nmap e1m1\r\nskill 2"},
        {"skill without a start command",
         [](OptionSnapshot& s) {
             s.chkPlusOp[0] = 1;
             s.txtPlusOp[0] = "2";
         },
         "quake +exec ~ignite.tmp", "skill 2\r\n\r\nskill 2"},
        {"variable lines end with CR LF when nothing follows",
         [](OptionSnapshot& s) {
             // Lines that precede the start command each end in CR LF, so when nothing follows the
             // text ends with one.
             s.chkPlusOp[1] = 1;
             s.txtPlusOp[1] = "1";
         },
         "quake +exec ~ignite.tmp", "deathmatch 1\r\n"},
        {"record with an empty map keeps the trailing space",
         [](OptionSnapshot& s) {
             // opFiles chooses the start command: 0 map, 1 load, 2 playdemo, 3 record, where
             // record appends the map name after a space even when it is empty; an empty saved
             // game or demo name falls back to the map.
             s.opFiles = 3;
             s.txtRecordDemo = "demo1";
         },
         "quake +exec ~ignite.tmp", "record demo1 "},
        {"record names the map",
         [](OptionSnapshot& s) {
             s.opFiles = 3;
             s.txtRecordDemo = "demo1";
             s.txtMap = "e1m2";
         },
         "quake +exec ~ignite.tmp", "record demo1 e1m2"},
        {"saved game", [](OptionSnapshot& s) { s.opFiles = 1; s.txtSavedGame = "s0"; s.txtMap = "e1m1"; },
         "quake +exec ~ignite.tmp", "load s0"},
        {"play demo", [](OptionSnapshot& s) { s.opFiles = 2; s.txtPlayDemo = "demo1"; s.txtMap = "e1m1"; },
         "quake +exec ~ignite.tmp", "playdemo demo1"},
        {"an empty demo name falls through to the map",
         [](OptionSnapshot& s) { s.opFiles = 2; s.txtSavedGame = "s0"; s.txtMap = "e1m1"; },
         "quake +exec ~ignite.tmp", "map e1m1"},
        {"texts of an unselected file option are ignored",
         [](OptionSnapshot& s) { s.opFiles = 0; s.txtSavedGame = "s0"; s.txtPlayDemo = "d"; s.txtRecordDemo = "r"; },
         "quake", ""},
        {"stop demos is an ordinary map text", [](OptionSnapshot& s) { s.txtMap = "*nodemos"; },
         "quake +exec ~ignite.tmp", "map *nodemos"},
        {"config file names keep their letter case, in list order",
         [](OptionSnapshot& s) { s.lstCfgFiles = {"AUTOEXEC.CFG", "Zz.rc", ""}; },
         "quake +exec ~ignite.tmp", "exec AUTOEXEC.CFG\r\nexec Zz.rc\r\nexec \r\n"},
        {"additional commands go in as one block",
         [](OptionSnapshot& s) { s.txtAddCfg = "bind x jump\r\nbind y fire"; s.txtMap = "e1m1"; },
         "quake +exec ~ignite.tmp", "bind x jump\r\nbind y fire\r\nmap e1m1"},
        {"a grayed box (value 2) is not checked",
         [](OptionSnapshot& s) { s.chkMlook = 2; s.chkGLnovis = 2; s.chkOptions[0] = 2; },
         "quake", ""},
        {"colours: shirt first, then pants",
         [](OptionSnapshot& s) { s.chkPickColors = 1; s.lblShirtColorNum = "4"; s.lblPantsColorNum = "13"; },
         "quake +exec ~ignite.tmp", "color 4 13\r\n"},
        {"colours off", [](OptionSnapshot& s) { s.lblShirtColorNum = "4"; s.lblPantsColorNum = "13"; }, "quake", ""},
    });
}

TEST(CommandLine, ConfigLinesComeInTheirFixedOrder) {
    OptionSnapshot s = plain();
    s.lstCfgFiles = {"a.cfg"};
    s.chkPlusOp = {1, 1, 1, 1, 1};
    s.txtPlusOp = {"3", "1", "2", "20", "15"};
    s.chkMlook = 1;
    s.txtAddCfg = "echo hi";
    s.chkServerName = 1;
    s.txtServerName = "Host";
    s.chkPlayerName = 1;
    s.txtPlayerName = "Ranger";
    s.chkPickColors = 1;
    s.lblShirtColorNum = "1";
    s.lblPantsColorNum = "2";
    s.chkGLPlayerMip = 1;
    s.txtGLPlayerMip = "2";
    s.chkGLnovis = 1;
    s.chkGLshadows = 1;
    s.chkGLwater = 1;
    s.txtGLwater = "0.4";
    s.chkGLmirror = 1;
    s.txtGLmirror = "0.3";
    s.chkGLflashblend = 1;
    s.chkGLpolyblend = 1;
    s.chkGLWindowed = 1;
    s.txtMap = "dm4";
    // The order is: config files, the five plus options (skill, deathmatch, teamplay, fraglimit,
    // timelimit), +mlook, the additional commands, host, name, colours, the GL settings,
    // _windowed_mouse, the start command, and skill once more; the flashblend and polyblend boxes
    // write 0, and gl_playermip's value is quoted.
    EXPECT_EQ(BuildCommandLine(s).TempConfigText,
              "exec a.cfg\r\nskill 3\r\ndeathmatch 1\r\nteamplay 2\r\nfraglimit 20\r\ntimelimit 15\r\n+mlook\r\n"
              "echo hi\r\nhostname Host\r\nname Ranger\r\ncolor 1 2\r\ngl_playermip \"2\"\r\nr_novis 1\r\n"
              "r_shadows 1\r\nr_wateralpha 0.4\r\nr_mirroralpha 0.3\r\ngl_flashblend 0\r\ngl_polyblend 0\r\n"
              "_windowed_mouse 1\r\nmap dm4\r\nskill 3");
}

TEST(CommandLine, SwitchesComeInTheirFixedOrder) {
    OptionSnapshot s = plain();
    s.QuakeApp = "glquake.exe";
    s.cboMissionPack = 2;
    s.lstPatchesIndex = 2;
    s.chkGLWindowed = 1;
    s.chkGLVideo = 1;
    s.txtGLWidth = "800";
    s.txtGLHeight = "600";
    s.txtGLbpp = "32";
    // chkOptions[4] stays clear here because it is -nonet, which would drop the protocol switches;
    // with -noudp and -noipx on, neither port switch appears although all three chkOpsX boxes are
    // set.
    s.chkOptions = {1, 1, 1, 1, 0, 1, 1, 1};
    s.chkOpsX = {1, 1, 1};
    s.txtOps = {"16", "26001", "26002"};
    // muMemOps 2 writes -winlockunlock and muServerOps 2 writes -dedicated, here with the max
    // player count 16.
    s.muMemOps = 2;
    s.muServerOps = 2;
    s.chkMaxPlayers = 1;
    s.txtMaxPlayers = "16";
    s.txtAdditionalArgs = "-zone 512";
    EXPECT_EQ(BuildCommandLine(s).QuakeCommandLine,
              "glquake.exe -rogue -game MyPatch -window -width 800 -height 600 -bpp 32 -stdvid -nosound -nojoy "
              "-nocdaudio -noudp -noipx -noserial -winmem 16 -winlockunlock -dedicated 16 -zone 512 "
              "+exec ~ignite.tmp");
}

TEST(CommandLine, Switches) {
    checkCases({
        {"nonet hides the protocol switches and both ports",
         [](OptionSnapshot& s) {
             // chkOptions[4] is -nonet: it takes the place of -noudp, -noipx and -noserial and
             // suppresses both port switches.
             s.chkOptions[4] = s.chkOptions[5] = s.chkOptions[6] = s.chkOptions[7] = 1;
             s.chkOpsX[1] = s.chkOpsX[2] = 1;
         },
         "quake -nonet", ""},
        {"noipx hides only the IPX port",
         [](OptionSnapshot& s) {
             // chkOptions[6] (-noipx) drops only -ipxport, and chkOptions[5] (-noudp) in the next
             // case drops only -udpport.
             s.chkOptions[6] = 1;
             s.chkOpsX[1] = s.chkOpsX[2] = 1;
         },
         "quake -noipx -udpport 26000", ""},
        {"noudp hides only the TCP/IP port",
         [](OptionSnapshot& s) {
             s.chkOptions[5] = 1;
             s.chkOpsX[1] = s.chkOpsX[2] = 1;
         },
         "quake -noudp -ipxport 26000", ""},
        {"locking needs the winmem box", [](OptionSnapshot& s) { s.muMemOps = 1; }, "quake", ""},
        {"winmem shared", [](OptionSnapshot& s) { s.chkOpsX[0] = 1; s.txtOps[0] = "8"; }, "quake -winmem 8", ""},
        {"valued switches are trimmed of spaces only",
         [](OptionSnapshot& s) {
             // Values lose leading and trailing spaces but not tabs, so "\t1 " is written as
             // "\t1".
             s.chkOpsX[0] = s.chkOpsX[1] = 1;
             s.txtOps[0] = "  16 ";
             s.txtOps[1] = "\t1 ";
         },
         "quake -winmem 16 -udpport \t1", ""},
        {"an emptied port still writes its switch",
         [](OptionSnapshot& s) { s.chkOpsX[1] = 1; s.txtOps[1] = ""; }, "quake -udpport ", ""},
        {"max players without a server adds nothing",
         [](OptionSnapshot& s) { s.chkMaxPlayers = 1; s.txtMaxPlayers = "8"; }, "quake", ""},
        {"dedicated server with max players",
         [](OptionSnapshot& s) { s.muServerOps = 2; s.chkMaxPlayers = 1; s.txtMaxPlayers = "16"; },
         "quake -dedicated 16", ""},
        {"listen server without max players",
         [](OptionSnapshot& s) { s.muServerOps = 1; s.txtMaxPlayers = "16"; }, "quake -listen", ""},
        {"hipnotic", [](OptionSnapshot& s) { s.cboMissionPack = 1; }, "quake -hipnotic", ""},
        {"no mission pack entry selected", [](OptionSnapshot& s) { s.cboMissionPack = -1; }, "quake", ""},
        {"patch names keep their letter case", [](OptionSnapshot& s) { s.lstPatchesIndex = 2; }, "quake -game MyPatch", ""},
        {"no patch selected", [](OptionSnapshot& s) { s.lstPatchesIndex = -1; }, "quake", ""},
        {"a selection past the list is no patch", [](OptionSnapshot& s) { s.lstPatchesIndex = 9; }, "quake", ""},
        {"video switches need the video box",
         [](OptionSnapshot& s) { s.txtGLWidth = "800"; s.txtGLHeight = "600"; s.txtGLbpp = "16"; }, "quake", ""},
        {"additional arguments as typed, trailing space kept",
         [](OptionSnapshot& s) { s.txtAdditionalArgs = "+connect  host "; }, "quake +connect  host ", ""},
        {"the executable name as stored", [](OptionSnapshot& s) { s.QuakeApp = "GLQuake.EXE"; }, "GLQuake.EXE", ""},
    });
}

TEST(CommandLine, HostNamesAndConfigNamesWithBlanksAreQuoted) {
    // A host name is quoted when it holds a space or a tab, unless it also holds a double quote,
    // which leaves it as written; player names are never quoted, and config file names with a
    // space are.
    checkCases({
        {"host name with a space",
         [](OptionSnapshot& s) { s.chkServerName = 1; s.txtServerName = "My Server"; },
         "quake +exec ~ignite.tmp", "hostname \"My Server\"\r\n"},
        {"host name with a tab",
         [](OptionSnapshot& s) { s.chkServerName = 1; s.txtServerName = "My\tServer"; },
         "quake +exec ~ignite.tmp", "hostname \"My\tServer\"\r\n"},
        {"host name with a double quote stays as written",
         [](OptionSnapshot& s) { s.chkServerName = 1; s.txtServerName = "The \"Pit\" Server"; },
         "quake +exec ~ignite.tmp", "hostname The \"Pit\" Server\r\n"},
        {"one-word host name", [](OptionSnapshot& s) { s.chkServerName = 1; s.txtServerName = "Pit"; },
         "quake +exec ~ignite.tmp", "hostname Pit\r\n"},
        {"empty host name", [](OptionSnapshot& s) { s.chkServerName = 1; s.txtServerName = ""; },
         "quake +exec ~ignite.tmp", "hostname \r\n"},
        {"host name off", [](OptionSnapshot& s) { s.txtServerName = "My Server"; }, "quake", ""},
        {"player names take the rest of the line",
         [](OptionSnapshot& s) { s.chkPlayerName = 1; s.txtPlayerName = "Big Ranger"; },
         "quake +exec ~ignite.tmp", "name Big Ranger\r\n"},
        {"config file name with a space",
         [](OptionSnapshot& s) { s.lstCfgFiles = {"My Keys.CFG", "plain.cfg"}; },
         "quake +exec ~ignite.tmp", "exec \"My Keys.CFG\"\r\nexec plain.cfg\r\n"},
    });
}

TEST(CommandLine, PatchNamesSurviveTheLaunchersSplitting) {
    OptionSnapshot s = plain();
    s.lstPatchesIndex = 3; // "My Patch"
    s.txtAdditionalArgs = "-zone 512";
    BuiltCommandLine b = BuildCommandLine(s);
    // The name with a space is quoted on the command line so the launcher's splitting keeps "My
    // Patch" as one argument.
    EXPECT_EQ(b.QuakeCommandLine, "quake -game \"My Patch\" -zone 512");
    EXPECT_EQ(splitLikeLauncher(b.QuakeCommandLine),
              (std::vector<std::string>{"quake", "-game", "My Patch", "-zone", "512"}));

    // Each name, including quotes, a tab, a line feed, a leading dash and non-ASCII UTF-8 bytes,
    // must come back from SplitCommand exactly, as one argument after -game.
    for (std::string name : {"ctf", "my patch", "a\"b", "\"", "\"\"x", "x\"", "tab\there", "new\nline", "-dedicated 4",
                             "caf\xC3\xA9"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(splitLikeLauncher("quake -game " + CommandLineArgument(name)),
                  (std::vector<std::string>{"quake", "-game", name}));
    }
    // Plain names like these come back unchanged, with no quotes added.
    EXPECT_EQ(CommandLineArgument("ctf"), "ctf");
    EXPECT_EQ(CommandLineArgument("a+b-c_d.e"), "a+b-c_d.e");
}
