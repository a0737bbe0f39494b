#include "gui/launch/QuakeSetFiles.h"

#include "core/gamedata/PatchFiles.h"
#include "gui/app/App.h"
#include "gui/gamedata/PopupWindow.h"

#include <QByteArray>
#include <QFile>

namespace ui {

std::string QuakeSetFiles::fileDirectory() const { return core::gamedata::FileDirectory(quakeDir, selectedPatch); }

QString QuakeSetFiles::fileDirectoryPatch() const { return ShownName(core::gamedata::FileDirectoryPatch(selectedPatch)); }

QString ShownName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::string DiskName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString PickFromList(const core::gamedata::NameList& list) {
    QString chosen;
    {
        // ModalWindowOpen is set while the popup is open.
        const ModalScope modal;
        chosen = ShowListPopup(list);
    }
    return chosen == PopupNoReturnValue ? QString() : chosen;
}

} // namespace ui
