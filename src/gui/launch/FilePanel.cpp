// The "Config Files" frame and the file options of the "Saved Games and Demos" frame:
// picking, copying and handing to the Patch Explorer the files of the QuakeSet's file
// directory (the selected patch's directory, or "id1").
#include "gui/launch/OptionPanels.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"
#include "core/gamedata/PatchFiles.h"
#include "core/launch/FileOptions.h"
#include "gui/app/App.h"
#include "gui/app/Beep.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/ReportError.h"
#include "gui/app/fMain.h"
#include "gui/gamedata/PopupWindow.h"
#include "gui/head/HeadMsg.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using core::settings::QuakeSet;
namespace gamedata = core::gamedata;

// Reserved name that asks the Patch Explorer for a new, untitled text.
const QString NewTextFileName = QStringLiteral("zippyfloo");

// These helpers convert between the byte strings used by core code and QString through QFile's
// file-name encoding.
QString shownName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }
std::string diskName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Row texts are converted with diskName in row order, so the list helpers get byte strings.
core::StringList entries(const QListWidget* list) {
    core::StringList out;
    out.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) out.push_back(diskName(list->item(i)->text()));
    return out;
}

// The popup's choice, or an empty string when the user cancelled. ModalWindowOpen is set
// while the popup is open.
QString pick(const gamedata::NameList& list) {
    QString chosen;
    {
        // The scope ends with this block, so ModalWindowOpen is cleared before the result is
        // mapped.
        const ui::ModalScope modal;
        chosen = ui::ShowListPopup(list);
    }
    // PopupNoReturnValue marks a cancel. It becomes an empty QString, so callers test only
    // isEmpty().
    return chosen == ui::PopupNoReturnValue ? QString() : chosen;
}

} // namespace

// This connects the widget pointers, so it must run after the widgets exist. A double click on a
// config row acts as Edit.
void OptionPanels::connectFileHandlers() {
    connect(btnAddCfg, &QPushButton::clicked, this, &OptionPanels::btnAddCfg_Click);
    connect(btnRemoveCfg, &QPushButton::clicked, this, &OptionPanels::btnRemoveCfg_Click);
    connect(btnCopyCfg, &QPushButton::clicked, this, &OptionPanels::btnCopyCfg_Click);
    connect(btnEditCfg, &QPushButton::clicked, this, &OptionPanels::btnEditCfg_Click);
    connect(btnNewCfg, &QPushButton::clicked, this, &OptionPanels::btnNewCfg_Click);
    connect(lstCfgFiles, &QListWidget::itemDoubleClicked, this, &OptionPanels::btnEditCfg_Click);
    connect(btnSelectSavedGame, &QPushButton::clicked, this, &OptionPanels::btnSelectSavedGame_Click);
    connect(btnSavedGameInfo, &QPushButton::clicked, this, &OptionPanels::btnSavedGameInfo_Click);
    connect(btnSelectDemo, &QPushButton::clicked, this, &OptionPanels::btnSelectDemo_Click);
}

std::string OptionPanels::fileDirectory() const {
    const QuakeSet* r = current();
    // The result is empty when no QuakeSet is current; otherwise FileDirectory derives it from the
    // Quake directory and the selected patch.
    return r == nullptr ? std::string() : gamedata::FileDirectory(r->QuakeDir, r->SelectedPatch);
}

QString OptionPanels::fileDirectoryPatch() const {
    const QuakeSet* r = current();
    // With no current QuakeSet, an empty patch name is passed to FileDirectoryPatch instead of
    // returning early.
    return shownName(gamedata::FileDirectoryPatch(r == nullptr ? std::string() : r->SelectedPatch));
}

void OptionPanels::storeConfigFiles() {
    // The rows are stored in the QuakeSet as one string, joined by JoinList with "*". Nothing is
    // stored when no QuakeSet is current.
    if (QuakeSet* r = current()) r->ConfigFiles = core::JoinList(entries(lstCfgFiles), "*");
}

void OptionPanels::requestPatchExplorer(const QString& file, bool mustExist) {
    // The ModalScope is held across the emit, so the modal explorer runs while ModalWindowOpen is
    // set.
    const ui::ModalScope modal;
    emit patchExplorerRequested(fileDirectoryPatch(), file, mustExist);
}

// ---------------------------------------------------------------------------------------
// Operations the Patch Explorer calls

void OptionPanels::UpdateFileOptions(int Index, const QString& FileName) {
    // Index selects the radio button. An index out of range changes nothing, including the text
    // boxes.
    if (Index < 0 || static_cast<std::size_t>(Index) >= opFiles.size()) return;
    std::optional<std::string> name;
    // The test is isNull, not isEmpty: an empty but non-null name is still passed on. The
    // one-argument overload passes nullopt, and FileOptionTextFor decides which boxes get new
    // text.
    if (!FileName.isNull()) name = diskName(FileName);
    const core::launch::FileOptionText text = core::launch::FileOptionTextFor(Index, name);
    if (text.savedGame) txtSavedGame->setText(shownName(*text.savedGame));
    if (text.playDemo) txtPlayDemo->setText(shownName(*text.playDemo));
    QRadioButton* button = opFiles[static_cast<std::size_t>(Index)];
    {
        // The click is made below, once, whether or not the button was already chosen.
        const QSignalBlocker block(button);
        button->setChecked(true);
    }
    // By this call the button is already checked, and the toggle it made was blocked.
    opFiles_Click(Index);
}

void OptionPanels::UpdateFileOptions(int Index) { UpdateFileOptions(Index, QString()); }

// This mirrors the single-panel removal, but it also rewrites the QuakeSet's stored list before
// rebuilding.
void OptionPanels::RemoveCfg(int Index) {
    if (Index == -1) {
        lstCfgFiles->setFocus();
        return;
    }
    core::StringList list = entries(lstCfgFiles);
    if (Index < 0 || static_cast<std::size_t>(Index) >= list.size()) return;
    // The copy is used only to get the row to select after removal; the widget row is removed on
    // the next line.
    const int next = gamedata::RemoveListEntry(list, Index);
    // takeItem gives ownership to the caller, so the item is deleted here.
    delete lstCfgFiles->takeItem(Index);
    if (next >= 0) lstCfgFiles->setCurrentRow(next);
    storeConfigFiles();
    // The Patch Explorer calls this too: the preview must not keep the removed file.
    rebuild();
}

// ---------------------------------------------------------------------------------------
// "Config Files"

void OptionPanels::btnAddCfg_Click() {
    // The picker beeps and stops when the QuakeSet has no config files. A name rejected by
    // AddConfigFile leaves the rows unchanged.
    const QuakeSet* r = current();
    if (r == nullptr) return;
    const gamedata::NameList files =
        gamedata::ConfigFileList(fileDirectory(), gamedata::FileDirectoryPatch(r->SelectedPatch));
    if (files.empty()) {
        ui::Beep();
        return;
    }
    const QString chosen = pick(files);
    if (!chosen.isEmpty()) {
        core::StringList list = entries(lstCfgFiles);
        if (gamedata::AddConfigFile(list, diskName(chosen))) lstCfgFiles->addItem(chosen);
    }
    // This runs after any pick, so the last row becomes current and the list is saved to the
    // QuakeSet even when nothing was added.
    lstCfgFiles->setCurrentRow(lstCfgFiles->count() - 1);
    storeConfigFiles();
    lstCfgFiles->setFocus();
    rebuild();
}

void OptionPanels::btnRemoveCfg_Click() {
    const int row = lstCfgFiles->currentRow();
    // With no selection, only the focus moves and nothing is rebuilt.
    if (row < 0) {
        lstCfgFiles->setFocus();
        return;
    }
    RemoveCfg(row);
    lstCfgFiles->setFocus();
    rebuild();
}

void OptionPanels::btnCopyCfg_Click() {
    const QListWidgetItem* item = lstCfgFiles->currentItem();
    if (item == nullptr || current() == nullptr) return;
    const QString entry = item->text();
    const std::string dir = fileDirectory();
    ui::Guarded(QStringLiteral("<Trying to Copy a Config File>"), [&] {
        // The dialog has the main window as parent and starts in the file directory, with the
        // entry's name as the default.
        const QString target = ui::SaveFileDialog(
            &m_main, QStringLiteral("Save File As..."), shownName(dir), entry,
            QStringLiteral("Config Files (*.cfg);;All Files (*)"), QStringLiteral("cfg"));
        if (target.isEmpty()) return;
        std::optional<std::int64_t> length;
        const bool looked = ui::Guarded(QStringLiteral("<Trying to Copy a Config File - SPECIAL CASE>"),
                                        [&] { length = gamedata::ExistingFileLength(diskName(target)); });
        if (!looked) return;
        // Only an existing file longer than 0 bytes triggers the overwrite question.
        if (length && *length > 0) {
            const QString question = QFileInfo(target).fileName() + QStringLiteral(" already exists in this location.") +
                                     QLatin1Char('\r') + QStringLiteral("Do you want to overwrite it?");
            if (ui::HeadMsg(question, 2, QStringLiteral("01 a")) != ui::HeadResult::Yes) return;
        }
        gamedata::CopyFileBytes(core::joinPath(dir, diskName(entry)), diskName(target));
    });
}

void OptionPanels::btnEditCfg_Click() {
    const QListWidgetItem* item = lstCfgFiles->currentItem();
    // The selected file must exist. With no selection or no QuakeSet, only the focus moves.
    if (item != nullptr && current() != nullptr) requestPatchExplorer(item->text(), true);
    lstCfgFiles->setFocus();
}

void OptionPanels::btnNewCfg_Click() {
    // The reserved untitled-text name is sent with mustExist false.
    if (current() != nullptr) requestPatchExplorer(NewTextFileName, false);
}

// ---------------------------------------------------------------------------------------
// Saved games and demos

void OptionPanels::btnSelectSavedGame_Click() {
    const QuakeSet* r = current();
    // With no QuakeSet nothing happens. With no saved games the picker beeps and the focus goes to
    // the saved-game box.
    if (r == nullptr) return;
    const gamedata::NameList games =
        gamedata::SavedGameList(fileDirectory(), gamedata::FileDirectoryPatch(r->SelectedPatch));
    if (games.empty()) {
        ui::Beep();
        txtSavedGame->setFocus();
        return;
    }
    const QString chosen = pick(games);
    // A cancelled pick leaves the typed name unchanged.
    if (!chosen.isEmpty()) txtSavedGame->setText(chosen);
}

void OptionPanels::btnSavedGameInfo_Click() {
    if (current() == nullptr) return;
    // SavedGameFileName turns the typed name into the file the explorer opens, and this runs even
    // when the box is empty.
    requestPatchExplorer(shownName(gamedata::SavedGameFileName(diskName(txtSavedGame->text()))), true);
}

void OptionPanels::btnSelectDemo_Click() {
    const QuakeSet* r = current();
    if (r == nullptr) return;
    // Until a patch list has been shown, no patch is current: the base game's demos.
    const std::string patch = m_main.CurrentPatch.isEmpty() ? std::string("ID1") : diskName(m_main.CurrentPatch);
    ui::Guarded(QStringLiteral("<Loading a Demo List>"), [&] {
        // A missing list (nullopt) beeps. The whole load runs inside ui::Guarded under its own
        // caption.
        const std::optional<gamedata::NameList> demos = gamedata::DemoPickerList(r->QuakeDir, patch);
        if (!demos) {
            ui::Beep();
            return;
        }
        const QString chosen = pick(*demos);
        if (!chosen.isEmpty()) txtPlayDemo->setText(chosen);
    });
}
