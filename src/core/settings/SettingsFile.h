#pragma once

#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"
#include "core/settings/IniMaster.h"
#include "core/settings/QuakeSet.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core::settings {

/** The [Main] values; defaults are those of a missing key. */
struct AppSettings {
    std::string DefaultQuakeSet = "Default";
    bool SysTray = false;
    std::string TrayIconPath = "**DEFAULT**";
    std::string TrayIconMouseOverText = "Let's Play Quake!";
    bool MinimizeOnStartup = false;
    bool ShowCommandLinePreview = true;
    bool HelpingHead = true;
    bool ConfirmQuakeSetDelete = true;
    std::int16_t NukeStyle = 0;
    std::int16_t RunAction = 0;
    std::string BaseQuakeSet;
    std::int16_t LastFrame = 0;
    std::int16_t HeadTop = 10;
    std::int16_t HeadLeft = 10;
    std::int16_t MainTop = 0;
    std::int16_t MainLeft = 0;
    std::int16_t ExplorerTop = 20;
    std::int16_t ExplorerLeft = 20;
    std::int16_t ExplorerHeight = 5000;
    std::int16_t ExplorerWidth = 7000;

    bool operator==(const AppSettings&) const = default;
};

/** Everything the settings file holds. table[i] describes quakeSets[i]. */
struct SettingsData {
    AppSettings app;
    StringList quakeSets;
    StringList quakeLocations;
    std::vector<QuakeSet> table;
};

/** Screen and main window size in twips, for the default and corrected window position. */
struct ScreenMetrics {
    double screenWidth = 1024 * 15.0;
    double screenHeight = 768 * 15.0;
    double windowWidth = 9000;
    double windowHeight = 7095;
};

using core::ErrorSink;

/**
 * One QuakeSet section. A number that does not fit its field spoils only that field, which
 * keeps its default; every other field is still read. The spoilt entries are reported to
 * `report` once, with "<Loading QuakeSet NAME from INI File>".
 */
QuakeSet LoadQuakeSet(const IniDocument& doc, const std::string& name, const ErrorSink& report);

/**
 * The whole file: [Main] values, the QuakeSet list, the location history and one
 * QuakeSet per list entry. A [Main] number that does not fit, or a RunAction that is
 * not a number, takes its default. An empty QuakeSet list gives the one QuakeSet
 * "Default", as a start without a file does.
 */
SettingsData LoadSettingsData(const IniDocument& doc, const ScreenMetrics& screen, const ErrorSink& report);

/**
 * The settings file's bytes for `data`, lines ended by CR LF, in the fixed order. A line
 * break inside a value is written as a space (in AdditionalCommands as "&&").
 */
std::string SettingsText(const SettingsData& data);

/**
 * Writes `text` to `path` through a temporary file in the same directory that then
 * replaces it, so a failure leaves the previous file whole. When `path` is a symbolic
 * link, the file it points to is replaced and the link stays. A directory, or an existing
 * file that may not be written, in the way is a failure. Throws RunTimeError.
 */
void WriteFileAtomically(const std::string& path, const std::string& text);

} // namespace core::settings
