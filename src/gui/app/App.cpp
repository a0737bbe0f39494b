/*
 * Holds the one App, built on first use; reset restores every field except AppPath and IniFile.
 */
#include "gui/app/App.h"

namespace ui {

App& App::instance() {
    static App app;
    return app;
}

void App::reset() {
    ModalWindowOpen.clear();
    TempFileLast = -1;
    TempFiles.clear();
    settings = core::settings::AppSettings{};
}

} // namespace ui
