#pragma once

#include "core/app/Utilities.h"

#include <array>
#include <string>

namespace core::launch {

/**
 * The option controls of the main window as the command line builder reads them: one field
 * per control, named after the control. Check boxes hold their value (only 1 counts as
 * checked); texts and captions are held exactly as the control shows them, also while the
 * control is disabled; a list or option group holds the index of its selected element.
 */
struct OptionSnapshot {
    /** The executable name of the current QuakeSet, as stored. */
    std::string QuakeApp;

    // General
    int chkMlook = 0;
    std::array<int, 8> chkOptions{};
    std::array<int, 5> chkPlusOp{};
    std::array<std::string, 5> txtPlusOp;
    std::array<int, 3> chkOpsX{};
    std::array<std::string, 3> txtOps;
    /** Index of the checked item of the "Winmem Options" menu: 0 Shared, 1 Locked, 2 Lock/Unlock. */
    int muMemOps = 0;
    /** Selected index: 0 Normal Quake, 1 Scourge of Armagon, 2 Dissolution of Eternity, -1 none. */
    int cboMissionPack = 0;

    // Deathmatch
    /** Index of the checked item of the "Server Options" menu: 0 No Server, 1 Listen, 2 Dedicated. */
    int muServerOps = 0;
    int chkMaxPlayers = 0;
    std::string txtMaxPlayers;

    // Saved games and demos
    /** Selected option button: 0 none, 1 saved game, 2 play demo, 3 record demo. */
    int opFiles = 0;
    std::string txtSavedGame;
    std::string txtPlayDemo;
    std::string txtRecordDemo;
    std::string txtMap;

    // Additional commands
    std::string txtAdditionalArgs;
    /** Lines separated by CR LF. */
    std::string txtAddCfg;

    // Config files
    StringList lstCfgFiles;

    // Multiplayer
    int chkServerName = 0;
    std::string txtServerName;
    int chkPlayerName = 0;
    std::string txtPlayerName;
    int chkPickColors = 0;
    std::string lblShirtColorNum;
    std::string lblPantsColorNum;

    // GLQuake
    int chkGLVideo = 0;
    std::string txtGLWidth;
    std::string txtGLHeight;
    std::string txtGLbpp;
    int chkGLWindowed = 0;
    int chkGLpolyblend = 0;
    int chkGLflashblend = 0;
    int chkGLnovis = 0;
    int chkGLshadows = 0;
    int chkGLPlayerMip = 0;
    std::string txtGLPlayerMip;
    int chkGLmirror = 0;
    std::string txtGLmirror;
    int chkGLwater = 0;
    std::string txtGLwater;

    // Patches
    /** The patch list: entry 0 is "[None - id1 only]", the others are patch directory names. */
    StringList lstPatches;
    /** Selected entry of lstPatches, -1 for none. */
    int lstPatchesIndex = -1;

    bool operator==(const OptionSnapshot&) const = default;
};

} // namespace core::launch
