#pragma once

#include <QObject>
#include <QPoint>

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

/**
 * Lives as long as the program and passes on what every head window in turn tells: the
 * main window clears its Helping Head check mark on `unloaded`.
 */
class Events : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    /** A head window unloaded (closed by the user or by Unload); HelpingHead is off now. */
    void unloaded();
};
Events* events();

} // namespace HeadWindow
} // namespace ui
