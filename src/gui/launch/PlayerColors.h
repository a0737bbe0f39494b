#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

namespace ui {

/** The 14 player colours of the game, by colour number; filled by FillPlayerColors. */
extern std::array<QColor, 14> PlayerColors;

/** What PickColor returns when the picker was left without choosing a colour. */
inline constexpr std::int16_t ColourCancelled = -666;

/** Fills PlayerColors; the main window calls it once while it loads. */
void FillPlayerColors();

/**
 * The colour a ShirtColor or PantsColor text names (the text read as a whole number);
 * an invalid QColor when that number is not 0..13.
 */
QColor PlayerColorOf(const QString& number);

} // namespace ui
