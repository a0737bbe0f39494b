// Opening the map popup on 10,000 maps, and one keystroke in its filter box, each against a
// floor measured in the same run: putting the same 10,000 titles into a bare list and
// showing it.
#include "core/gamedata/NameList.h"
#include "gui/gamedata/fMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MapCount = 10000;
constexpr int Rounds = 15;
// Opening may take 3 times the bare list and one keystroke 1.5 times; both are divided by the same
// floor sample of their round.
constexpr double OpenLimit = 3.0;
constexpr double KeystrokeLimit = 1.5;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

core::gamedata::NameList bigList() {
    const char* words[] = {"Castle", "Damned", "Slipgate", "Complex", "Ogre", "Citadel", "Crypt", "Decay",
                           "Gloom",  "Keep",   "Wizard",   "Manse",   "Tower", "Abyss",  "Vault", "Ruins"};
    core::gamedata::NameList list;
    list.Caption = "bigpatch (10000 Maps)";
    for (int i = 0; i < MapCount; ++i) {
        // For i = 14: words[14] and words[0] give "m14: The Vault of Castle", and since 14 % 7 ==
        // 0, words[2] is appended: "m14: The Vault of Castle Slipgate".
        std::string title = "m" + std::to_string(i) + ": The " + words[i % 16] + " of " + words[(i / 16) % 16];
        if (i % 7 == 0) title += " " + std::string(words[(i / 7) % 16]);
        // Every 50th map passes "BSP2" as the second argument; the rest pass an empty string.
        core::gamedata::appendName(list, std::move(title), i % 50 == 0 ? "BSP2" : "");
    }
    return list;
}

// The floor: the titles into a bare list widget, shown and painted once.
double floorTime(const core::gamedata::NameList& list) {
    // Construction of the widget is timed; its destruction at return happens after seconds() has
    // read the clock.
    const auto start = Clock::now();
    QListWidget bare;
    // Uniform item sizes let the view size every row from one, which keeps the floor lean.
    bare.setUniformItemSizes(true);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list.Names.size()));
    for (const std::string& name : list.Names) texts.push_back(QString::fromStdString(name));
    bare.addItems(texts);
    bare.resize(400, 600);
    bare.show();
    // Delivers the pending show and paint events, so each sample includes one paint.
    QApplication::processEvents();
    bare.hide();
    return seconds(start);
}

// What ShowListPopup does before the player sees the popup, then one paint.
double openTime(const core::gamedata::NameList& list) {
    const auto start = Clock::now();
    fMenu popup;
    popup.setWindowTitle(QString::fromStdString(list.Caption));
    popup.setEntries(list);
    // Sized for 34 rows plus the frame's height.
    popup.resize(popup.preferredWidth(), 34 * popup.rowHeight() + popup.chromeHeight());
    popup.show();
    QApplication::processEvents();
    popup.hide();
    return seconds(start);
}

double keystrokeTime(fMenu& popup, const QString& typed) {
    const auto start = Clock::now();
    popup.txtFilter->setText(typed);
    QApplication::processEvents();
    return seconds(start);
}

} // namespace

int main(int argc, char** argv) {
    // This must happen before QApplication is built; offscreen lets the benchmark run without a
    // display, and an explicit setting is left alone.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const core::gamedata::NameList list = bigList();

    // A single popup is kept for the keystroke samples and shown once, so each filter change gets
    // painted.
    fMenu typing;
    typing.setEntries(list);
    typing.show();
    std::vector<double> floors, opens, keys, openRatios, keyRatios;
    for (int round = 0; round < Rounds; ++round) {
        floors.push_back(floorTime(list));
        opens.push_back(openTime(list));
        // A first letter keeps most entries: the costliest keystroke. Then back to the full list.
        keys.push_back(keystrokeTime(typing, QStringLiteral("c")) + keystrokeTime(typing, QString()));
        openRatios.push_back(opens.back() / floors.back());
        // Each keys sample holds two keystrokes, the typing and the clearing, so it is halved to
        // compare one keystroke with the floor.
        keyRatios.push_back(keys.back() / 2 / floors.back());
    }
    // The last keystroke of each round clears the filter, so all 10000 entries must be back in the
    // list.
    if (typing.lstMaps->count() != MapCount) {
        std::printf("map_popup: wrong entry count %d\n", typing.lstMaps->count());
        return 1;
    }
    const double openRatio = median(openRatios);
    const double keyRatio = median(keyRatios);
    std::printf("map_popup: %d maps; opening %.1f ms, bare list %.1f ms (medians), ratio %.2f (limit %.1f)\n", MapCount,
                median(opens) * 1e3, median(floors) * 1e3, openRatio, OpenLimit);
    std::printf("map_popup: one keystroke in the filter box %.1f ms (median), ratio %.2f (limit %.1f)\n",
                median(keys) / 2 * 1e3, keyRatio, KeystrokeLimit);
    return openRatio <= OpenLimit && keyRatio <= KeystrokeLimit ? 0 : 1;
}
