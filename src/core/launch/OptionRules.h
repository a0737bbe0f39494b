#pragma once

#include "core/launch/OptionSnapshot.h"
#include "core/settings/QuakeSet.h"

#include <array>
#include <string_view>

namespace core::launch {

/**
 * Writes into `r` the field that the control named `control` edits, from the controls' state
 * `s`, by the rule of that control's handler. `control` is the control's object name; an
 * element of a control array carries its index ("chkOpsX_1"), a menu or option group may be
 * named with or without the item ("muServerOps", "opFiles_2"). The server menu also stores
 * MaxPlayers, as its handler replays the Max Players box. An unknown name changes nothing.
 */
void RecordControl(settings::QuakeSet& r, const OptionSnapshot& s, std::string_view control);

/** Whether RecordControl knows `control`. */
bool IsRecordedControl(std::string_view control);

/** The controls whose enabled state follows other controls, as `s` leaves them. */
struct OptionEnabling {
    std::array<bool, 8> chkOptions{};
    std::array<bool, 3> chkOpsX{};
    std::array<bool, 3> txtOps{};
    std::array<bool, 5> txtPlusOp{};
    /** btnMenu(1), the "Winmem Options" menu button. */
    bool btnMenu1 = false;
    bool chkMaxPlayers = false;
    bool txtMaxPlayers = false;
    /** txtSavedGame with its pick and info buttons. */
    bool savedGame = false;
    /** txtPlayDemo with its pick button. */
    bool playDemo = false;
    bool recordDemo = false;
    bool txtServerName = false;
    bool txtPlayerName = false;
    /** The shirt and pants labels, swatches and numbers. */
    bool playerColors = false;
    /** txtGLWidth, txtGLHeight, txtGLbpp, btnResolution and btnColorDepth. */
    bool glVideo = false;
    bool txtGLPlayerMip = false;
    bool txtGLmirror = false;
    bool txtGLwater = false;

    bool operator==(const OptionEnabling&) const = default;
};

/**
 * The enabled state of the dependent controls for the controls' state `s`. The network
 * switches are read as they stand, so any order of clicks that reaches `s` gives the same.
 */
OptionEnabling EnabledControls(const OptionSnapshot& s);

} // namespace core::launch
