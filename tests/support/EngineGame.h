#pragma once

#include "support/TempDir.h"

#include <optional>
#include <string>

namespace support {

/**
 * A real engine ready to be launched the way a player's QuakeSet launches a game: a copy of
 * a free game directory with the mixed-case patch "MyMod" (holding "Mine.cfg", which echoes
 * MineCfgMarker), a decoy "~ignite.tmp" in "id1" (echoing DecoyMarker), and a wrapper
 * script in the game directory that starts the engine as a dedicated server with the
 * arguments it is given plus "+wait +wait +status +quit". The wrapper runs the engine
 * under `timeout`, without network (loopback only), with HOME and the password file's home
 * directory replaced by empty ones, and saves what the engine printed.
 */
class EngineGame {
public:
    static constexpr const char* MineCfgMarker = "MINE_CFG_RAN";
    static constexpr const char* DecoyMarker = "DECOY_TMP_RAN";

    /** `engine`: "quakespasm" or "darkplaces-server"; `realData`: the shared real data directory. */
    EngineGame(const std::string& engine, const std::string& realData);

    /** Why the engine cannot run here (not installed, namespaces forbidden, no data); empty when it can. */
    const std::string& skipReason() const { return m_skip; }
    /** The game directory (QuakeDir). */
    std::string gameDir() const { return m_dir.file("game"); }
    /** The wrapper's file name in the game directory (QuakeApp). */
    static std::string wrapperName() { return "Run Engine"; }

    /** What the engine printed, once the wrapper has finished (nullopt after `timeoutMs`). */
    std::optional<std::string> waitForOutput(int timeoutMs = 20000) const;

private:
    TempDir m_dir;
    std::string m_skip;
};

} // namespace support
