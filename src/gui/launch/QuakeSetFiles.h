#pragma once

#include "core/gamedata/NameList.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace ui {

/** Where the current QuakeSet's files lie, as the main window knows it (names as bytes). */
struct QuakeSetFiles {
    std::string quakeDir;
    /** The QuakeSet's SelectedPatch; empty for the base game. */
    std::string selectedPatch;
    /** The patch the patch list made current; empty until the list has shown one. */
    std::string currentPatch;

    /** The directory of saved games and config files: the selected patch's, or "id1". */
    std::string fileDirectory() const;
    /** The patch of that directory as the Patch Explorer is asked for it ("id1" for none). */
    QString fileDirectoryPatch() const;
};

/** Gives the current QuakeSet's files, or nothing while no QuakeSet is current. */
using QuakeSetFilesSource = std::function<std::optional<QuakeSetFiles>()>;

/** Shows `list` in the list popup; the choice, or an empty string when the user cancelled. */
QString PickFromList(const core::gamedata::NameList& list);

} // namespace ui
