/*
 * Finds the current QuakeSet's file directory and shows a name list in a modal popup.
 */
#include "gui/launch/QuakeSetFiles.h"

#include "core/gamedata/PatchFiles.h"
#include "gui/app/App.h"
#include "gui/app/FileNames.h"
#include "gui/gamedata/PopupWindow.h"

namespace ui {

std::string QuakeSetFiles::fileDirectory() const { return core::gamedata::FileDirectory(quakeDir, selectedPatch); }

QString QuakeSetFiles::fileDirectoryPatch() const { return QtPath(core::gamedata::FileDirectoryPatch(selectedPatch)); }

QString PickFromList(const core::gamedata::NameList& list) {
    QString chosen;
    {
        // ModalWindowOpen is set while the popup is open.
        const ModalScope modal;
        chosen = ShowListPopup(list);
    }
    // The popup's no-value marker becomes an empty string.
    return chosen == PopupNoReturnValue ? QString() : chosen;
}

} // namespace ui
