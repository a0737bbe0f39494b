/*
 * Builds the "Config Files" frame, which holds a list of config file names and the Add, New, Edit,
 * Copy and Remove buttons, and moves that list to and from an OptionSnapshot. The list widget's
 * rows are what store() reads, and entries() turns them into byte strings for the core gamedata
 * helpers. Each edit made through AddCfg, RemoveCfg or the Add button ends with
 * announce("lstCfgFiles"). The QuakeSet's directories come from files(), which gives no value
 * until setFileSource installs a source, and the handlers that need it return early in that case.
 * Edit and New hand off to the Patch Explorer through a signal that is emitted inside a
 * ModalScope.
 */
#include "gui/launch/ConfigFilesPanel.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"
#include "core/gamedata/PatchFiles.h"
#include "gui/app/App.h"
#include "gui/app/Beep.h"
#include "gui/app/FileNames.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/ReportError.h"
#include "gui/head/HeadMsg.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace gamedata = core::gamedata;

namespace {

// Reserved name that asks the Patch Explorer for a new, untitled text.
const QString NewTextFileName = QStringLiteral("zippyfloo");

// Converts each row's text with ui::PathBytes, keeping row order, so the core list helpers work on
// byte strings. An empty widget gives an empty StringList.
core::StringList entries(const QListWidget* list) {
    core::StringList out;
    out.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) out.push_back(ui::PathBytes(list->item(i)->text()));
    return out;
}

} // namespace

ConfigFilesPanel::ConfigFilesPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("ConfigFilesPanel"));
    QGridLayout* grid = panelGrid(0);
    auto* label = named(new QLabel(QStringLiteral("Files to Execute:"), frame), QStringLiteral("lblCfgFiles"));
    lstCfgFiles = named(new QListWidget(frame), QStringLiteral("lstCfgFiles"));
    label->setBuddy(lstCfgFiles);
    btnAddCfg = named(new QPushButton(QStringLiteral("Add..."), frame), QStringLiteral("btnAddCfg"));
    btnNewCfg = named(new QPushButton(QStringLiteral("New..."), frame), QStringLiteral("btnNewCfg"));
    btnEditCfg = named(new QPushButton(QStringLiteral("Edit..."), frame), QStringLiteral("btnEditCfg"));
    btnCopyCfg = named(new QPushButton(QStringLiteral("Copy..."), frame), QStringLiteral("btnCopyCfg"));
    btnRemoveCfg = named(new QPushButton(QStringLiteral("Remove"), frame), QStringLiteral("btnRemoveCfg"));
    grid->addWidget(label, 0, 0);
    // The list spans rows 1 to 6 of column 0, while the five buttons fill rows 1 to 5 of column 1.
    // Row 6 takes the stretch, so the buttons stay packed at the top.
    grid->addWidget(lstCfgFiles, 1, 0, 6, 1);
    int row = 1;
    for (QPushButton* b : {btnAddCfg, btnNewCfg, btnEditCfg, btnCopyCfg, btnRemoveCfg}) grid->addWidget(b, row++, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);

    connect(btnAddCfg, &QPushButton::clicked, this, &ConfigFilesPanel::btnAddCfg_Click);
    connect(btnRemoveCfg, &QPushButton::clicked, this, &ConfigFilesPanel::btnRemoveCfg_Click);
    connect(btnCopyCfg, &QPushButton::clicked, this, &ConfigFilesPanel::btnCopyCfg_Click);
    connect(btnEditCfg, &QPushButton::clicked, this, &ConfigFilesPanel::btnEditCfg_Click);
    connect(btnNewCfg, &QPushButton::clicked, this, &ConfigFilesPanel::btnNewCfg_Click);
    // A double click on a row acts as the Edit button.
    connect(lstCfgFiles, &QListWidget::itemDoubleClicked, this, &ConfigFilesPanel::btnEditCfg_Click);
}

// Replaces the rows wholesale and calls no announce, so showing a snapshot is not reported as an
// edit.
void ConfigFilesPanel::showState(const core::launch::OptionSnapshot& s) {
    lstCfgFiles->clear();
    for (const std::string& file : s.lstCfgFiles) lstCfgFiles->addItem(QString::fromStdString(file));
}

void ConfigFilesPanel::store(core::launch::OptionSnapshot& s) const { s.lstCfgFiles = entries(lstCfgFiles); }

// No control on this panel depends on the enabling state.
void ConfigFilesPanel::applyEnabling(const core::launch::OptionEnabling&) {}

void ConfigFilesPanel::requestPatchExplorer(const ui::QuakeSetFiles& f, const QString& file, bool mustExist) {
    // The scope lives across the emit, so the receiver, which shows the explorer modally, runs
    // while ModalWindowOpen is set.
    const ui::ModalScope modal;
    emit patchExplorerRequested(f.fileDirectoryPatch(), file, mustExist);
}

// An Index of -1 means no row is selected, and only the focus moves. Any other index is checked
// against a byte copy of the list before the widget row is removed.
void ConfigFilesPanel::RemoveCfg(int Index) {
    if (Index == -1) {
        lstCfgFiles->setFocus();
        return;
    }
    core::StringList list = entries(lstCfgFiles);
    if (Index < 0 || static_cast<std::size_t>(Index) >= list.size()) return;
    // RemoveListEntry runs on the throwaway copy only to get the row to select afterwards. A
    // negative result leaves no row current.
    const int next = gamedata::RemoveListEntry(list, Index);
    // takeItem hands the item to the caller, so it has to be deleted here.
    delete lstCfgFiles->takeItem(Index);
    if (next >= 0) lstCfgFiles->setCurrentRow(next);
    // The Patch Explorer calls this too: the preview must not keep the removed file.
    announce(QStringLiteral("lstCfgFiles"));
}

void ConfigFilesPanel::AddCfg(const QString& name) {
    lstCfgFiles->addItem(name);
    announce(QStringLiteral("lstCfgFiles"));
}

// Offers the config files found for the QuakeSet and beeps when there are none. A picked name is
// appended only if AddConfigFile accepts it for the current list; otherwise the widget is
// unchanged.
void ConfigFilesPanel::btnAddCfg_Click() {
    const std::optional<ui::QuakeSetFiles> f = files();
    if (!f) return;
    const gamedata::NameList found =
        gamedata::ConfigFileList(f->fileDirectory(), gamedata::FileDirectoryPatch(f->selectedPatch));
    if (found.empty()) {
        ui::Beep();
        return;
    }
    // An empty string means the picker was cancelled.
    const QString chosen = ui::PickFromList(found);
    if (!chosen.isEmpty()) {
        core::StringList list = entries(lstCfgFiles);
        if (gamedata::AddConfigFile(list, ui::PathBytes(chosen))) lstCfgFiles->addItem(chosen);
    }
    // This runs after any pick, even a cancelled one. With an empty list it becomes
    // setCurrentRow(-1), which clears the current row.
    lstCfgFiles->setCurrentRow(lstCfgFiles->count() - 1);
    lstCfgFiles->setFocus();
    announce(QStringLiteral("lstCfgFiles"));
}

void ConfigFilesPanel::btnRemoveCfg_Click() {
    const int row = lstCfgFiles->currentRow();
    // currentRow() is -1 when there is no selection, so nothing is removed; the focus returns to
    // the list either way.
    if (row >= 0) RemoveCfg(row);
    lstCfgFiles->setFocus();
}

// Copies the selected entry's file from the file directory to a path the user picks. The outer
// Guarded wraps the whole copy, while the inner one covers only the length lookup, and a failure
// there stops the copy before anything is written.
void ConfigFilesPanel::btnCopyCfg_Click() {
    const QListWidgetItem* item = lstCfgFiles->currentItem();
    const std::optional<ui::QuakeSetFiles> f = files();
    if (item == nullptr || !f) return;
    const QString entry = item->text();
    const std::string dir = f->fileDirectory();
    ui::Guarded(QStringLiteral("<Trying to Copy a Config File>"), [&] {
        const QString target = ui::SaveFileDialog(
            frame()->window(), QStringLiteral("Save File As..."), ui::QtPath(dir), entry,
            QStringLiteral("Config Files (*.cfg);;All Files (*)"), QStringLiteral("cfg"));
        if (target.isEmpty()) return;
        std::optional<std::int64_t> length;
        const bool looked = ui::Guarded(QStringLiteral("<Trying to Copy a Config File - SPECIAL CASE>"),
                                        [&] { length = gamedata::ExistingFileLength(ui::PathBytes(target)); });
        if (!looked) return;
        // The user is asked only when the target has a length greater than 0. An absent length or
        // a zero-length file is overwritten without a question.
        if (length && *length > 0) {
            const QString question = QFileInfo(target).fileName() + QStringLiteral(" already exists in this location.") +
                                     QLatin1Char('\r') + QStringLiteral("Do you want to overwrite it?");
            if (ui::HeadMsg(question, 2, QStringLiteral("01 a")) != ui::HeadResult::Yes) return;
        }
        // The source is the entry name joined to the file directory; the target is the full path
        // returned by the dialog.
        gamedata::CopyFileBytes(core::joinPath(dir, ui::PathBytes(entry)), ui::PathBytes(target));
    });
}

void ConfigFilesPanel::btnEditCfg_Click() {
    const QListWidgetItem* item = lstCfgFiles->currentItem();
    const std::optional<ui::QuakeSetFiles> f = files();
    // Edit opens an existing file (mustExist true). With no selection or no QuakeSet, only the
    // focus moves.
    if (item != nullptr && f) requestPatchExplorer(*f, item->text(), true);
    lstCfgFiles->setFocus();
}

void ConfigFilesPanel::btnNewCfg_Click() {
    // New passes the reserved untitled-text name with mustExist false, so the explorer is not
    // expected to find a file.
    if (const std::optional<ui::QuakeSetFiles> f = files()) requestPatchExplorer(*f, NewTextFileName, false);
}
