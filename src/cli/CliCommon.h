#pragma once

#include "core/app/LauncherModel.h"
#include "core/app/Utilities.h"
#include "core/settings/SettingsFile.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>;

/** Thrown for a failure: printed as "ignite-cli: MESSAGE", exit status 1. */
struct Failure {
    std::string message;
};

/** Thrown for wrong usage: the usage text is printed, exit status 2. */
struct UsageError {};

/** Prints an error report the desktop program would show, as one line on standard error. */
void printReport(int number, const std::string& description, const std::string& context);

/** Writes `text` to standard output as bytes, each CR LF turned into LF. */
void printLf(const std::string& text);

/** A settings file loaded and one QuakeSet selected as the window selects it at start-up. */
struct SelectedQuakeSet {
    /** The launcher after the selection, as the window holds it. */
    core::app::LauncherModel model;
    core::settings::QuakeSet& record() { return *model.current(); }
};

/** Loads INIFILE (args[0]) and selects QuakeSet NAME (args[1]), else the start rule's QuakeSet. */
SelectedQuakeSet selectQuakeSet(const Args& args);

int cmdResave(const Args& args);
int cmdPreview(const Args& args);
int cmdPak(const Args& args);
int cmdPatches(const Args& args);
int cmdMaps(const Args& args);
int cmdLaunch(const Args& args);
int cmdSavegame(const Args& args);
int cmdDetect(const Args& args);

} // namespace cli
