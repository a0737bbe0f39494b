/*
 * Holds the launcher's state behind the window: the loaded settings, the selected QuakeSet, the
 * location history, the patch list, the map catalogue and the option snapshot. Each change is
 * recorded as flags that takeChanges returns and resets. Selecting a QuakeSet shows its record in
 * the options and writes it back. When the game directory differs from the one last applied, the
 * location is applied, which rereads the maps and patches; choosing a patch rereads its maps.
 * While a Suspension is held, the work gated on suspended() is skipped, and the outer step then
 * marks the preview once.
 */
#include "core/app/LauncherModel.h"

#include "core/gamedata/GameLocation.h"
#include "core/gamedata/PatchCatalogue.h"
#include "core/launch/OptionRules.h"
#include "core/launch/SnapshotFromQuakeSet.h"
#include "core/settings/SettingsRules.h"

#include <algorithm>
#include <utility>

namespace core::app {
namespace {

// Counts nested suspensions: a selection may run inside a list change.
class Suspension {
public:
    // Holds a reference to the depth counter, so it must not outlive it; copying is deleted so
    // that each increment has exactly one decrement.
    explicit Suspension(int& depth) : m_depth(depth) { ++m_depth; }
    ~Suspension() { --m_depth; }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

private:
    int& m_depth;
};

// Every refusal about a QuakeSet name is built the same way; validQuakeSetName then adjusts
// selectName.
Notice nameNotice(std::string text) { return Notice{std::move(text), 4, "08 gfahihaf", true, false}; }

} // namespace

LauncherModel::LauncherModel(ErrorSink report) : m_report(std::move(report)) {
    // An empty sink is replaced by one that ignores reports, so m_report can always be called.
    if (!m_report) m_report = [](const RunTimeError&, const std::string&) {};
}

void LauncherModel::load(settings::SettingsData data) {
    // When an external copy of the app settings is attached, it is overwritten before the data
    // moves in.
    if (m_externalApp != nullptr) *m_externalApp = data.app;
    m_data = std::move(data);
    // One of the eight option frames is shown.
    if (app().LastFrame < 0 || app().LastFrame > 7) app().LastFrame = 0;
    // The list and the table describe the same QuakeSets.
    m_data.table.resize(m_data.quakeSets.size());
    // No QuakeSet is selected after loading; callers follow with start or select, as
    // selectQuakeSet does.
    m_current = -1;
    m_locations.clear();
    // Saved locations come in as history entries. quakeLocations is emptied because m_locations is
    // the live copy; settingsData rebuilds the saved list from it.
    for (const std::string& location : m_data.quakeLocations) m_locations.push_back({location, false});
    m_data.quakeLocations.clear();
    mark(QuakeSetList | Locations);
}

// Only history entries are saved; detected locations that were never used are left out.
settings::SettingsData LauncherModel::settingsData() const {
    settings::SettingsData out = m_data;
    out.app = app();
    out.quakeLocations.clear();
    for (const LocationEntry& e : m_locations) {
        if (!e.found) out.quakeLocations.push_back(e.location);
    }
    return out;
}

settings::QuakeSet* LauncherModel::current() {
    // Null when nothing is selected, which includes the time after load and before the first
    // select.
    if (m_current < 0 || static_cast<std::size_t>(m_current) >= m_data.table.size()) return nullptr;
    return &m_data.table[static_cast<std::size_t>(m_current)];
}

const settings::QuakeSet* LauncherModel::current() const {
    return const_cast<LauncherModel*>(this)->current();
}

launch::BuiltCommandLine LauncherModel::commandLine() const {
    const settings::QuakeSet* r = current();
    if (r == nullptr) return {};
    // The copy takes the QuakeApp and patch list, which live outside m_options; with no selection
    // the result is empty.
    launch::OptionSnapshot s = m_options;
    s.QuakeApp = r->QuakeApp;
    s.lstPatches = m_patches;
    s.lstPatchesIndex = m_patchIndex;
    return launch::BuildCommandLine(s);
}

launch::LaunchInputs LauncherModel::launchInputs() const {
    launch::LaunchInputs in;
    const settings::QuakeSet* r = current();
    if (r == nullptr) return in;
    const launch::BuiltCommandLine built = commandLine();
    in.QuakeSetName = r->Name;
    in.QuakeDir = r->QuakeDir;
    in.QuakeApp = r->QuakeApp;
    in.PatchDirectory = launch::PatchDirectoryName(r->SelectedPatch, m_patches);
    in.QuakeCommandLine = built.QuakeCommandLine;
    in.TempConfigText = built.TempConfigText;
    return in;
}

launch::LaunchPlan LauncherModel::launchPlan(const launch::MountTable& mounts) const {
    const launch::LaunchInputs in = launchInputs();
    launch::CheckGameDirectory(in.QuakeDir, mounts);
    return launch::MakeLaunchPlan(in);
}

std::string LauncherModel::caption() const {
    const settings::QuakeSet* r = current();
    return r == nullptr ? std::string("Ignite") : "Ignite [" + r->Name + "]";
}

// Returns the flags gathered since the last call and clears them, so each change is reported once.
unsigned LauncherModel::takeChanges() { return std::exchange(m_changes, 0u); }

void LauncherModel::rebuild() {
    // Inside a suspension the preview is not marked; the outer step marks it once when it ends.
    if (!suspended()) mark(Preview);
}

// ---------------------------------------------------------------------------------------
// QuakeSets

int LauncherModel::startIndex() const {
    // An empty table gives -1, and start then selects nothing.
    if (m_data.table.empty()) return -1;
    const int start = FindListItem(m_data.quakeSets, app().DefaultQuakeSet);
    // DefaultQuakeSet holds the name select stored last; when that name is no longer listed, the
    // first entry starts.
    return start < 0 ? 0 : start;
}

void LauncherModel::start() {
    if (const int index = startIndex(); index >= 0) select(index);
}

// Out-of-range indexes are ignored, and the current selection stays as it was.
void LauncherModel::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_data.table.size()) return;
    {
        // The patch and location handlers run below without rebuilding the preview or clearing the
        // files option; the preview is marked once after the block.
        const Suspension suspend(m_suspend);
        m_current = index;
        settings::QuakeSet& r = m_data.table[static_cast<std::size_t>(index)];
        // The start rule picks this QuakeSet next time.
        app().DefaultQuakeSet = r.Name;
        m_locationText = r.QuakeDir + "/" + r.QuakeApp;
        mark(Selection | Location | Options);

        // The controls show the record; their handlers then write it back in their encoding.
        const launch::OptionSnapshot shown = launch::SnapshotFromQuakeSet(r, m_patches, m_options.txtMaxPlayers);
        // Copied before the record is written back, so the comparison below sees the directory the
        // record held when it was selected.
        const std::string quakeDir = r.QuakeDir;
        m_options = shown;
        // When the row changes, patchClicked runs; it updates the record's SelectedPatch and reads
        // that patch's maps.
        setPatchRow(shown.lstPatchesIndex);
        settings::QuakeSet& live = m_data.table[static_cast<std::size_t>(index)];
        live = launch::QuakeSetAfterSelection(live, shown);

        // Only a change of game directory reapplies the location; m_currentQuakeDir holds the
        // directory last applied.
        if (!settings::SameGameDirectory(m_currentQuakeDir, quakeDir)) applyLocation();
    }
    mark(Preview);
}

std::optional<Notice> LauncherModel::quakeSetChange(Action action, std::string_view nameField) {
    // Delete acts on the current selection and ignores nameField.
    if (action == Action::Delete) return removeQuakeSet(m_current);

    settings::QuakeSet r;
    const settings::QuakeSet* source = current();
    if (action == Action::New) {
        const int base = FindListItem(m_data.quakeSets, app().BaseQuakeSet);
        // A new QuakeSet copies the BaseQuakeSet entry when it exists, else a blank one seeded
        // with the first entry's directory.
        r = base >= 0 ? m_data.table[static_cast<std::size_t>(base)] : blankQuakeSet();
        // When nameField still shows the selected QuakeSet's name, the copy keeps the base's name,
        // and the numbering below makes it unique.
        if (source == nullptr || nameField != source->Name) r.Name = std::string(nameField);
    } else {
        // Every other action starts from the selected record, so it needs one.
        if (source == nullptr) return std::nullopt;
        r = *source;
        r.Name = std::string(nameField);
    }

    // Candidates run Name, Name (2), Name (3), ... built from the name as it stood.
    std::string candidate = r.Name;
    // validQuakeSetName gives 0 to refuse, 1 for a free name and -1 for a name in use. With "Base"
    // and "Base (2)" taken, "Base" becomes "Base (3)".
    for (int counter = 1;;) {
        Notice refusal;
        const int valid = validQuakeSetName(candidate, &refusal);
        if (valid == 0) return refusal;
        if (valid == 1) break;
        ++counter;
        candidate = r.Name + " (" + std::to_string(counter) + ")";
    }
    r.Name = candidate;
    insertQuakeSet(r);
    if (action == Action::Rename) {
        // The old entry is still the selected one; its removal selects its successor, and
        // the new entry is selected below.
        const int old = m_current;
        // insertQuakeSet already moved m_current if the new entry went before it, so old still
        // points at the old entry.
        m_data.table.erase(m_data.table.begin() + old);
        m_data.quakeSets.erase(m_data.quakeSets.begin() + old);
        mark(QuakeSetList);
    }
    // Looked up by name because the rename's erase may have shifted the new entry's index.
    select(FindListItem(m_data.quakeSets, r.Name));
    return std::nullopt;
}

int LauncherModel::validQuakeSetName(std::string_view candidate, Notice* refusal) const {
    // Only a name that comes back unchanged from the settings file may be used.
    const std::string why = settings::QuakeSetNameRefusal(candidate);
    if (!why.empty()) {
        if (refusal != nullptr) {
            *refusal = nameNotice(why);
            // The notice asks for the name to be selected only when there is text to select.
            refusal->selectName = !candidate.empty();
        }
        return 0;
    }
    // A name already listed gives -1, which makes the caller try a numbered form.
    return FindListItem(m_data.quakeSets, candidate) >= 0 ? -1 : 1;
}

int LauncherModel::insertQuakeSet(const settings::QuakeSet& r) {
    // Inserts after every name that sorts at or before it ignoring ASCII case, so equal keys keep
    // their insertion order; inserting "b" into "A", "C" puts it at 1.
    const std::string key = LowerCaseAscii(r.Name);
    std::size_t p = 0;
    while (p < m_data.quakeSets.size() && LowerCaseAscii(m_data.quakeSets[p]) <= key) ++p;
    m_data.table.insert(m_data.table.begin() + static_cast<std::ptrdiff_t>(p), r);
    m_data.quakeSets.insert(m_data.quakeSets.begin() + static_cast<std::ptrdiff_t>(p), r.Name);
    // The selection moves down with its entry.
    if (m_current >= 0 && static_cast<std::size_t>(m_current) >= p) ++m_current;
    mark(QuakeSetList);
    return static_cast<int>(p);
}

std::optional<Notice> LauncherModel::removeQuakeSet(int index) {
    // The last QuakeSet is never removed; the refusal comes back as a notice. This check comes
    // before the range check.
    if (m_data.quakeSets.size() == 1) return nameNotice("You must have at least one QuakeSet.");
    // An out-of-range index, including -1 when nothing is selected, does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_data.quakeSets.size()) return std::nullopt;
    m_data.table.erase(m_data.table.begin() + index);
    m_data.quakeSets.erase(m_data.quakeSets.begin() + index);
    mark(QuakeSetList);
    // Cleared because the erased entry was the selection. select then takes the entry that moved
    // into its place, or the new last one; removing index 2 of 3 selects index 1.
    m_current = -1;
    select(std::min(index, static_cast<int>(m_data.quakeSets.size()) - 1));
    return std::nullopt;
}

settings::QuakeSet LauncherModel::blankQuakeSet() const {
    return settings::BlankQuakeSet(m_data.table.empty() ? std::string() : m_data.table.front().QuakeDir);
}

// The lines are joined by a lone CR, as in the common error report.
std::string LauncherModel::deleteQuestion() const {
    const settings::QuakeSet* r = current();
    return "Delete QuakeSet " + (r != nullptr ? r->Name : std::string()) +
           "?\rYou may disable this message in the settings window.";
}

// ---------------------------------------------------------------------------------------
// Game location, patches and maps

void LauncherModel::setLocationText(std::string text) { m_locationText = std::move(text); }

std::size_t LauncherModel::historyCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_locations.begin(), m_locations.end(), [](const LocationEntry& e) { return !e.found; }));
}

// Locations are compared ignoring ASCII case. History entries come first and found ones after,
// since history is inserted at the front and found entries are appended, so index history-1 is the
// oldest history entry. A location already in the history keeps its place.
void LauncherModel::rememberLocation(const std::string& location) {
    for (const LocationEntry& e : m_locations) {
        if (!e.found && EqualsIgnoreAsciiCase(e.location, location)) return;
    }
    const std::size_t history = historyCount();
    if (history == LocationHistorySize) m_locations.erase(m_locations.begin() + static_cast<std::ptrdiff_t>(history - 1));
    // A found location that is used becomes history.
    std::erase_if(m_locations, [&](const LocationEntry& e) { return e.found && EqualsIgnoreAsciiCase(e.location, location); });
    m_locations.insert(m_locations.begin(), {location, false});
    mark(Locations);
}

// A detected location already listed, of either kind and in any case, is skipped. On a first
// start, every QuakeSet is pointed at the first detected game.
void LauncherModel::addFoundLocations(const std::vector<gamedata::DetectedLocation>& found, bool firstStart) {
    for (const gamedata::DetectedLocation& pair : found) {
        const std::string location = pair.location();
        const bool present = std::any_of(m_locations.begin(), m_locations.end(),
                                         [&](const LocationEntry& e) { return EqualsIgnoreAsciiCase(e.location, location); });
        if (!present) m_locations.push_back({location, true});
    }
    if (firstStart && !found.empty()) {
        for (settings::QuakeSet& r : m_data.table) {
            r.QuakeDir = found.front().gameDir;
            r.QuakeApp = found.front().engine;
        }
    }
    mark(Locations);
}

void LauncherModel::applyLocation() {
    settings::QuakeSet* r = current();
    if (r == nullptr) return;
    // The field's text is normalized, remembered and shown back in normalized form before it is
    // split into directory and program.
    const std::string location = gamedata::NormalizedQuakeLocation(m_locationText);
    rememberLocation(location);
    m_locationText = location;

    gamedata::QuakeLocationParts parts = gamedata::SplitQuakeLocation(location);
    r->QuakeApp = std::move(parts.QuakeApp);
    r->QuakeDir = std::move(parts.QuakeDir);
    // select compares against this to decide whether to apply the location again.
    m_currentQuakeDir = r->QuakeDir;
    mark(Location);

    loadMainMaps();
    // Choosing the QuakeSet's patch in the new list reads the patch maps already.
    const unsigned before = m_mapRefreshes;
    refreshPatches();
    // refreshMaps counts every call made with a selection, even when maps are not read, so an
    // unchanged count means the patch choice did not refresh.
    if (m_mapRefreshes == before) refreshMaps();
    rebuild();
}

void LauncherModel::refreshPatches() {
    const settings::QuakeSet* r = current();
    // The list always starts with the no-patch entry, so row 0 means no patch and -1 means no row.
    m_patches.assign(1, gamedata::NoPatchEntry);
    // Reset so setPatchRow treats any found row as a change and runs patchClicked.
    m_patchIndex = -1;
    mark(Patches | PatchSelection);
    if (r == nullptr) return;
    for (std::string& name : gamedata::RefreshPatchList(r->QuakeDir, m_housekeeping)) m_patches.push_back(std::move(name));
    // A SelectedPatch missing from the new list leaves no row chosen, so patchClicked does not
    // run.
    setPatchRow(FindListItem(m_patches, r->SelectedPatch));
}

void LauncherModel::setPatchRow(int row) {
    // An out-of-range row counts as no row; choosing the row already chosen does nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= m_patches.size()) row = -1;
    if (row == m_patchIndex) return;
    m_patchIndex = row;
    mark(PatchSelection);
    if (row >= 0) patchClicked(row);
}

void LauncherModel::selectPatch(int row) { setPatchRow(row); }

void LauncherModel::patchClicked(int row) {
    settings::QuakeSet* r = current();
    if (r == nullptr) return;
    // Row 0 always clears the patch and rereads the maps, even when no patch was chosen before.
    if (row == 0) {
        r->SelectedPatch.clear();
        m_currentPatch = "ID1";
        refreshMaps();
    } else {
        const std::string& name = m_patches[static_cast<std::size_t>(row)];
        // Clicking the current patch changes nothing, so its files option survives.
        if (name != m_currentPatch) {
            r->SelectedPatch = name;
            // A saved game or demo of the previous patch means nothing in this one.
            if (!suspended()) {
                // Skipped while suspended, as during select, which sets the options from the
                // record itself.
                m_options.opFiles = 0;
                launch::RecordControl(*r, m_options, "opFiles");
                mark(Options);
            }
            m_currentPatch = name;
            refreshMaps();
        }
    }
    rebuild();
}

void LauncherModel::loadMainMaps() {
    const settings::QuakeSet* r = current();
    // Skipped when maps are not read, as selectQuakeSet arranges.
    if (r == nullptr || !m_readMaps) return;
    gamedata::LoadMainMaps(m_maps, r->QuakeDir, m_report);
    mark(Maps);
}

void LauncherModel::refreshMaps() {
    const settings::QuakeSet* r = current();
    if (r == nullptr) return;
    // Counted before the read-maps check, so applyLocation sees that a refresh happened either
    // way.
    ++m_mapRefreshes;
    if (!m_readMaps) return;
    gamedata::RefreshMaps(m_maps, r->QuakeDir, r->SelectedPatch, m_report);
    mark(Maps);
}

void LauncherModel::refreshAll() {
    {
        // The three refreshes share one preview mark, made after the block.
        const Suspension suspend(m_suspend);
        refreshPatches();
        loadMainMaps();
        refreshMaps();
    }
    mark(Preview);
}

// The row is set to 0 directly rather than through setPatchRow, so patchClicked does not reread
// the maps a second time.
void LauncherModel::patchRemoved() {
    if (settings::QuakeSet* r = current()) r->SelectedPatch.clear();
    m_currentPatch = "ID1";
    refreshPatches();
    refreshMaps();
    // What choosing "[None - id1 only]" does has just been done.
    m_patchIndex = m_patches.empty() ? -1 : 0;
    mark(PatchSelection | Preview);
}

// ---------------------------------------------------------------------------------------
// Option controls

void LauncherModel::optionChanged(std::string_view control, const launch::OptionSnapshot& controls) {
    // The map field is kept, because it changes only through setMap.
    const std::string map = m_options.txtMap;
    m_options = controls;
    m_options.txtMap = map;
    // Only the named control is written into the record.
    if (settings::QuakeSet* r = current()) launch::RecordControl(*r, m_options, control);
    rebuild();
}

void LauncherModel::setMap(std::string text) {
    m_options.txtMap = std::move(text);
    if (settings::QuakeSet* r = current()) launch::RecordControl(*r, m_options, "txtMap");
    rebuild();
}

} // namespace core::app
