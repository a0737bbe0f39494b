#pragma once

#include <QPoint>

class QAction;
class fHead;

namespace ui {

/** The Helping Head window as the main window sees it: shown, unloaded, asked for its place. */
namespace HeadWindow {

/** Creates the window if needed and shows it. */
void Show();
/** Closes the window (its unload turns HelpingHead off and stores its position). */
void Unload();
bool IsVisible();
/** Top-left of the window in twips. */
QPoint PositionTwips();

/** The loaded head window; with `create`, one is made (hidden) when none is loaded. */
fHead* window(bool create = false);

/** The main window's Helping Head menu item, whose check mark the head window clears on unload. */
void setMenuItem(QAction* item);
QAction* menuItem();

} // namespace HeadWindow
} // namespace ui
