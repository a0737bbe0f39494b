#pragma once

#include <array>
#include <span>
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
 * -(v + 1) when off, so the value survives while the option is off. A new record holds
 * the defaults of QuakeSetKeys(); QuakeDir stays empty (DefaultQuakeSetRecord fills it).
 */
struct QuakeSet {
    QuakeSet();

    std::string Name;
    std::string QuakeDir;
    std::string QuakeApp;
    std::array<std::int16_t, 8> Options{};
    std::array<std::int16_t, 3> OpsX{};
    std::array<double, 5> PlusOps{};
    std::int16_t MouseLook{};
    std::int16_t MemoryType{};
    std::int16_t ServerType{};
    std::int16_t MaxPlayers{};
    std::string AdditionalArguments;
    std::string AdditionalCommands; // lines joined by CR LF in memory, by "&&" in the file
    std::int16_t FileOption{};
    std::string SavedGame;
    std::string PlayDemo;
    std::string RecordDemo;
    std::string SelectedMap;
    std::string SelectedPatch;
    std::int16_t MissionPackSupport{};
    std::string ServerName; // first character: the enable box, "0" or "1"
    std::string PlayerName;
    bool SpecifyColors{};
    std::string ShirtColor;
    std::string PantsColor;
    std::string ConfigFiles; // names joined by "*"
    std::int16_t GLWidth{};
    std::int16_t GLHeight{};
    std::int16_t GLBPP{};
    double GLWaterAlpha{};
    double GLMirrorAlpha{};
    std::int16_t GLNoVis{};
    std::int16_t GLShadows{};
    std::int16_t GLPlayerMip{};
    std::int16_t GLWindowed{};
    std::int16_t GLPolyblend{};
    std::int16_t GLFlashblend{};

    bool operator==(const QuakeSet&) const = default;
};

/** How a QuakeSet field is kept in the settings file. */
enum class QuakeSetValue : std::uint8_t {
    Text,     // as it is
    GameDir,  // as it is; a missing key gives DefaultQuakeDir()
    Commands, // lines joined by "&&" in the file, by CR LF in memory
    Flag,     // "true" or "false"
    Int16,    // a whole number; one that does not fit spoils the field
    Real,     // a number of any size a double holds
};

/**
 * One key of a QuakeSet section: its name, the field it fills and the field's default (the
 * value a missing key gives). Exactly one of the accessors is set, the one `value` names.
 */
struct QuakeSetKey {
    std::string_view key;
    QuakeSetValue value = QuakeSetValue::Text;
    std::string& (*text)(QuakeSet&) = nullptr;
    bool& (*flag)(QuakeSet&) = nullptr;
    std::int16_t& (*int16)(QuakeSet&) = nullptr;
    double& (*real)(QuakeSet&) = nullptr;
    std::string_view textDefault;
    bool flagDefault = false;
    std::int16_t int16Default = 0;
    double realDefault = 0;
};

/**
 * Every key of a QuakeSet section, in the order the settings file writes them. Loading,
 * saving and the defaults of a new record all follow this one table.
 */
std::span<const QuakeSetKey> QuakeSetKeys();

/** A QuakeSet with every field at its settings-file default. */
QuakeSet DefaultQuakeSetRecord(std::string name);

/** The record "New" starts from when no base QuakeSet is set. */
QuakeSet BlankQuakeSet(const std::string& firstQuakeDir);

} // namespace core::settings
