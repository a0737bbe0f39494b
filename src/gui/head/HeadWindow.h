#pragma once

#include <QPoint>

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

} // namespace HeadWindow
} // namespace ui
