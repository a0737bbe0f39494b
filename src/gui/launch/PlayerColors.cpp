/*
 * Holds the game's 14 player colours, indexed by colour number, and maps a colour number text to
 * its colour.
 */
#include "gui/launch/PlayerColors.h"

#include "core/launch/OptionEncoding.h"

namespace ui {

std::array<QColor, 14> PlayerColors;

void FillPlayerColors() {
    PlayerColors = {QColor(235, 235, 235), QColor(143, 111, 35),  QColor(139, 139, 203), QColor(107, 107, 15),
                    QColor(127, 0, 0),     QColor(175, 103, 35),  QColor(223, 171, 39),  QColor(227, 179, 151),
                    QColor(171, 139, 163), QColor(187, 115, 159), QColor(219, 193, 187), QColor(111, 131, 123),
                    QColor(255, 243, 27),  QColor(0, 0, 255)};
}

QColor PlayerColorOf(const QString& number) {
    const std::int16_t n = core::launch::IntegerFromText(number.toStdString());
    // Text outside 0..13 gives an invalid QColor; "14" fails the upper bound.
    if (n < 0 || static_cast<std::size_t>(n) >= PlayerColors.size()) return {};
    return PlayerColors[static_cast<std::size_t>(n)];
}

} // namespace ui
