#pragma once

#include "core/app/Utilities.h"
#include "core/gamedata/GameDetection.h"
#include "core/settings/QuakeSet.h"

#include <QString>
#include <optional>
#include <vector>

class QComboBox;

// The location box's found entries: game directories and engines detected on this machine,
// listed after the history of used locations and never saved with it.
namespace ui {

/** Points detection at another environment (tests: fake home directories); nullopt: this process's. */
void SetDetectionEnvironment(std::optional<core::gamedata::DetectionEnvironment> env);

/** The detected pairs, best first, in the environment set above. */
std::vector<core::gamedata::DetectedLocation> DetectLocations();

/**
 * Appends the detected pairs that `box` does not hold yet (ASCII case ignored) after its
 * history, marked as found. On a first start (`firstStart`: no settings file was read) the
 * best pair becomes the game location of every QuakeSet of `table`.
 */
void AddDetectedLocations(QComboBox* box, std::vector<core::settings::QuakeSet>& table, bool firstStart);

/** True when entry `index` of the box was found by detection rather than used. */
bool IsDetectedLocation(const QComboBox* box, int index);

/** The box's history: its entries that detection did not add, in order. */
core::StringList LocationHistory(const QComboBox* box);

/**
 * Records `location` (bytes) as used: a history entry equal to it (ASCII case ignored) stays where it
 * is; otherwise the history's last entry is dropped when the history holds `historySize`,
 * an equal found entry is taken out of the found ones, and it becomes the first entry.
 */
void RememberLocation(QComboBox* box, const std::string& location, int historySize);

} // namespace ui
