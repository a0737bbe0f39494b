#pragma once

#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"
#include "core/gamedata/GameDetection.h"
#include "core/gamedata/MapCatalogue.h"
#include "core/launch/CommandLine.h"
#include "core/launch/LaunchPlan.h"
#include "core/launch/OptionSnapshot.h"
#include "core/settings/SettingsFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::app {

/** A message the model wants shown in the head message box, and where the focus goes then. */
struct Notice {
    std::string text;
    int style = 4;
    std::string animation = "08 gfahihaf";
    /** Put the focus in the QuakeSet name field, and select its text. */
    bool focusName = false;
    bool selectName = false;

    bool operator==(const Notice&) const = default;
};

/** One entry of the location box's drop-down: a used location, or one found on this machine. */
struct LocationEntry {
    std::string location;
    bool found = false;

    bool operator==(const LocationEntry&) const = default;
};

/**
 * The launcher without its window: the settings, the QuakeSet list and the current QuakeSet,
 * the game location with its history, the patch list and map catalogue of the game directory,
 * and the state of the option controls, with the rules that tie them together. The main
 * window shows this state and hands the player's actions to it; ignite-cli drives the same
 * operations, so both come to the same command line.
 *
 * Names of files and directories are bytes throughout.
 */
class LauncherModel {
public:
    /** What changed since the last takeChanges(): the window redraws only those parts. */
    enum Change : unsigned {
        QuakeSetList = 1u << 0,
        Selection = 1u << 1,
        Location = 1u << 2,
        Locations = 1u << 3,
        Patches = 1u << 4,
        PatchSelection = 1u << 5,
        Maps = 1u << 6,
        Options = 1u << 7,
        Preview = 1u << 8,
    };

    /** The QuakeSet list changes of QuakeSetChange. */
    enum class Action : std::int16_t { Copy = 0, Delete = 1, Rename = 2, New = 3 };

    static constexpr std::size_t LocationHistorySize = 5;

    /** `report` receives the failures of reading the disk (map readers, listings). */
    explicit LauncherModel(ErrorSink report = {});

    /**
     * Takes over a loaded settings file. Nothing is selected yet; start() selects the
     * QuakeSet to start with.
     */
    void load(settings::SettingsData data);
    /** What the settings file is to hold now. */
    settings::SettingsData settingsData() const;

    /** Whether patch refreshes delete leftover temporary config files (ignite-cli preview must not). */
    void setHousekeeping(bool on) { m_housekeeping = on; }
    /** Whether the map catalogue is read (a preview needs no map titles). */
    void setReadMaps(bool on) { m_readMaps = on; }

    /**
     * Keeps the [Main] values in `app` instead of in the model, for a program whose other
     * windows read them there; load() puts the file's values into it.
     */
    void useAppSettings(settings::AppSettings& app) { m_externalApp = &app; }

    // --- state ---
    settings::AppSettings& app() { return m_externalApp != nullptr ? *m_externalApp : m_data.app; }
    const settings::AppSettings& app() const { return m_externalApp != nullptr ? *m_externalApp : m_data.app; }
    /** The QuakeSets; the vector itself lives as long as the model. */
    std::vector<settings::QuakeSet>& table() { return m_data.table; }
    const std::vector<settings::QuakeSet>& table() const { return m_data.table; }
    /** The names in list order; entry i names table()[i]. */
    const StringList& names() const { return m_data.quakeSets; }
    /** CurrentQuakeSet: the selected list entry, -1 before the first selection. */
    int currentIndex() const { return m_current; }
    settings::QuakeSet* current();
    const settings::QuakeSet* current() const;
    /** CurrentQuakeDir: the game directory last applied. */
    const std::string& currentQuakeDir() const { return m_currentQuakeDir; }
    /** CurrentPatch: the patch chosen in the list, "ID1" after "[None - id1 only]". */
    const std::string& currentPatch() const { return m_currentPatch; }
    /** The text of the location box. */
    const std::string& locationText() const { return m_locationText; }
    /** The drop-down of the location box: the history, then the found locations. */
    const std::vector<LocationEntry>& locations() const { return m_locations; }
    /** The patch list: "[None - id1 only]", then the patches of the game directory. */
    const StringList& patches() const { return m_patches; }
    /** The selected entry of the patch list, -1 for none. */
    int patchIndex() const { return m_patchIndex; }
    const gamedata::MapCatalogue& maps() const { return m_maps; }
    /** The option controls as they stand (the QuakeSet list's selection fills them). */
    const launch::OptionSnapshot& options() const { return m_options; }
    /** SuspendUpdates: set while a QuakeSet is selected or a full refresh runs. */
    bool suspended() const { return m_suspend > 0; }
    /** The command line, config text and preview of the current state. */
    launch::BuiltCommandLine commandLine() const;
    /** What a launch of the current QuakeSet reads: its location, patch directory and command line. */
    launch::LaunchInputs launchInputs() const;
    /**
     * The plan to start the current QuakeSet, after checking its game directory against
     * `mounts`. Throws RunTimeError (LauncherMessage tells the three the player can mend).
     */
    launch::LaunchPlan launchPlan(const launch::MountTable& mounts) const;
    /** The window caption: "Ignite [NAME]". */
    std::string caption() const;

    /** Returns and forgets the changes (a Change mask) since the last call. */
    unsigned takeChanges();

    // --- QuakeSets ---
    /** The start rule: the QuakeSet named DefaultQuakeSet, else the first; -1 with none. */
    int startIndex() const;
    /** Selects the QuakeSet to start with (startIndex), when there is one. */
    void start();
    /**
     * The selection handler: the QuakeSet at `index` becomes the current one and fills the
     * option controls, which then rewrite its fields by their rules; the location is
     * applied when its game directory is not the current one.
     */
    void select(int index);
    /**
     * New, copy, rename or delete. `nameField` is the name field's text; New keeps its
     * source's name while the field still shows the current QuakeSet's. A refused name or the last QuakeSet's deletion gives the notice
     * to show, and nothing changes.
     */
    std::optional<Notice> quakeSetChange(Action action, std::string_view nameField);
    /** 1 allowed and free, -1 allowed but already used, 0 refused (with `refusal` set). */
    int validQuakeSetName(std::string_view candidate, Notice* refusal) const;
    /** Inserts `r` before the first name that sorts after it; returns its position. */
    int insertQuakeSet(const settings::QuakeSet& r);
    /** Deletes one QuakeSet (never the last one: that gives the notice) and selects its successor. */
    std::optional<Notice> removeQuakeSet(int index);
    /** The record "New" starts from when no base QuakeSet is set. */
    settings::QuakeSet blankQuakeSet() const;
    /** The question btnRemoveQuakeSet asks when ConfirmQuakeSetDelete is on. */
    std::string deleteQuestion() const;

    // --- game location, patches and maps ---
    /** The location box text changed (typed, picked, browsed) without being applied yet. */
    void setLocationText(std::string text);
    /**
     * Applies the location box: cleans the text, records it in the history, splits it into
     * the current QuakeSet's QuakeDir and QuakeApp and catalogues the new game directory.
     */
    void applyLocation();
    /** Adds locations found on this machine after the history; on a first start the best one becomes every QuakeSet's. */
    void addFoundLocations(const std::vector<gamedata::DetectedLocation>& found, bool firstStart);
    /** Rebuilds the patch list from the game directory and selects the QuakeSet's patch. */
    void refreshPatches();
    /** A pick in the patch list (-1: no entry). */
    void selectPatch(int row);
    void loadMainMaps();
    void refreshMaps();
    /** Rescans patches and maps (the settings are saved by the caller first). */
    void refreshAll();
    /** After the selected patch was deleted: no patch, the list rescanned, "[None - id1 only]" chosen. */
    void patchRemoved();
    /** CurrentPatch as a hand-edited settings file or a restored state leaves it. */
    void setCurrentPatch(std::string patch) { m_currentPatch = std::move(patch); }

    // --- option controls ---
    /**
     * The control `control` (its object name) was changed by the player; `controls` is the
     * state of all option controls now. Its field of the current QuakeSet is rewritten by the
     * control's rule.
     */
    void optionChanged(std::string_view control, const launch::OptionSnapshot& controls);
    /** txtMap. */
    void setMap(std::string text);

private:
    void mark(unsigned change) { m_changes |= change; }
    void rememberLocation(const std::string& location);
    void patchClicked(int row);
    void setPatchRow(int row);
    void rebuild();
    std::size_t historyCount() const;

    ErrorSink m_report;
    settings::SettingsData m_data;
    settings::AppSettings* m_externalApp = nullptr;
    int m_current = -1;
    std::string m_currentQuakeDir;
    std::string m_currentPatch;
    std::string m_locationText;
    std::vector<LocationEntry> m_locations;
    StringList m_patches;
    int m_patchIndex = -1;
    gamedata::MapCatalogue m_maps;
    launch::OptionSnapshot m_options;
    int m_suspend = 0;
    unsigned m_changes = 0;
    unsigned m_mapRefreshes = 0;
    bool m_housekeeping = true;
    bool m_readMaps = true;
};

} // namespace core::app
