/*
 * Writes one QuakeSet field for a named control and works out which dependent controls are
 * enabled. RecordControl and IsRecordedControl resolve a control name through find. find strips an
 * optional numeric "_N" suffix and looks the base name up in the Rules table. The matching rule
 * reads the OptionSnapshot and writes the field using the OptionEncoding conversions.
 * EnabledControls derives every enabled flag from the snapshot alone and keeps no state between
 * calls.
 */
#include "core/launch/OptionRules.h"

#include "core/app/Utilities.h"
#include "core/launch/FileOptions.h"
#include "core/launch/OptionEncoding.h"

#include <algorithm>
#include <charconv>

namespace core::launch {
namespace {

using settings::QuakeSet;
using Rule = void (*)(QuakeSet&, const OptionSnapshot&, std::size_t);

// One table entry. apply receives the element index taken from the name, or 0 when the name has
// none.
struct ControlRule {
    std::string_view name;
    /** Number of elements of a control array; 0 for a single control. */
    std::size_t elements;
    // A plain function pointer, so the captureless lambdas in Rules convert to it and the table
    // stays constexpr.
    Rule apply;
};

// Only 1 stores 1; any other box value, such as 2, stores 0.
std::int16_t flag(int box) { return static_cast<std::int16_t>(box == 1 ? 1 : 0); }

// Shared by the muServerOps and chkMaxPlayers rules, so both derive MaxPlayers the same way. An
// unchecked box stores -1 whatever the text holds.
void maxPlayersBox(QuakeSet& r, const OptionSnapshot& s) { r.MaxPlayers = MaxPlayersField(s.chkMaxPlayers == 1, s.txtMaxPlayers); }

// Controls to record: one entry per control, named as the control.
constexpr ControlRule Rules[] = {
    {"chkMlook", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.MouseLook = flag(s.chkMlook); }},
    {"chkOptions", 8, [](QuakeSet& r, const OptionSnapshot& s, std::size_t i) { r.Options[i] = flag(s.chkOptions[i]); }},
    {"chkOpsX", 3,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t i) { r.OpsX[i] = ValuedIntegerField(s.txtOps[i], s.chkOpsX[i] == 1); }},
    {"txtOps", 3, [](QuakeSet& r, const OptionSnapshot& s, std::size_t i) { r.OpsX[i] = IntegerFieldOrOff(s.txtOps[i]); }},
    {"chkPlusOp", 5,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t i) {
         r.PlusOps[i] = ValuedDoubleField(s.txtPlusOp[i], s.chkPlusOp[i] == 1);
     }},
    {"txtPlusOp", 5, [](QuakeSet& r, const OptionSnapshot& s, std::size_t i) { r.PlusOps[i] = DoubleFieldOrOff(s.txtPlusOp[i]); }},
    {"muMemOps", 3, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.MemoryType = static_cast<std::int16_t>(s.muMemOps); }},
    {"cboMissionPack", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.MissionPackSupport = static_cast<std::int16_t>(s.cboMissionPack); }},
    {"muServerOps", 3,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) {
         // Selecting a server type also rewrites MaxPlayers from the box and text, as the menu's
         // handler replays the Max Players box.
         maxPlayersBox(r, s);
         r.ServerType = static_cast<std::int16_t>(s.muServerOps);
     }},
    {"chkMaxPlayers", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { maxPlayersBox(r, s); }},
    {"txtMaxPlayers", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.MaxPlayers = IntegerFieldOrOff(s.txtMaxPlayers); }},
    {"opFiles", 4, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.FileOption = static_cast<std::int16_t>(s.opFiles); }},
    {"txtSavedGame", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.SavedGame = s.txtSavedGame; }},
    {"txtPlayDemo", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.PlayDemo = s.txtPlayDemo; }},
    {"txtRecordDemo", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.RecordDemo = s.txtRecordDemo; }},
    {"txtMap", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.SelectedMap = s.txtMap; }},
    {"txtAdditionalArgs", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.AdditionalArguments = s.txtAdditionalArgs; }},
    {"txtAddCfg", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.AdditionalCommands = s.txtAddCfg; }},
    {"lstCfgFiles", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.ConfigFiles = JoinList(s.lstCfgFiles, "*"); }},
    {"chkServerName", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.ServerName = NamedFieldWithFlag(r.ServerName, s.chkServerName == 1); }},
    {"txtServerName", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.ServerName = NamedFieldWithName(r.ServerName, s.txtServerName); }},
    {"chkPlayerName", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.PlayerName = NamedFieldWithFlag(r.PlayerName, s.chkPlayerName == 1); }},
    {"txtPlayerName", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.PlayerName = NamedFieldWithName(r.PlayerName, s.txtPlayerName); }},
    {"chkPickColors", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.SpecifyColors = s.chkPickColors == 1; }},
    {"lblShirtColorNum", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.ShirtColor = s.lblShirtColorNum; }},
    {"lblPantsColorNum", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.PantsColor = s.lblPantsColorNum; }},
    {"chkGLVideo", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLBPP = ValuedIntegerField(s.txtGLbpp, s.chkGLVideo == 1); }},
    {"txtGLWidth", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLWidth = IntegerFromText(s.txtGLWidth); }},
    {"txtGLHeight", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLHeight = IntegerFromText(s.txtGLHeight); }},
    {"txtGLbpp", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLBPP = IntegerFromText(s.txtGLbpp); }},
    {"chkGLWindowed", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLWindowed = flag(s.chkGLWindowed); }},
    {"chkGLpolyblend", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLPolyblend = flag(s.chkGLpolyblend); }},
    {"chkGLflashblend", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLFlashblend = flag(s.chkGLflashblend); }},
    {"chkGLnovis", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLNoVis = flag(s.chkGLnovis); }},
    {"chkGLshadows", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLShadows = flag(s.chkGLshadows); }},
    {"chkGLPlayerMip", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) {
         // When the box is off, this stores -(n + 1), so the number typed is kept while the option
         // is off.
         r.GLPlayerMip = ValuedIntegerField(s.txtGLPlayerMip, s.chkGLPlayerMip == 1);
     }},
    {"txtGLPlayerMip", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLPlayerMip = IntegerFromText(s.txtGLPlayerMip); }},
    {"chkGLmirror", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) {
         // Double field: when off, an alpha of 0.5 stores -1.5 with no rounding.
         r.GLMirrorAlpha = ValuedDoubleField(s.txtGLmirror, s.chkGLmirror == 1);
     }},
    {"txtGLmirror", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLMirrorAlpha = NumberFromText(s.txtGLmirror); }},
    {"chkGLwater", 0,
     [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLWaterAlpha = ValuedDoubleField(s.txtGLwater, s.chkGLwater == 1); }},
    {"txtGLwater", 0, [](QuakeSet& r, const OptionSnapshot& s, std::size_t) { r.GLWaterAlpha = NumberFromText(s.txtGLwater); }},
};

// A null rule means the name is unknown; index is meaningful only when rule is set.
struct Found {
    const ControlRule* rule = nullptr;
    std::size_t index = 0;
};

// "chkOpsX_1" is element 1 of chkOpsX; for menus and option groups the element is optional,
// the state holds the chosen item.
Found find(std::string_view control) {
    std::string_view base = control;
    std::size_t index = 0;
    bool indexed = false;
    // The suffix counts as an index only when it is all decimal digits; from_chars on an unsigned
    // type rejects a sign. "chkOpsX_1" gives base "chkOpsX" and index 1, while "chk_" or "a_b" are
    // looked up whole.
    if (const std::size_t cut = control.rfind('_'); cut != std::string_view::npos && cut + 1 < control.size()) {
        const std::string_view digits = control.substr(cut + 1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (ec == std::errc() && end == digits.data() + digits.size()) {
            base = control.substr(0, cut);
            indexed = true;
        }
    }
    for (const ControlRule& rule : Rules) {
        if (rule.name != base) continue;
        // An index must be below the element count, so "chkOpsX_3" and "chkMlook_0" fail. A bare
        // name of a control array fails unless it is a menu ("mu…") or opFiles: "muServerOps" is
        // found with index 0, but "chkOpsX" is not.
        if (indexed ? index >= rule.elements : rule.elements > 0 && !rule.name.starts_with("mu") && rule.name != "opFiles") {
            return {};
        }
        return {&rule, index};
    }
    return {};
}

} // namespace

void RecordControl(settings::QuakeSet& r, const OptionSnapshot& s, std::string_view control) {
    // An unknown name leaves `r` untouched.
    if (const Found f = find(control); f.rule != nullptr) f.rule->apply(r, s, f.index);
}

bool IsRecordedControl(std::string_view control) { return find(control).rule != nullptr; }

OptionEnabling EnabledControls(const OptionSnapshot& s) {
    OptionEnabling e;
    // Elements 0 to 4 are always enabled. When element 4 is checked, network is false and elements
    // 5 to 7 are disabled.
    const bool network = s.chkOptions[4] != 1;
    for (std::size_t i = 0; i < e.chkOptions.size(); ++i) e.chkOptions[i] = i < 5 || network;
    // A port of a protocol switched off keeps its controls off, also while the network is.
    auto portAllowed = [&](std::size_t port) { return port == 0 || (network && s.chkOptions[port == 1 ? 5 : 6] != 1); };
    for (std::size_t i = 0; i < e.chkOpsX.size(); ++i) {
        e.chkOpsX[i] = portAllowed(i);
        // The text box needs both its port allowed and its own box checked.
        e.txtOps[i] = portAllowed(i) && s.chkOpsX[i] == 1;
    }
    for (std::size_t i = 0; i < e.txtPlusOp.size(); ++i) e.txtPlusOp[i] = s.chkPlusOp[i] == 1;
    e.btnMenu1 = s.chkOpsX[0] == 1;
    // Enabled for Listen (1) and Dedicated (2). txtMaxPlayers below follows only its own box, not
    // whether that box is enabled.
    e.chkMaxPlayers = s.muServerOps > 0;
    e.txtMaxPlayers = s.chkMaxPlayers == 1;
    const FileOptionControls files = FileOptionEnables(s.opFiles);
    e.savedGame = files.savedGame;
    e.playDemo = files.playDemo;
    e.recordDemo = files.recordDemo;
    e.txtServerName = s.chkServerName == 1;
    e.txtPlayerName = s.chkPlayerName == 1;
    e.playerColors = s.chkPickColors == 1;
    e.glVideo = s.chkGLVideo == 1;
    e.txtGLPlayerMip = s.chkGLPlayerMip == 1;
    e.txtGLmirror = s.chkGLmirror == 1;
    e.txtGLwater = s.chkGLwater == 1;
    return e;
}

} // namespace core::launch
