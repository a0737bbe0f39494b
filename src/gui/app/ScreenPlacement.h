#pragma once

class QWidget;

namespace ui {

/**
 * Moves the top-level `window` onto the nearest screen's available area when its title bar
 * is on no screen (a position saved on a screen that is gone); otherwise leaves it.
 */
void BringOntoScreen(QWidget* window);

} // namespace ui
