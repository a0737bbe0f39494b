/*
 * Tests SnapshotFromQuakeSet, which turns a stored QuakeSet into the state of every control, both
 * field by field and through BuildCommandLine to the launch line and temporary config text. Its
 * third argument is the max-players text already shown, which is kept when the record holds -1.
 * QuakeSetAfterSelection replays a snapshot back into a record. Records the program wrote come
 * back unchanged, while hand-edited values come back in the form the controls can show.
 */
#include "core/launch/SnapshotFromQuakeSet.h"

#include "core/launch/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace core::launch;
using core::StringList;
using core::settings::QuakeSet;

namespace {

// Position 0 is the no-patch entry, so a match for "ctf" gives 1 and "rOGUE" gives 2.
const StringList Patches{"[None - id1 only]", "ctf", "Rogue"};

// Sets the patch, GL window, option, memory, server, config and map fields together, so one
// command line covers them all.
QuakeSet workedExample() {
    QuakeSet r = core::settings::DefaultQuakeSetRecord("DM");
    r.QuakeDir = "/games/quake";
    r.QuakeApp = "glquake.exe";
    r.SelectedPatch = "CTF";
    r.GLWindowed = 1;
    r.Options[1] = 1;
    r.OpsX[0] = 16;
    r.MemoryType = 1;
    r.ServerType = 1;
    r.MaxPlayers = 8;
    r.PlusOps[1] = 1;
    r.ConfigFiles = "Autoexec.cfg";
    r.FileOption = 0;
    r.SelectedMap = "e1m1";
    return r;
}

} // namespace

TEST(SnapshotFromQuakeSet, DefaultsShowEveryValueWithItsBoxOff) {
    QuakeSet r = core::settings::DefaultQuakeSetRecord("Default");
    // The "4" is the max-players text already shown; it survives because the default record's max
    // players is off.
    OptionSnapshot s = SnapshotFromQuakeSet(r, Patches, "4");

    EXPECT_EQ(s.QuakeApp, "quake");
    // The default off values decode to 0, so the texts show "0" with their boxes clear.
    EXPECT_EQ(s.chkOpsX, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(s.txtOps, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(s.chkPlusOp, (std::array<int, 5>{}));
    EXPECT_EQ(s.txtPlusOp, (std::array<std::string, 5>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(s.chkMaxPlayers, 0);
    EXPECT_EQ(s.txtMaxPlayers, "4"); // MaxPlayers -1 leaves the text as it was
    EXPECT_EQ(s.chkGLVideo, 0);
    EXPECT_EQ(s.txtGLbpp, "16");
    EXPECT_EQ(s.txtGLWidth, "640");
    EXPECT_EQ(s.txtGLHeight, "480");
    EXPECT_EQ(s.chkGLwater, 0);
    EXPECT_EQ(s.txtGLwater, "0.4");
    EXPECT_EQ(s.chkGLmirror, 0);
    EXPECT_EQ(s.txtGLmirror, "0.3");
    EXPECT_EQ(s.chkGLPlayerMip, 0);
    EXPECT_EQ(s.txtGLPlayerMip, "2");
    EXPECT_EQ(s.chkServerName, 0);
    EXPECT_EQ(s.txtServerName, "IgniteServer");
    EXPECT_EQ(s.chkPlayerName, 0);
    EXPECT_EQ(s.txtPlayerName, "IgniteUser");
    EXPECT_EQ(s.lblShirtColorNum, "0");
    EXPECT_EQ(s.lstPatchesIndex, -1);
    EXPECT_TRUE(s.lstCfgFiles.empty());

    // With every box off, only the executable is written and no temporary config text.
    BuiltCommandLine b = BuildCommandLine(s);
    EXPECT_EQ(b.QuakeCommandLine, "quake");
    EXPECT_EQ(b.TempConfigText, "");
}

TEST(SnapshotFromQuakeSet, WorkedExampleFromTheRecord) {
    OptionSnapshot s = SnapshotFromQuakeSet(workedExample(), Patches, "");
    // The stored "CTF" matches the listed "ctf" at index 1.
    EXPECT_EQ(s.lstPatchesIndex, 1);
    BuiltCommandLine b = BuildCommandLine(s);
    // "CTF" selects the listed "ctf" ignoring case; the switch names the directory as listed.
    EXPECT_EQ(b.QuakeCommandLine, "glquake.exe -game ctf -window -nosound -winmem 16 -winlock -listen 8 +exec ~ignite.tmp");
    EXPECT_EQ(b.TempConfigText, "exec Autoexec.cfg\r\ndeathmatch 1\r\n_windowed_mouse 1\r\nmap e1m1");
}

TEST(SnapshotFromQuakeSet, FieldsIntoControls) {
    struct Case {
        const char* name;
        std::function<void(QuakeSet&)> set;
        std::function<void(const OptionSnapshot&)> check;
    } cases[] = {
        {"sign-encoded values",
         [](QuakeSet& r) {
             r.OpsX = {16, -26001, 27000};
             r.PlusOps = {2, -2, -1.5, 20, -0.5};
             r.GLBPP = 32;
             r.GLWaterAlpha = 0.4;
             r.GLMirrorAlpha = -1;
             r.GLPlayerMip = 0;
         },
         [](const OptionSnapshot& s) {
             // -26001 is off and shows 26000; 16 and 27000 are on.
             EXPECT_EQ(s.chkOpsX, (std::array<int, 3>{1, 0, 1}));
             EXPECT_EQ(s.txtOps, (std::array<std::string, 3>{"16", "26000", "27000"}));
             EXPECT_EQ(s.chkPlusOp, (std::array<int, 5>{1, 0, 0, 1, 0}));
             // -2 shows 1 and -1.5 shows 0.5, and -0.5, lying between -1 and 0, also shows 0.5.
             EXPECT_EQ(s.txtPlusOp, (std::array<std::string, 5>{"2", "1", "0.5", "20", "0.5"}));
             EXPECT_EQ(s.chkGLVideo, 1);
             EXPECT_EQ(s.txtGLbpp, "32");
             EXPECT_EQ(s.chkGLwater, 1);
             EXPECT_EQ(s.txtGLwater, "0.4");
             EXPECT_EQ(s.chkGLmirror, 0);
             // -1 is the off form of 0.
             EXPECT_EQ(s.txtGLmirror, "0");
             EXPECT_EQ(s.chkGLPlayerMip, 1);
             // Zero counts as on.
             EXPECT_EQ(s.txtGLPlayerMip, "0");
         }},
        {"max players on, also negative",
         [](QuakeSet& r) { r.MaxPlayers = -5; },
         [](const OptionSnapshot& s) {
             // For max players only -1 means off; any other value, even a negative one, checks the
             // box and shows as stored.
             EXPECT_EQ(s.chkMaxPlayers, 1);
             EXPECT_EQ(s.txtMaxPlayers, "-5");
         }},
        {"names: first character is the box",
         [](QuakeSet& r) {
             r.ServerName = "1My Server";
             r.PlayerName = "1";
         },
         [](const OptionSnapshot& s) {
             EXPECT_EQ(s.chkServerName, 1);
             EXPECT_EQ(s.txtServerName, "My Server");
             EXPECT_EQ(s.chkPlayerName, 1);
             EXPECT_EQ(s.txtPlayerName, "");
         }},
        {"names: a flag that is not 1 leaves the box clear",
         [](QuakeSet& r) {
             r.ServerName = "2abc";
             r.PlayerName = "";
         },
         [](const OptionSnapshot& s) {
             EXPECT_EQ(s.chkServerName, 0);
             EXPECT_EQ(s.txtServerName, "abc");
             EXPECT_EQ(s.chkPlayerName, 0);
             EXPECT_EQ(s.txtPlayerName, "");
         }},
        {"config files split at stars",
         [](QuakeSet& r) { r.ConfigFiles = "a.cfg**B.cfg*"; },
         [](const OptionSnapshot& s) { EXPECT_EQ(s.lstCfgFiles, (StringList{"a.cfg", "", "B.cfg"})); }},
        {"patch found ignoring case", [](QuakeSet& r) { r.SelectedPatch = "rOGUE"; },
         [](const OptionSnapshot& s) { EXPECT_EQ(s.lstPatchesIndex, 2); }},
        {"patch not in the list", [](QuakeSet& r) { r.SelectedPatch = "gone"; },
         [](const OptionSnapshot& s) { EXPECT_EQ(s.lstPatchesIndex, -1); }},
        {"texts and indexes as stored",
         [](QuakeSet& r) {
             r.FileOption = 3;
             r.RecordDemo = "demo1";
             r.SavedGame = "s0";
             r.PlayDemo = "d";
             r.MemoryType = 2;
             r.ServerType = 2;
             r.MissionPackSupport = 1;
             r.AdditionalArguments = "-zone 512";
             r.AdditionalCommands = "bind x jump\r\nbind y fire";
             r.SpecifyColors = true;
             r.ShirtColor = "4";
             r.PantsColor = "13";
             r.MouseLook = 1;
             r.Options = {1, 0, 1, 0, 1, 0, 1, 0};
             r.GLNoVis = 1;
         },
         [](const OptionSnapshot& s) {
             EXPECT_EQ(s.opFiles, 3);
             EXPECT_EQ(s.txtRecordDemo, "demo1");
             EXPECT_EQ(s.txtSavedGame, "s0");
             EXPECT_EQ(s.txtPlayDemo, "d");
             EXPECT_EQ(s.muMemOps, 2);
             EXPECT_EQ(s.muServerOps, 2);
             EXPECT_EQ(s.cboMissionPack, 1);
             EXPECT_EQ(s.txtAdditionalArgs, "-zone 512");
             EXPECT_EQ(s.txtAddCfg, "bind x jump\r\nbind y fire");
             EXPECT_EQ(s.chkPickColors, 1);
             EXPECT_EQ(s.lblShirtColorNum, "4");
             EXPECT_EQ(s.lblPantsColorNum, "13");
             EXPECT_EQ(s.chkMlook, 1);
             EXPECT_EQ(s.chkOptions, (std::array<int, 8>{1, 0, 1, 0, 1, 0, 1, 0}));
             EXPECT_EQ(s.chkGLnovis, 1);
         }},
        {"indexes outside their items (hand-edited file)",
         [](QuakeSet& r) {
             r.FileOption = 9;
             r.MemoryType = -1;
             r.ServerType = 3;
             r.MissionPackSupport = 5;
             r.Options[0] = 5;
         },
         [](const OptionSnapshot& s) {
             // Out-of-range indexes fall back: file option, memory and server to 0, the mission
             // pack to -1 for no item, and a flag other than 1 to a clear box.
             EXPECT_EQ(s.opFiles, 0);
             EXPECT_EQ(s.muMemOps, 0);
             EXPECT_EQ(s.muServerOps, 0);
             EXPECT_EQ(s.cboMissionPack, -1);
             EXPECT_EQ(s.chkOptions[0], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuakeSet r = core::settings::DefaultQuakeSetRecord("X");
        c.set(r);
        c.check(SnapshotFromQuakeSet(r, Patches, ""));
    }
}

TEST(SnapshotFromQuakeSet, ReplayKeepsRecordsTheProgramWrote) {
    for (const QuakeSet& r : {core::settings::DefaultQuakeSetRecord("Default"),
                              core::settings::BlankQuakeSet("/games/quake"), workedExample()}) {
        SCOPED_TRACE(r.Name);
        // The round trip is compared exactly, doubles included, for each record.
        EXPECT_EQ(QuakeSetAfterSelection(r, SnapshotFromQuakeSet(r, Patches, "")), r);
    }
}

TEST(SnapshotFromQuakeSet, ReplayRewritesFieldsFromTheControls) {
    QuakeSet r = core::settings::DefaultQuakeSetRecord("X");
    r.PlusOps[1] = -0.5;   // shown off with 0.5, so stored again as -1.5
    r.ServerName = "2abc"; // box clear, so the flag becomes "0"
    r.PlayerName = "";
    r.FileOption = 9;
    r.ServerType = 7;
    r.Options[3] = 2;
    r.MaxPlayers = 12;

    // Replay stores again what the controls show, so values they cannot show exactly come back in
    // normalized form.
    QuakeSet after = QuakeSetAfterSelection(r, SnapshotFromQuakeSet(r, Patches, ""));
    EXPECT_EQ(after.PlusOps[1], -1.5);
    EXPECT_EQ(after.ServerName, "0abc");
    EXPECT_EQ(after.PlayerName, "0");
    EXPECT_EQ(after.FileOption, 0);
    EXPECT_EQ(after.ServerType, 0);
    EXPECT_EQ(after.Options[3], 0);
    // 12 is kept because any value but -1 shows with its box on and is stored back as typed.
    EXPECT_EQ(after.MaxPlayers, 12);
    // The default water alpha shows 0.4 with its box off and is stored again as exactly -1.4.
    EXPECT_EQ(after.GLWaterAlpha, -1.4);
}
