#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::settings {

/** Plain switches: settings keys, command-line switches (index = chkOptions index). */
inline constexpr std::array<std::string_view, 8> OptionKeys = {
    "stdvid", "nosound", "nojoy", "nocdaudio", "nonet", "noudp", "noipx", "noserial"};
/** Valued switches (index = chkOpsX / txtOps index). */
inline constexpr std::array<std::string_view, 3> OpsXKeys = {"winmem", "udpport", "ipxport"};
/** Console variables (index = chkPlusOp / txtPlusOp index). */
inline constexpr std::array<std::string_view, 5> PlusOpKeys = {
    "skill", "deathmatch", "teamplay", "fraglimit", "timelimit"};

/** The game directory a QuakeSet gets when its file names none: ~/quake here. */
std::string DefaultQuakeDir();

/**
 * One launch profile. Option values with an on/off box are sign-encoded: v when on,
 * -(v + 1) when off, so the value survives while the option is off.
 */
struct QuakeSet {
    std::string Name;
    std::string QuakeDir;
    std::string QuakeApp = "quake";
    std::array<std::int16_t, 8> Options{};
    std::array<std::int16_t, 3> OpsX{-1, -1, -1};
    std::array<double, 5> PlusOps{-1, -1, -1, -1, -1};
    std::int16_t MouseLook = 0;
    std::int16_t MemoryType = 0;
    std::int16_t ServerType = 0;
    std::int16_t MaxPlayers = -1;
    std::string AdditionalArguments;
    std::string AdditionalCommands; // lines joined by CR LF in memory, by "&&" in the file
    std::int16_t FileOption = 0;
    std::string SavedGame;
    std::string PlayDemo;
    std::string RecordDemo;
    std::string SelectedMap;
    std::string SelectedPatch;
    std::int16_t MissionPackSupport = 0;
    std::string ServerName = "0IgniteServer"; // first character: the enable box, "0" or "1"
    std::string PlayerName = "0IgniteUser";
    bool SpecifyColors = false;
    std::string ShirtColor = "0";
    std::string PantsColor = "0";
    std::string ConfigFiles; // names joined by "*"
    std::int16_t GLWidth = 640;
    std::int16_t GLHeight = 480;
    std::int16_t GLBPP = -17;
    double GLWaterAlpha = -1.4;
    double GLMirrorAlpha = -1.3;
    std::int16_t GLNoVis = 0;
    std::int16_t GLShadows = 0;
    std::int16_t GLPlayerMip = -3;
    std::int16_t GLWindowed = 0;
    std::int16_t GLPolyblend = 0;
    std::int16_t GLFlashblend = 0;

    bool operator==(const QuakeSet&) const = default;
};

/** A QuakeSet with every field at its settings-file default. */
QuakeSet DefaultQuakeSetRecord(std::string name);

/** The record "New" starts from when no base QuakeSet is set. */
QuakeSet BlankQuakeSet(const std::string& firstQuakeDir);

} // namespace core::settings
