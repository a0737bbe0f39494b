/*
 * Drives the option rules in two directions. RecordControl runs the handler for one named control,
 * copying what an OptionSnapshot shows into a QuakeSet, and EnabledControls derives from a
 * snapshot which controls may be used. The record tests start from a default record and build the
 * controls from it with SnapshotFromQuakeSet, so both agree. Edits are then applied one step at a
 * time, and each handler sees the controls as the earlier steps left them. Further tests feed
 * names that must match no rule and must leave the record untouched, and they check that switching
 * a control off and on again changes no stored value.
 */
#include "core/launch/OptionRules.h"

#include "core/launch/SnapshotFromQuakeSet.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace core::launch;
using core::settings::QuakeSet;

namespace {

/** One change made in the panels: the controls edited, then the handler of `control` run. */
struct Step {
    // A control as the panels name it, with an array control's index after an underscore, such as
    // chkOpsX_0.
    std::string_view control;
    std::function<void(OptionSnapshot&)> edit;
};

struct RecordCase {
    const char* name;
    /** Fields of the QuakeSet before it is shown; the controls start as it shows them. */
    std::function<void(QuakeSet&)> before;
    // Run in order, so a later step's handler sees the snapshot and record as the earlier steps
    // left them.
    std::vector<Step> steps;
    // Checks only the fields the case is about; the rest of the record is not compared.
    std::function<void(const QuakeSet&)> expect;
};

// gtest prints a case by its description, not its bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

// Used as the before step by cases that start from the default record unchanged.
void nothing(QuakeSet&) {}

/** A test name from a case's description: its letters and digits. */
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& param) {
    // gtest accepts only letters, digits and underscores in parameter names, so everything else is
    // dropped; two descriptions differing only in spaces or punctuation would give the same name
    // and clash.
    std::string name;
    for (const char* c = param.param.name; *c != '\0'; ++c) {
        // The cast keeps negative char values out of isalnum, which does not accept them.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

const RecordCase RecordCases[] = {
    {"winmem unchecked keeps its value negative", nothing,
     {{"chkOpsX_0",
       [](OptionSnapshot& s) {
           // The first step stores 16 with the box on; the second unchecks the box, and 16 is kept
           // as -16-1 = -17.
           s.chkOpsX[0] = 1;
           s.txtOps[0] = "16";
       }},
      {"chkOpsX_0", [](OptionSnapshot& s) { s.chkOpsX[0] = 0; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.OpsX[0], -17); }},
    {"winmem checked again stores the typed value",
     [](QuakeSet& r) { r.OpsX[0] = -17; },
     {{"chkOpsX_0", [](OptionSnapshot& s) { s.chkOpsX[0] = 1; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.OpsX[0], 16); }},
    {"water alpha unchecked", [](QuakeSet& r) { r.GLWaterAlpha = 0.4; },
     {{"chkGLwater", [](OptionSnapshot& s) { s.chkGLwater = 0; }}},
     [](const QuakeSet& r) { EXPECT_DOUBLE_EQ(r.GLWaterAlpha, -1.4); }},
    {"water alpha typed while unchecked stores the number as typed", nothing,
     {{"txtGLwater", [](OptionSnapshot& s) { s.txtGLwater = "0.7"; }}},
     [](const QuakeSet& r) { EXPECT_DOUBLE_EQ(r.GLWaterAlpha, 0.7); }},
    {"max players unchecked stores -1 whatever the text", [](QuakeSet& r) { r.MaxPlayers = 8; },
     {{"chkMaxPlayers", [](OptionSnapshot& s) { s.chkMaxPlayers = 0; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.MaxPlayers, -1); }},
    {"max players checked again stores its text", [](QuakeSet& r) { r.MaxPlayers = 8; },
     {{"chkMaxPlayers", [](OptionSnapshot& s) { s.chkMaxPlayers = 0; }},
      {"chkMaxPlayers", [](OptionSnapshot& s) { s.chkMaxPlayers = 1; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.MaxPlayers, 8); }},
    {"emptying a checked port stores -1", [](QuakeSet& r) { r.OpsX[1] = 26001; },
     {{"txtOps_1", [](OptionSnapshot& s) { s.txtOps[1].clear(); }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.OpsX[1], -1); }},
    {"emptying a skill stores -1", [](QuakeSet& r) { r.PlusOps[0] = 2; },
     {{"txtPlusOp_0", [](OptionSnapshot& s) { s.txtPlusOp[0].clear(); }}},
     [](const QuakeSet& r) { EXPECT_DOUBLE_EQ(r.PlusOps[0], -1); }},
    {"teamplay keeps its fraction", nothing,
     {{"chkPlusOp_2",
       [](OptionSnapshot& s) {
           // Plus options are doubles, so 2.5 is stored unrounded, unlike the integer fields.
           s.chkPlusOp[2] = 1;
           s.txtPlusOp[2] = "2.5";
       }}},
     [](const QuakeSet& r) { EXPECT_DOUBLE_EQ(r.PlusOps[2], 2.5); }},
    {"playermip rounds half to even", nothing,
     {{"chkGLPlayerMip",
       [](OptionSnapshot& s) {
           // Integer fields round 2.5 half to even, giving 2.
           s.chkGLPlayerMip = 1;
           s.txtGLPlayerMip = "2.5";
       }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.GLPlayerMip, 2); }},
    {"the video box is carried by the depth", nothing,
     {{"txtGLWidth", [](OptionSnapshot& s) { s.txtGLWidth = "1024"; }},
      {"txtGLbpp", [](OptionSnapshot& s) { s.txtGLbpp = "32"; }},
      {"chkGLVideo", [](OptionSnapshot& s) { s.chkGLVideo = 0; }}},
     [](const QuakeSet& r) {
         // The width is stored as typed; the video box lives only in the sign of the depth, so 32
         // with the box off becomes -33.
         EXPECT_EQ(r.GLWidth, 1024);
         EXPECT_EQ(r.GLBPP, -33);
     }},
    {"no server keeps max players as its box shows it", [](QuakeSet& r) {
         // MaxPlayers 16 shows the max-players box checked with "16", and the server change stores
         // max players again from that box, so the value survives.
         r.ServerType = 2;
         r.MaxPlayers = 16;
     },
     {{"muServerOps_0", [](OptionSnapshot& s) { s.muServerOps = 0; }}},
     [](const QuakeSet& r) {
         EXPECT_EQ(r.ServerType, 0);
         EXPECT_EQ(r.MaxPlayers, 16);
     }},
    {"a server change rereads max players", [](QuakeSet& r) { r.ServerType = 1; },
     {{"muServerOps_2",
       [](OptionSnapshot& s) {
           // The server handler reads the max-players box and text as they stand, so both edits
           // made here reach the record.
           s.muServerOps = 2;
           s.chkMaxPlayers = 1;
           s.txtMaxPlayers = "4";
       }}},
     [](const QuakeSet& r) {
         EXPECT_EQ(r.ServerType, 2);
         EXPECT_EQ(r.MaxPlayers, 4);
     }},
    {"memory menu", nothing, {{"muMemOps_1", [](OptionSnapshot& s) { s.muMemOps = 1; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.MemoryType, 1); }},
    {"player name box off, then a new name", [](QuakeSet& r) { r.PlayerName = "1Slayer"; },
     {{"chkPlayerName", [](OptionSnapshot& s) { s.chkPlayerName = 0; }},
      {"txtPlayerName", [](OptionSnapshot& s) { s.txtPlayerName = "Ranger"; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.PlayerName, "0Ranger"); }},
    {"player name box off alone", [](QuakeSet& r) { r.PlayerName = "1Slayer"; },
     {{"chkPlayerName", [](OptionSnapshot& s) { s.chkPlayerName = 0; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.PlayerName, "0Slayer"); }},
    {"a one-character host name checked is the flag alone", [](QuakeSet& r) { r.ServerName = "0"; },
     {{"chkServerName", [](OptionSnapshot& s) { s.chkServerName = 1; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.ServerName, "1"); }},
    {"file option and its texts", nothing,
     {{"txtPlayDemo", [](OptionSnapshot& s) { s.txtPlayDemo = "demo2"; }},
      {"opFiles_2", [](OptionSnapshot& s) { s.opFiles = 2; }}},
     [](const QuakeSet& r) {
         // The demo text was stored even though it was typed before its file option was chosen.
         EXPECT_EQ(r.FileOption, 2);
         EXPECT_EQ(r.PlayDemo, "demo2");
     }},
    {"config list", nothing,
     {{"lstCfgFiles", [](OptionSnapshot& s) { s.lstCfgFiles = {"autoexec.cfg", "Binds.rc"}; }}},
     [](const QuakeSet& r) { EXPECT_EQ(r.ConfigFiles, "autoexec.cfg*Binds.rc"); }},
    {"colours and their box", nothing,
     {{"chkPickColors", [](OptionSnapshot& s) { s.chkPickColors = 1; }},
      {"lblShirtColorNum", [](OptionSnapshot& s) { s.lblShirtColorNum = "13"; }},
      {"lblPantsColorNum", [](OptionSnapshot& s) { s.lblPantsColorNum = "4"; }}},
     [](const QuakeSet& r) {
         // The colour labels are stored as their text.
         EXPECT_TRUE(r.SpecifyColors);
         EXPECT_EQ(r.ShirtColor, "13");
         EXPECT_EQ(r.PantsColor, "4");
     }},
    {"mission pack and commands", nothing,
     {{"cboMissionPack", [](OptionSnapshot& s) { s.cboMissionPack = 2; }},
      {"txtAddCfg", [](OptionSnapshot& s) { s.txtAddCfg = "bind x jump\r\nbind y fire"; }},
      {"txtAdditionalArgs", [](OptionSnapshot& s) { s.txtAdditionalArgs = "-condebug"; }}},
     [](const QuakeSet& r) {
         // The command text keeps its CR LF line breaks as typed.
         EXPECT_EQ(r.MissionPackSupport, 2);
         EXPECT_EQ(r.AdditionalCommands, "bind x jump\r\nbind y fire");
         EXPECT_EQ(r.AdditionalArguments, "-condebug");
     }},
    {"flags store only a checked box as 1", nothing,
     {{"chkOptions_6", [](OptionSnapshot& s) { s.chkOptions[6] = 1; }},
      {"chkGLshadows", [](OptionSnapshot& s) { s.chkGLshadows = 1; }},
      {"chkMlook", [](OptionSnapshot& s) { s.chkMlook = 5; }}},
     [](const QuakeSet& r) {
         // These flags store 1 only for a box value of exactly 1, so a stray 5 in chkMlook stores
         // 0.
         EXPECT_EQ(r.Options[6], 1);
         EXPECT_EQ(r.GLShadows, 1);
         EXPECT_EQ(r.MouseLook, 0);
     }},
};

class RecordControlCases : public testing::TestWithParam<RecordCase> {};

} // namespace

TEST_P(RecordControlCases, StoresWhatTheHandlerStores) {
    const RecordCase& c = GetParam();
    // Each case gets a fresh record, so no case sees another's edits.
    QuakeSet r = core::settings::DefaultQuakeSetRecord("A");
    c.before(r);
    // Built from the record itself, so the controls begin as they would right after the set is
    // selected; the empty list and text are the patch list and the earlier max-players text.
    OptionSnapshot s = SnapshotFromQuakeSet(r, {}, "");
    for (const Step& step : c.steps) {
        step.edit(s);
        // A step naming an unknown control would make RecordControl do nothing, and the case would
        // pass without testing its rule.
        EXPECT_TRUE(IsRecordedControl(step.control)) << step.control;
        RecordControl(r, s, step.control);
    }
    c.expect(r);
}

INSTANTIATE_TEST_SUITE_P(OptionRules, RecordControlCases, testing::ValuesIn(RecordCases),
                         caseName<RecordCase>);

TEST(OptionRules, OnlyKnownControlsAreRecorded) {
    const QuakeSet original = core::settings::DefaultQuakeSetRecord("A");
    // Every control differs from the record, so a stray rule would show.
    QuakeSet other = core::settings::BlankQuakeSet("/elsewhere");
    other.Options = {1, 1, 1, 1, 1, 1, 1, 1};
    other.OpsX = {5, 6, 7};
    other.PlusOps = {1, 2, 3, 4, 5};
    other.MaxPlayers = 3;
    other.ServerType = 2;
    other.MemoryType = 2;
    other.FileOption = 3;
    other.MissionPackSupport = 1;
    // The controls show other, not original, so any handler that did run would write a visible
    // change into the copy.
    const OptionSnapshot s = SnapshotFromQuakeSet(other, {}, "9");
    // Unknown names, indexes past an array's end, an index on a control without one, a missing
    // index where one is needed, and malformed suffixes must all be ignored.
    for (std::string_view control :
         {"", "chkNothing", "chkOpsX", "chkOpsX_3", "chkOptions_8", "chkMlook_0", "txtOps_x", "opFiles_4",
          "muServerOps_3", "cboMissionPack_1", "lstPatches", "btnMenu_1", "muResolution_2", "frmOptions_0",
          "txtOps_-1", "_1"}) {
        QuakeSet r = original;
        RecordControl(r, s, control);
        EXPECT_EQ(r, original) << control;
        EXPECT_FALSE(IsRecordedControl(control)) << control;
    }
    // Choice controls are accepted with or without an in-range index: opFiles and opFiles_0 both
    // count.
    for (std::string_view control : {"opFiles", "muServerOps", "muMemOps", "opFiles_0", "chkOpsX_2", "txtMap"}) {
        EXPECT_TRUE(IsRecordedControl(control)) << control;
    }
}

namespace {

struct EnablingCase {
    const char* name;
    std::function<void(OptionSnapshot&)> controls;
    std::function<void(const OptionEnabling&)> expect;
};

void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

const EnablingCase EnablingCases[] = {
    {"network off disables the protocols and both ports",
     [](OptionSnapshot& s) {
         s.chkOptions[4] = 1;
         s.chkOpsX = {1, 1, 1};
     },
     [](const OptionEnabling& e) {
         // Network off disables options 5 to 7 and ports 1 and 2, while port 0 stays usable; each
         // text also needs its own box checked.
         EXPECT_EQ(e.chkOptions, (std::array<bool, 8>{true, true, true, true, true, false, false, false}));
         EXPECT_EQ(e.chkOpsX, (std::array<bool, 3>{true, false, false}));
         EXPECT_EQ(e.txtOps, (std::array<bool, 3>{true, false, false}));
     }},
    {"network on again with IPX off enables only the TCP/IP port",
     [](OptionSnapshot& s) {
         s.chkOptions[6] = 1;
         s.chkOpsX = {0, 1, 1};
     },
     [](const OptionEnabling& e) {
         // With IPX off only the last port is disabled, and port 0's text stays off because its
         // box is clear.
         EXPECT_EQ(e.chkOptions, (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
         EXPECT_EQ(e.chkOpsX, (std::array<bool, 3>{true, true, false}));
         EXPECT_EQ(e.txtOps, (std::array<bool, 3>{false, true, false}));
     }},
    {"TCP/IP off disables its port only",
     [](OptionSnapshot& s) {
         s.chkOptions[5] = 1;
         s.chkOpsX = {0, 1, 1};
     },
     [](const OptionEnabling& e) {
         EXPECT_EQ(e.chkOpsX, (std::array<bool, 3>{true, false, true}));
         EXPECT_EQ(e.txtOps, (std::array<bool, 3>{false, false, true}));
     }},
    {"an unchecked port leaves its text off", [](OptionSnapshot& s) { s.chkOpsX = {0, 0, 1}; },
     [](const OptionEnabling& e) {
         EXPECT_EQ(e.chkOpsX, (std::array<bool, 3>{true, true, true}));
         EXPECT_EQ(e.txtOps, (std::array<bool, 3>{false, false, true}));
     }},
    {"winmem checked enables its menu button",
     [](OptionSnapshot& s) { s.chkOpsX[0] = 1; },
     [](const OptionEnabling& e) {
         // The winmem box gates both its text and the menu button.
         EXPECT_TRUE(e.btnMenu1);
         EXPECT_TRUE(e.txtOps[0]);
     }},
    {"winmem unchecked", [](OptionSnapshot&) {},
     [](const OptionEnabling& e) {
         EXPECT_FALSE(e.btnMenu1);
         EXPECT_FALSE(e.txtOps[0]);
     }},
    {"no server disables max players",
     [](OptionSnapshot& s) {
         s.muServerOps = 0;
         s.chkMaxPlayers = 1;
     },
     [](const OptionEnabling& e) {
         // With no server the box is disabled, yet its text still follows the box's checked value.
         EXPECT_FALSE(e.chkMaxPlayers);
         EXPECT_TRUE(e.txtMaxPlayers);
     }},
    {"a listen server enables max players", [](OptionSnapshot& s) { s.muServerOps = 1; },
     [](const OptionEnabling& e) {
         EXPECT_TRUE(e.chkMaxPlayers);
         // A listen server enables the box; the text stays off because the box is clear.
         EXPECT_FALSE(e.txtMaxPlayers);
     }},
    {"plus options follow their boxes", [](OptionSnapshot& s) { s.chkPlusOp = {0, 1, 0, 1, 0}; },
     [](const OptionEnabling& e) { EXPECT_EQ(e.txtPlusOp, (std::array<bool, 5>{false, true, false, true, false})); }},
    {"no file option", [](OptionSnapshot& s) { s.opFiles = 0; },
     [](const OptionEnabling& e) {
         // File option 0 enables none of the three texts, and each other option enables only its
         // own.
         EXPECT_FALSE(e.savedGame || e.playDemo || e.recordDemo);
     }},
    {"saved game option", [](OptionSnapshot& s) { s.opFiles = 1; },
     [](const OptionEnabling& e) {
         EXPECT_TRUE(e.savedGame);
         EXPECT_FALSE(e.playDemo || e.recordDemo);
     }},
    {"record demo option", [](OptionSnapshot& s) { s.opFiles = 3; },
     [](const OptionEnabling& e) {
         EXPECT_TRUE(e.recordDemo);
         EXPECT_FALSE(e.savedGame || e.playDemo);
     }},
    {"names and colours",
     [](OptionSnapshot& s) {
         s.chkServerName = 1;
         s.chkPickColors = 1;
     },
     [](const OptionEnabling& e) {
         EXPECT_TRUE(e.txtServerName);
         EXPECT_FALSE(e.txtPlayerName);
         EXPECT_TRUE(e.playerColors);
     }},
    {"GL values",
     [](OptionSnapshot& s) {
         s.chkGLVideo = 1;
         s.chkGLwater = 1;
     },
     [](const OptionEnabling& e) {
         EXPECT_TRUE(e.glVideo);
         EXPECT_TRUE(e.txtGLwater);
         EXPECT_FALSE(e.txtGLmirror);
         EXPECT_FALSE(e.txtGLPlayerMip);
     }},
};

class EnabledControlsCases : public testing::TestWithParam<EnablingCase> {};

} // namespace

TEST_P(EnabledControlsCases, FollowTheirControls) {
    const EnablingCase& c = GetParam();
    // Default-constructed, so every control the case does not set keeps its default.
    OptionSnapshot s;
    c.controls(s);
    c.expect(EnabledControls(s));
}

INSTANTIATE_TEST_SUITE_P(OptionRules, EnabledControlsCases, testing::ValuesIn(EnablingCases),
                         caseName<EnablingCase>);

TEST(OptionRules, DisablingNeverChangesAValue) {
    // Switching the network off and on again records nothing but the switch.
    QuakeSet r = core::settings::DefaultQuakeSetRecord("A");
    // Port 0 off and ports 1 and 2 on, with IPX off, so one checked port is disabled while still
    // holding a value.
    r.OpsX = {-1, 26001, 26002};
    r.Options[6] = 1;
    OptionSnapshot s = SnapshotFromQuakeSet(r, {}, "");
    const QuakeSet before = r;
    s.chkOptions[4] = 1;
    // The first call disables both network ports; neither call may write an off value into OpsX
    // for a disabled port.
    RecordControl(r, s, "chkOptions_4");
    s.chkOptions[4] = 0;
    RecordControl(r, s, "chkOptions_4");
    EXPECT_EQ(r, before);
    // Port 1 is usable again, and port 2 stays disabled because IPX is still off.
    EXPECT_EQ(EnabledControls(s).txtOps, (std::array<bool, 3>{false, true, false}));
}
