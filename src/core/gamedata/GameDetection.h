#pragma once

#include <string>
#include <string_view>
#include <vector>

// Finding installed copies of the game and the engines that play it, without the network:
// a few dozen file-system look-ups in the places Linux players keep them.
namespace core::gamedata {

/** Where detection looks; tests point it at fake home directories and roots. */
struct DetectionEnvironment {
    /** The user's home directory. */
    std::string home;
    /** The ":"-separated executable search path. */
    std::string path;
    /** Put in front of the system's own directories (/usr/share/games, /usr/games); empty for the real ones. */
    std::string root;

    /** This process's environment: HOME and PATH, the real root. */
    static DetectionEnvironment current();
};

/** One game directory and an engine to play it. */
struct DetectedLocation {
    std::string gameDir;
    /** The engine's file name, as the location box holds it after the directory. */
    std::string engine;
    /** True when the engine lies in the game directory; false when it is found on the search path. */
    bool besideGame = false;

    /** The location box text: game directory, "/", engine. */
    std::string location() const { return gameDir + "/" + engine; }
};

/** Engine file names in order of preference, best first. */
const std::vector<std::string>& knownEngineNames();

/**
 * True when `dir` has an "id1" subdirectory holding "pak0.pak" or a "maps" directory,
 * names in any letter case.
 */
bool isGameDirectory(const std::string& dir);

/** Library paths listed in the text of a Steam "libraryfolders.vdf" (old and new layouts). */
std::vector<std::string> parseSteamLibraryFolders(std::string_view vdf);

/**
 * Game directories found: the usual home and system directories, every Steam library
 * (its common/Quake and common/Quake/rerelease) and GOG's install folders. A directory
 * reached twice (through a link) is listed once; full games (with pak1.pak) come first.
 */
std::vector<std::string> findGameDirectories(const DetectionEnvironment& env);

/**
 * Every pair of a game directory and an engine, best first: engines beside a game, then
 * engines on the search path (and in /usr/games) in order of preference, each for every
 * game directory.
 */
std::vector<DetectedLocation> DetectGameLocations(const DetectionEnvironment& env);

} // namespace core::gamedata
