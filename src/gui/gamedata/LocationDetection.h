#pragma once

#include "core/app/LauncherModel.h"
#include "core/app/Utilities.h"
#include "core/gamedata/GameDetection.h"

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
 * Makes the drop-down of `box` list `locations` (bytes kept behind each readable entry,
 * found ones marked), leaving the box's text alone. Nothing is touched when it lists them already.
 */
void ShowLocations(QComboBox* box, const std::vector<core::app::LocationEntry>& locations);

/** True when entry `index` of the box was found by detection rather than used. */
bool IsDetectedLocation(const QComboBox* box, int index);

/** The box's history: its entries that detection did not add, in order. */
core::StringList LocationHistory(const QComboBox* box);

} // namespace ui
