#pragma once

#include <QString>

class fMain;

namespace ui {

/** Where the program keeps its files; Main fills it from the platform, tests from temp dirs. */
struct StartPaths {
    QString appPath;   // directory of the executable
    QString iniFile;   // the settings file
    QString lockFile;  // the single-instance lock
};

/**
 * The settings file: beside the program when that directory holds it or is writable, unless
 * the program is installed (then per user, unless a writable one is already beside it).
 */
StartPaths DefaultStartPaths();

/**
 * The start-up sequence after QApplication exists: refuses a second copy (plain message
 * box, returns null), sets the program-wide values, creates and loads the main window.
 * The caller owns the window and shows it with ShowAfterLoad().
 */
fMain* StartIgnite(const StartPaths& paths);

/** Process entry: builds the application, runs StartIgnite and the event loop. */
int Main(int argc, char** argv);

} // namespace ui
