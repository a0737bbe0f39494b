/*
 * Fills the option controls from a stored QuakeSet and computes the QuakeSet that results once
 * those controls are shown. SnapshotFromQuakeSet decodes sign-encoded fields, falls back to the
 * first item for out-of-range menu indices, and splits the named and list fields.
 * QuakeSetAfterSelection copies the QuakeSet and replays a fixed list of handler names through
 * RecordControl against the shown snapshot. Values the controls cannot show therefore come back in
 * the form the controls store.
 */
#include "core/launch/SnapshotFromQuakeSet.h"

#include "core/launch/OptionEncoding.h"
#include "core/launch/OptionRules.h"

namespace core::launch {
namespace {

// T being int16_t or double selects the matching DecodeOption overload.
template <typename T>
void showValued(T value, int& box, std::string& text) {
    DecodedOption d = DecodeOption(value);
    box = d.on ? 1 : 0;
    text = std::move(d.text);
}

// For example a FileOption of 7 or -1 shows item 0.
int itemOrFirst(std::int16_t index, int count) { return index >= 0 && index < count ? index : 0; }

} // namespace

OptionSnapshot SnapshotFromQuakeSet(const settings::QuakeSet& r, const StringList& patchList,
                                    std::string_view previousMaxPlayersText) {
    OptionSnapshot s;
    s.QuakeApp = r.QuakeApp;
    s.txtMap = r.SelectedMap;
    s.lstPatches = patchList;
    s.lstPatchesIndex = FindListItem(patchList, r.SelectedPatch);
    s.txtAdditionalArgs = r.AdditionalArguments;
    s.txtAddCfg = r.AdditionalCommands;

    // Any stored value other than 1, such as 2, shows unchecked.
    for (std::size_t i = 0; i < s.chkOptions.size(); ++i) s.chkOptions[i] = r.Options[i] == 1 ? 1 : 0;
    for (std::size_t i = 0; i < s.chkOpsX.size(); ++i) showValued(r.OpsX[i], s.chkOpsX[i], s.txtOps[i]);
    for (std::size_t i = 0; i < s.chkPlusOp.size(); ++i) showValued(r.PlusOps[i], s.chkPlusOp[i], s.txtPlusOp[i]);

    s.chkMlook = r.MouseLook == 1 ? 1 : 0;
    s.txtPlayDemo = r.PlayDemo;
    s.txtSavedGame = r.SavedGame;
    s.txtRecordDemo = r.RecordDemo;
    s.opFiles = itemOrFirst(r.FileOption, 4);
    s.muMemOps = itemOrFirst(r.MemoryType, 3);

    // -1 holds no number, so the text box keeps the text it showed before. Any other value, even
    // -5, shows checked with that number.
    if (r.MaxPlayers == -1) {
        s.chkMaxPlayers = 0;
        s.txtMaxPlayers = std::string(previousMaxPlayersText);
    } else {
        s.chkMaxPlayers = 1;
        s.txtMaxPlayers = ShownInteger(r.MaxPlayers);
    }
    s.muServerOps = itemOrFirst(r.ServerType, 3);
    // Unlike the menus, an out-of-range value shows no selection (-1) instead of the first item.
    s.cboMissionPack = r.MissionPackSupport >= 0 && r.MissionPackSupport <= 2 ? r.MissionPackSupport : -1;

    SplitToList(r.ConfigFiles, '*', s.lstCfgFiles);

    s.chkServerName = FlagOfNamedField(r.ServerName) ? 1 : 0;
    s.txtServerName = NameOfNamedField(r.ServerName);
    s.chkPlayerName = FlagOfNamedField(r.PlayerName) ? 1 : 0;
    s.txtPlayerName = NameOfNamedField(r.PlayerName);

    s.chkPickColors = r.SpecifyColors ? 1 : 0;
    s.lblShirtColorNum = r.ShirtColor;
    s.lblPantsColorNum = r.PantsColor;

    // Width and height are not sign-encoded, so a negative value is shown as it stands.
    s.txtGLWidth = ShownInteger(r.GLWidth);
    s.txtGLHeight = ShownInteger(r.GLHeight);
    showValued(r.GLBPP, s.chkGLVideo, s.txtGLbpp);

    s.chkGLshadows = r.GLShadows == 1 ? 1 : 0;
    s.chkGLnovis = r.GLNoVis == 1 ? 1 : 0;
    s.chkGLWindowed = r.GLWindowed == 1 ? 1 : 0;
    s.chkGLflashblend = r.GLFlashblend == 1 ? 1 : 0;
    s.chkGLpolyblend = r.GLPolyblend == 1 ? 1 : 0;

    showValued(r.GLMirrorAlpha, s.chkGLmirror, s.txtGLmirror);
    showValued(r.GLWaterAlpha, s.chkGLwater, s.txtGLwater);
    showValued(r.GLPlayerMip, s.chkGLPlayerMip, s.txtGLPlayerMip);
    return s;
}

settings::QuakeSet QuakeSetAfterSelection(const settings::QuakeSet& r, const OptionSnapshot& shown) {
    // The handlers the selection replays, in its order; each stores its field from the controls.
    static constexpr std::string_view Replayed[] = {
        "chkOptions_0", "chkOptions_1", "chkOptions_2", "chkOptions_3", "chkOptions_4", "chkOptions_5",
        "chkOptions_6", "chkOptions_7", "chkOpsX_0",    "chkOpsX_1",    "chkOpsX_2",    "chkPlusOp_0",
        "chkPlusOp_1",  "chkPlusOp_2",  "chkPlusOp_3",  "chkPlusOp_4",  "chkMlook",     "opFiles",
        "muMemOps",     "muServerOps",  "cboMissionPack", "chkServerName", "chkPlayerName", "chkPickColors",
        "chkGLVideo",   "chkGLshadows", "chkGLnovis",   "chkGLWindowed", "chkGLflashblend", "chkGLpolyblend",
        "chkGLmirror",  "chkGLwater",   "chkGLPlayerMip"};
    settings::QuakeSet out = r;
    // Fields whose handlers are not listed, such as SelectedMap or SavedGame, keep the values of
    // `r`. For example a stored Options[2] of 2 shows unchecked, and chkOptions_2 then stores 0.
    for (std::string_view control : Replayed) RecordControl(out, shown, control);
    return out;
}

} // namespace core::launch
