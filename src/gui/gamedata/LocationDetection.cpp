#include "gui/gamedata/LocationDetection.h"

#include <QComboBox>

namespace ui {

namespace {

constexpr int FoundRole = Qt::UserRole + 1;

std::optional<core::gamedata::DetectionEnvironment>& environment() {
    static std::optional<core::gamedata::DetectionEnvironment> env;
    return env;
}

bool sameLocation(const QString& a, const QString& b) {
    return core::EqualsIgnoreAsciiCase(a.toStdString(), b.toStdString());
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
        const QString text = QString::fromStdString(pair.location());
        bool present = false;
        for (int i = 0; i < box->count() && !present; ++i) present = sameLocation(box->itemText(i), text);
        if (present) continue;
        box->addItem(text);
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
        if (!IsDetectedLocation(box, i)) history.push_back(box->itemText(i).toStdString());
    }
    return history;
}

void RememberLocation(QComboBox* box, const QString& text, int historySize) {
    for (int i = 0; i < box->count(); ++i) {
        if (!IsDetectedLocation(box, i) && sameLocation(box->itemText(i), text)) return;
    }
    const int history = historyCount(box);
    if (history == historySize) box->removeItem(history - 1);
    for (int i = box->count() - 1; i >= 0; --i) {
        if (IsDetectedLocation(box, i) && sameLocation(box->itemText(i), text)) box->removeItem(i);
    }
    box->insertItem(0, text);
}

} // namespace ui
