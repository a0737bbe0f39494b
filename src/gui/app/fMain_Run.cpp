#include "gui/app/fMain.h"

// Stands in for the launcher until it is merged: the request is announced and nothing starts.
void fMain::btnRunQuake_Click() { emit runRequested(); }
