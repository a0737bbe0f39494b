/*
 * Keeps a location combo box's entries in step with a list of LocationEntry values and runs game
 * detection in a replaceable environment. Each item holds its raw bytes under Qt::UserRole and a
 * found flag under FoundRole. ShowLocations rebuilds the items only when their bytes or flags
 * differ, with signals blocked, and then puts the typed text back. LocationHistory reads back the
 * items that lack the found flag.
 */
#include "gui/gamedata/LocationDetection.h"

#include "gui/app/FileNames.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ui {

namespace {

// Qt::UserRole holds an entry's bytes (locations are file names); this role marks found ones.
constexpr int FoundRole = Qt::UserRole + 1;

// A function-local static, so an environment set once stays in force for every later
// DetectLocations call.
std::optional<core::gamedata::DetectionEnvironment>& environment() {
    static std::optional<core::gamedata::DetectionEnvironment> env;
    return env;
}

std::string itemBytes(const QComboBox* box, int index) {
    const QVariant bytes = box->itemData(index);
    // An item with no stored bytes falls back to converting its shown text.
    return bytes.isValid() ? bytes.toByteArray().toStdString() : FileNameBytes(box->itemText(index));
}

void insertLocation(QComboBox* box, int index, const std::string& bytes) {
    box->insertItem(index, ShowFileName(bytes), QByteArray::fromStdString(bytes));
}

} // namespace

void SetDetectionEnvironment(std::optional<core::gamedata::DetectionEnvironment> env) { environment() = std::move(env); }

std::vector<core::gamedata::DetectedLocation> DetectLocations() {
    // With no environment set, the current one is taken on each call.
    return core::gamedata::DetectGameLocations(environment().value_or(core::gamedata::DetectionEnvironment::current()));
}

void ShowLocations(QComboBox* box, const std::vector<core::app::LocationEntry>& locations) {
    // Counts are compared first, then each pair; a change in only the found flag of one entry also
    // forces a rebuild.
    bool same = box->count() == static_cast<int>(locations.size());
    for (int i = 0; same && i < box->count(); ++i) {
        const auto& entry = locations[static_cast<std::size_t>(i)];
        same = itemBytes(box, i) == entry.location && IsDetectedLocation(box, i) == entry.found;
    }
    if (same) return;
    const QString text = box->currentText();
    // Blocked signals keep the clear and the inserts from reaching listeners as index or text
    // changes; the text is saved first because clear drops it.
    const QSignalBlocker block(box);
    box->clear();
    for (const auto& entry : locations) {
        insertLocation(box, box->count(), entry.location);
        if (!entry.found) continue;
        const int index = box->count() - 1;
        box->setItemData(index, true, FoundRole);
        box->setItemData(index, QStringLiteral("Found on this computer"), Qt::ToolTipRole);
    }
    // Selecting no item before restoring the edit text leaves the box showing what it showed
    // before the rebuild.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

bool IsDetectedLocation(const QComboBox* box, int index) { return box->itemData(index, FoundRole).toBool(); }

core::StringList LocationHistory(const QComboBox* box) {
    core::StringList history;
    for (int i = 0; i < box->count(); ++i) {
        if (!IsDetectedLocation(box, i)) history.push_back(itemBytes(box, i));
    }
    return history;
}

} // namespace ui
