#include "gui/gamedata/LocationDetection.h"

#include "gui/app/FileNames.h"

#include <QComboBox>

namespace ui {

namespace {

// Qt::UserRole holds an entry's bytes (locations are file names); this role marks found ones.
constexpr int FoundRole = Qt::UserRole + 1;

std::optional<core::gamedata::DetectionEnvironment>& environment() {
    static std::optional<core::gamedata::DetectionEnvironment> env;
    return env;
}

std::string itemBytes(const QComboBox* box, int index) {
    const QVariant bytes = box->itemData(index);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : FileNameBytes(box->itemText(index));
}

void insertLocation(QComboBox* box, int index, const std::string& bytes) {
    box->insertItem(index, ShowFileName(bytes), QByteArray::fromStdString(bytes));
}

int historyCount(const QComboBox* box) {
    int count = 0;
    for (int i = 0; i < box->count(); ++i) count += IsDetectedLocation(box, i) ? 0 : 1;
    return count;
}

} // namespace

void SetDetectionEnvironment(std::optional<core::gamedata::DetectionEnvironment> env) { environment() = std::move(env); }

std::vector<core::gamedata::DetectedLocation> DetectLocations() {
    return core::gamedata::DetectGameLocations(environment().value_or(core::gamedata::DetectionEnvironment::current()));
}

void AddDetectedLocations(QComboBox* box, std::vector<core::settings::QuakeSet>& table, bool firstStart) {
    const auto found = DetectLocations();
    for (const auto& pair : found) {
        const std::string location = pair.location();
        bool present = false;
        for (int i = 0; i < box->count() && !present; ++i)
            present = core::EqualsIgnoreAsciiCase(itemBytes(box, i), location);
        if (present) continue;
        insertLocation(box, box->count(), location);
        const int index = box->count() - 1;
        box->setItemData(index, true, FoundRole);
        box->setItemData(index, QStringLiteral("Found on this computer"), Qt::ToolTipRole);
    }
    if (firstStart && !found.empty()) {
        for (core::settings::QuakeSet& r : table) {
            r.QuakeDir = found.front().gameDir;
            r.QuakeApp = found.front().engine;
        }
    }
}

bool IsDetectedLocation(const QComboBox* box, int index) { return box->itemData(index, FoundRole).toBool(); }

core::StringList LocationHistory(const QComboBox* box) {
    core::StringList history;
    for (int i = 0; i < box->count(); ++i) {
        if (!IsDetectedLocation(box, i)) history.push_back(itemBytes(box, i));
    }
    return history;
}

void RememberLocation(QComboBox* box, const std::string& location, int historySize) {
    for (int i = 0; i < box->count(); ++i) {
        if (!IsDetectedLocation(box, i) && core::EqualsIgnoreAsciiCase(itemBytes(box, i), location)) return;
    }
    const int history = historyCount(box);
    if (history == historySize) box->removeItem(history - 1);
    for (int i = box->count() - 1; i >= 0; --i) {
        if (IsDetectedLocation(box, i) && core::EqualsIgnoreAsciiCase(itemBytes(box, i), location)) box->removeItem(i);
    }
    insertLocation(box, 0, location);
}

} // namespace ui
