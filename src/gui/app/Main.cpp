/*
 * Program entry: passes the arguments to ui::Main and returns its exit code.
 */
#include "gui/app/ApplicationLayer.h"

int main(int argc, char** argv) { return ui::Main(argc, argv); }
