#pragma once

#include "core/head/MessageBoxModel.h"

#include <QPixmap>

namespace ui {

/**
 * Head picture `index` (0 "a" straight ahead .. 12 "m" down-right), 90 x 77 pixels with a
 * transparent background. Drawn once and kept.
 */
const QPixmap& HeadPicture(int index);

/** A message box button picture, 75 x 30 pixels: Off (normal) or On (lit). */
const QPixmap& ButtonPicture(core::head::Button button, bool lit);

} // namespace ui
