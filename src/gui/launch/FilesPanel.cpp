/*
 * Builds the "Saved Games and Demos" frame. Four exclusive radio buttons choose no file, a saved
 * game, a demo to play or a demo to record, with text boxes and Select or Info buttons that fill
 * them from the QuakeSet's files. Each radio choice goes through opFiles_Click, which checks the
 * button without running twice and announces "opFiles" with its index, while text edits announce
 * their own names. showState and store move the choice and the three texts to and from an
 * OptionSnapshot. UpdateFileOptions is the Patch Explorer's hand-over: it sets a file name and
 * chooses an option in one call.
 */
#include "gui/launch/FilesPanel.h"

#include "core/gamedata/PatchFiles.h"
#include "core/launch/FileOptions.h"
#include "gui/app/App.h"
#include "gui/app/Beep.h"
#include "gui/app/FileNames.h"
#include "gui/app/ReportError.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace gamedata = core::gamedata;

namespace {

// Index i is both the button's id in the group and the value stored in OptionSnapshot::opFiles; 0
// means no file.
constexpr std::array<const char*, 4> OptionCaptions = {"No Saved Games/Demos", "Saved Game:", "Play Demo:",
                                                       "Record Demo:"};

} // namespace

FilesPanel::FilesPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("FilesPanel"));
    QGridLayout* grid = panelGrid(4);
    // The group is owned by the frame and is exclusive, so checking one button unchecks the
    // others.
    auto* group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < opFiles.size(); ++i) {
        opFiles[i] = named(new QRadioButton(QString::fromLatin1(OptionCaptions[i]), frame), indexed("opFiles", i));
        group->addButton(opFiles[i], static_cast<int>(i));
    }
    txtSavedGame = lineEdit(QStringLiteral("txtSavedGame"));
    txtPlayDemo = lineEdit(QStringLiteral("txtPlayDemo"));
    txtRecordDemo = lineEdit(QStringLiteral("txtRecordDemo"));
    btnSelectSavedGame = named(new QPushButton(QStringLiteral("Select..."), frame), QStringLiteral("btnSelectSavedGame"));
    btnSavedGameInfo = named(new QPushButton(QStringLiteral("Info..."), frame), QStringLiteral("btnSavedGameInfo"));
    btnSelectDemo = named(new QPushButton(QStringLiteral("Select..."), frame), QStringLiteral("btnSelectDemo"));

    // Row 0 spans all four columns because its option has no box. Only the saved-game row uses
    // column 3, for the Info button.
    grid->addWidget(opFiles[0], 0, 0, 1, 4);
    grid->addWidget(opFiles[1], 1, 0);
    grid->addWidget(txtSavedGame, 1, 1);
    grid->addWidget(btnSelectSavedGame, 1, 2);
    grid->addWidget(btnSavedGameInfo, 1, 3);
    grid->addWidget(opFiles[2], 2, 0);
    grid->addWidget(txtPlayDemo, 2, 1);
    grid->addWidget(btnSelectDemo, 2, 2);
    grid->addWidget(opFiles[3], 3, 0);
    grid->addWidget(txtRecordDemo, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    for (std::size_t i = 0; i < opFiles.size(); ++i) {
        // toggled fires for the button turning off as well as the one turning on, but only the one
        // turning on reports a click.
        connect(opFiles[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) opFiles_Click(static_cast<int>(i));
        });
    }
    connect(txtSavedGame, &QLineEdit::textChanged, this, &FilesPanel::txtSavedGame_Change);
    connect(txtPlayDemo, &QLineEdit::textChanged, this, &FilesPanel::txtPlayDemo_Change);
    connect(txtRecordDemo, &QLineEdit::textChanged, this, &FilesPanel::txtRecordDemo_Change);
    connect(btnSelectSavedGame, &QPushButton::clicked, this, &FilesPanel::btnSelectSavedGame_Click);
    connect(btnSavedGameInfo, &QPushButton::clicked, this, &FilesPanel::btnSavedGameInfo_Click);
    connect(btnSelectDemo, &QPushButton::clicked, this, &FilesPanel::btnSelectDemo_Click);
}

void FilesPanel::opFiles_Click(int Index) {
    // An index out of range is ignored.
    if (Index < 0 || static_cast<std::size_t>(Index) >= opFiles.size()) return;
    QRadioButton* button = opFiles[static_cast<std::size_t>(Index)];
    if (!button->isChecked()) {
        // A plain call chooses the button too; its toggle must not run this a second time.
        const QSignalBlocker block(button);
        button->setChecked(true);
    }
    // The announce happens even when the button was already checked.
    announce("opFiles", static_cast<std::size_t>(Index));
}

void FilesPanel::txtSavedGame_Change() { announce(QStringLiteral("txtSavedGame")); }

void FilesPanel::txtPlayDemo_Change() { announce(QStringLiteral("txtPlayDemo")); }

void FilesPanel::txtRecordDemo_Change() { announce(QStringLiteral("txtRecordDemo")); }

void FilesPanel::showState(const core::launch::OptionSnapshot& s) {
    showText(txtPlayDemo, s.txtPlayDemo);
    showText(txtSavedGame, s.txtSavedGame);
    showText(txtRecordDemo, s.txtRecordDemo);
    // A stored index outside 0 to 3 leaves the current choice as it is. Checking a button that was
    // not checked emits toggled, so opFiles_Click runs and announces.
    if (s.opFiles >= 0 && static_cast<std::size_t>(s.opFiles) < opFiles.size()) {
        opFiles[static_cast<std::size_t>(s.opFiles)]->setChecked(true);
    }
}

void FilesPanel::store(core::launch::OptionSnapshot& s) const {
    // The value stays 0 if no button is checked.
    s.opFiles = 0;
    for (std::size_t i = 0; i < opFiles.size(); ++i) {
        if (opFiles[i]->isChecked()) s.opFiles = static_cast<int>(i);
    }
    s.txtSavedGame = textOf(txtSavedGame);
    s.txtPlayDemo = textOf(txtPlayDemo);
    s.txtRecordDemo = textOf(txtRecordDemo);
}

void FilesPanel::applyEnabling(const core::launch::OptionEnabling& e) {
    // Each text box and its buttons share one flag. The radio buttons themselves are not touched
    // here.
    txtSavedGame->setEnabled(e.savedGame);
    btnSelectSavedGame->setEnabled(e.savedGame);
    btnSavedGameInfo->setEnabled(e.savedGame);
    txtPlayDemo->setEnabled(e.playDemo);
    btnSelectDemo->setEnabled(e.playDemo);
    txtRecordDemo->setEnabled(e.recordDemo);
}

// ---------------------------------------------------------------------------------------
// The Patch Explorer's hand-over

void FilesPanel::UpdateFileOptions(int Index, const QString& FileName) {
    // An index out of range changes nothing. A null FileName, as passed by the one-argument
    // overload, becomes nullopt, and FileOptionTextFor decides which boxes to fill.
    if (Index < 0 || static_cast<std::size_t>(Index) >= opFiles.size()) return;
    std::optional<std::string> name;
    // The test is isNull, not isEmpty, so an empty but non-null name is still passed on.
    if (!FileName.isNull()) name = ui::PathBytes(FileName);
    const core::launch::FileOptionText text = core::launch::FileOptionTextFor(Index, name);
    if (text.savedGame) txtSavedGame->setText(ui::QtPath(*text.savedGame));
    if (text.playDemo) txtPlayDemo->setText(ui::QtPath(*text.playDemo));
    // The click is made once, whether or not the button was already chosen.
    opFiles_Click(Index);
}

void FilesPanel::UpdateFileOptions(int Index) { UpdateFileOptions(Index, QString()); }

// ---------------------------------------------------------------------------------------
// Picking saved games and demos

void FilesPanel::btnSelectSavedGame_Click() {
    // Saved games are listed from the file directory of the selected patch. None found beeps and
    // puts the focus in the saved-game box.
    const std::optional<ui::QuakeSetFiles> f = files();
    if (!f) return;
    const gamedata::NameList games =
        gamedata::SavedGameList(f->fileDirectory(), gamedata::FileDirectoryPatch(f->selectedPatch));
    if (games.empty()) {
        ui::Beep();
        txtSavedGame->setFocus();
        return;
    }
    const QString chosen = ui::PickFromList(games);
    // A cancelled pick leaves the typed name unchanged.
    if (!chosen.isEmpty()) txtSavedGame->setText(chosen);
}

void FilesPanel::btnSavedGameInfo_Click() {
    const std::optional<ui::QuakeSetFiles> f = files();
    if (!f) return;
    // SavedGameFileName maps the typed name to the file the explorer opens. The ModalScope on the
    // next line is held across the emit.
    const QString file = ui::QtPath(gamedata::SavedGameFileName(ui::PathBytes(txtSavedGame->text())));
    const ui::ModalScope modal;
    emit patchExplorerRequested(f->fileDirectoryPatch(), file, true);
}

void FilesPanel::btnSelectDemo_Click() {
    const std::optional<ui::QuakeSetFiles> f = files();
    if (!f) return;
    // Until a patch list has been shown, no patch is current: the base game's demos.
    const std::string patch = f->currentPatch.empty() ? std::string("ID1") : f->currentPatch;
    ui::Guarded(QStringLiteral("<Loading a Demo List>"), [&] {
        // A missing list (nullopt) beeps. The load runs inside ui::Guarded, and a cancelled pick
        // leaves the demo box unchanged.
        const std::optional<gamedata::NameList> demos = gamedata::DemoPickerList(f->quakeDir, patch);
        if (!demos) {
            ui::Beep();
            return;
        }
        const QString chosen = ui::PickFromList(*demos);
        if (!chosen.isEmpty()) txtPlayDemo->setText(chosen);
    });
}
