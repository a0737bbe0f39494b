#pragma once

#include <QStringList>

class QWidget;

namespace ui {

/**
 * Installs the fixed hints of the window `root` (found by its object name) on its controls,
 * by their object names; a hint on a scroll area goes to its viewport, where the mouse moves
 * arrive. Returns the names of the table's controls that `root` does not hold.
 */
QStringList SetHintsFromTable(QWidget* root);

/** The fixed hint of control `control` in window `window`; empty when there is none. */
QString FixedHint(const QString& window, const QString& control);

} // namespace ui
