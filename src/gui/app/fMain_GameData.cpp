#include "gui/app/fMain.h"

// The game location box, the patch list and the map catalogue.

void fMain::ApplyQuakeLocation() {}

void fMain::RefreshPatches() {}

void fMain::LoadMainMaps() {}

void fMain::RefreshMaps() {}
