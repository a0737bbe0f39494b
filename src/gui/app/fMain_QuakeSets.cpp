#include "gui/app/fMain.h"

#include "core/app/Utilities.h"
#include "core/launch/CommandLine.h"
#include "core/launch/SnapshotFromQuakeSet.h"
#include "core/settings/SettingsRules.h"
#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/ReportError.h"
#include "gui/app/FileNames.h"
#include "gui/app/Hints.h"
#include "gui/head/HeadMsg.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/OptionPanels.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

// The QuakeSet list and its name field, selecting a QuakeSet into the option controls,
// and the preview built from those controls.

namespace {

using core::settings::QuakeSet;

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Runs `action` for the listed keys and swallows them.
class KeyShortcuts : public QObject {
public:
    KeyShortcuts(QObject* parent, std::initializer_list<std::pair<int, std::function<void()>>> keys)
        : QObject(parent), m_keys(keys) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const auto& [k, action] : m_keys) {
            if (k == key) {
                action();
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<int, std::function<void()>>> m_keys;
};

} // namespace

void fMain::buildOptionPanels() {
    m_panels = new OptionPanels(*this);
    connect(m_panels, &OptionPanels::patchExplorerRequested, this, &fMain::LaunchPatchExplorer);
}

void fMain::connectQuakeSetControls() {
    connect(btnNewQuakeSet, &QPushButton::clicked, this, &fMain::btnNewQuakeSet_Click);
    connect(btnAddQuakeSet, &QPushButton::clicked, this, &fMain::btnAddQuakeSet_Click);
    connect(btnRename, &QPushButton::clicked, this, &fMain::btnRename_Click);
    connect(btnRemoveQuakeSet, &QPushButton::clicked, this, &fMain::btnRemoveQuakeSet_Click);
    lstQuakeSets->installEventFilter(new KeyShortcuts(lstQuakeSets, {{Qt::Key_Delete, [this] { btnRemoveQuakeSet_Click(); }},
                                                                     {Qt::Key_Insert, [this] { btnNewQuakeSet_Click(); }}}));
    txtSetName->installEventFilter(new KeyShortcuts(txtSetName, {{Qt::Key_Return, [this] { btnRename_Click(); }},
                                                                 {Qt::Key_Enter, [this] { btnRename_Click(); }}}));

    using ui::SetHint;
    SetHint(btnNewQuakeSet, QStringLiteral("01 a2Create a new QuakeSet.  New QuakeSets can be created from a Base "
                                           "QuakeSet, which you can select in the Settings Window."));
    SetHint(btnAddQuakeSet, QStringLiteral("01 a2Enter the name of a new QuakeSet, and then click here to make a new "
                                           "QuakeSet based on the one you have currently selected."));
    SetHint(btnRename, QStringLiteral("01 a2Enter a new name for the current QuakeSet, then click here to rename the "
                                      "current QuakeSet."));
    SetHint(btnRemoveQuakeSet, QStringLiteral("01 a2Click here to remove the currently selected QuakeSet.  I didn't "
                                              "like this one anyway."));
}

void fMain::lstQuakeSets_Click() {
    const int row = lstQuakeSets->currentRow();
    if (row < 0) return;
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    m_model.select(row);
    showModel();
}

void fMain::showOptions() {
    const core::launch::OptionSnapshot& s = m_model.options();
    OptionPanels& p = *m_panels;
    {
        const QSignalBlocker block(txtMap);
        txtMap->setText(fromStd(s.txtMap));
    }
    p.txtAdditionalArgs->setText(fromStd(s.txtAdditionalArgs));
    p.setAddCfgText(fromStd(s.txtAddCfg));

    // All eight switches first: the network rules look at several of them at once.
    for (std::size_t i = 0; i < p.chkOptions.size(); ++i) p.chkOptions[i]->setChecked(s.chkOptions[i] == 1);
    for (std::size_t i = 0; i < p.chkOptions.size(); ++i) p.chkOptions_Click(static_cast<int>(i));

    for (std::size_t i = 0; i < p.chkOpsX.size(); ++i) {
        p.txtOps[i]->setText(fromStd(s.txtOps[i]));
        p.chkOpsX[i]->setChecked(s.chkOpsX[i] == 1);
        p.chkOpsX_Click(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < p.chkPlusOp.size(); ++i) {
        p.txtPlusOp[i]->setText(fromStd(s.txtPlusOp[i]));
        p.chkPlusOp[i]->setChecked(s.chkPlusOp[i] == 1);
        p.chkPlusOp_Click(static_cast<int>(i));
    }

    p.chkMlook->setChecked(s.chkMlook == 1);
    p.chkMlook_Click();
    p.txtPlayDemo->setText(fromStd(s.txtPlayDemo));
    p.txtSavedGame->setText(fromStd(s.txtSavedGame));
    p.txtRecordDemo->setText(fromStd(s.txtRecordDemo));

    p.opFiles[static_cast<std::size_t>(s.opFiles)]->setChecked(true);
    p.opFiles_Click(s.opFiles);
    p.muMemOps_Click(s.muMemOps);

    if (s.chkMaxPlayers == 1) p.txtMaxPlayers->setText(fromStd(s.txtMaxPlayers));
    p.chkMaxPlayers->setChecked(s.chkMaxPlayers == 1);
    p.muServerOps_Click(s.muServerOps);

    cboMissionPack->setCurrentIndex(s.cboMissionPack);
    p.cboMissionPack_Click(s.cboMissionPack);

    p.lstCfgFiles->clear();
    for (const std::string& file : s.lstCfgFiles) p.lstCfgFiles->addItem(fromStd(file));

    p.txtServerName->setText(fromStd(s.txtServerName));
    p.chkServerName->setChecked(s.chkServerName == 1);
    p.chkServerName_Click();
    p.txtPlayerName->setText(fromStd(s.txtPlayerName));
    p.chkPlayerName->setChecked(s.chkPlayerName == 1);
    p.chkPlayerName_Click();

    p.chkPickColors->setChecked(s.chkPickColors == 1);
    p.chkPickColors_Click();
    OptionPanels::showColor(p.lblShirtColor, p.lblShirtColorNum, fromStd(s.lblShirtColorNum));
    OptionPanels::showColor(p.lblPantsColor, p.lblPantsColorNum, fromStd(s.lblPantsColorNum));

    p.txtGLWidth->setText(fromStd(s.txtGLWidth));
    p.txtGLHeight->setText(fromStd(s.txtGLHeight));
    p.txtGLbpp->setText(fromStd(s.txtGLbpp));
    p.chkGLVideo->setChecked(s.chkGLVideo == 1);
    p.chkGLVideo_Click();

    p.chkGLshadows->setChecked(s.chkGLshadows == 1);
    p.chkGLshadows_Click();
    p.chkGLnovis->setChecked(s.chkGLnovis == 1);
    p.chkGLnovis_Click();
    p.chkGLWindowed->setChecked(s.chkGLWindowed == 1);
    p.chkGLWindowed_Click();
    p.chkGLflashblend->setChecked(s.chkGLflashblend == 1);
    p.chkGLflashblend_Click();
    p.chkGLpolyblend->setChecked(s.chkGLpolyblend == 1);
    p.chkGLpolyblend_Click();

    p.txtGLmirror->setText(fromStd(s.txtGLmirror));
    p.chkGLmirror->setChecked(s.chkGLmirror == 1);
    p.chkGLmirror_Click();
    p.txtGLwater->setText(fromStd(s.txtGLwater));
    p.chkGLwater->setChecked(s.chkGLwater == 1);
    p.chkGLwater_Click();
    p.txtGLPlayerMip->setText(fromStd(s.txtGLPlayerMip));
    p.chkGLPlayerMip->setChecked(s.chkGLPlayerMip == 1);
    p.chkGLPlayerMip_Click();

}

void fMain::BuildCommandLine() {
    if (SuspendUpdates || m_model.current() == nullptr || m_panels == nullptr) return;
    core::launch::OptionSnapshot s = m_model.options();
    m_panels->fillSnapshot(s);
    m_model.optionChanged({}, s);

    const core::launch::BuiltCommandLine built = m_model.commandLine();
    m_quakeCommandLineBytes = built.QuakeCommandLine;
    m_tempConfigTextBytes = built.TempConfigText;
    QuakeCommandLine = ui::ShowFileName(built.QuakeCommandLine);
    TempConfigText = ui::ShowFileName(built.TempConfigText);
    QString preview = ui::ShowFileName(built.Preview);
    preview.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblCommandLine->setPlainText(preview);
}

// ---------------------------------------------------------------------------------------
// QuakeSet list changes

void fMain::btnNewQuakeSet_Click() { QuakeSetChange(3); }

void fMain::btnAddQuakeSet_Click() { QuakeSetChange(0); }

void fMain::btnRename_Click() { QuakeSetChange(2); }

void fMain::btnRemoveQuakeSet_Click() {
    if (ui::App::instance().settings.ConfirmQuakeSetDelete && m_model.current() != nullptr) {
        if (ui::HeadMsg(fromStd(m_model.deleteQuestion()), 3, QStringLiteral("01 a")) == ui::HeadResult::Cancel) return;
    }
    QuakeSetChange(1);
}

void fMain::QuakeSetChange(std::int16_t Action) {
    ui::ReportBatch reports;
    const auto notice =
        m_model.quakeSetChange(static_cast<core::app::LauncherModel::Action>(Action), txtSetName->text().toStdString());
    if (notice) showNotice(*notice);
    showModel();
}

void fMain::RemoveQuakeSet(std::int16_t Index) {
    ui::ReportBatch reports;
    if (const auto notice = m_model.removeQuakeSet(Index)) showNotice(*notice);
    showModel();
}

void fMain::showNotice(const core::app::Notice& notice) {
    ui::HeadMsg(fromStd(notice.text), notice.style, fromStd(notice.animation));
    if (notice.focusName) txtSetName->setFocus();
    if (notice.selectName) txtSetName->selectAll();
}

void fMain::UpdatePopupMenu() {
    const int count = std::max(1, lstQuakeSets->count());
    while (static_cast<int>(muSetsArray.size()) > count) {
        delete muSetsArray.back();
        muSetsArray.pop_back();
    }
    while (static_cast<int>(muSetsArray.size()) < count) {
        auto* entry = new QAction(muTray);
        entry->setObjectName(QStringLiteral("muSetsArray_%1").arg(muSetsArray.size()));
        muTray->insertAction(muSep1, entry);
        muSetsArray.push_back(entry);
    }
    for (std::size_t i = 0; i < muSetsArray.size(); ++i) {
        const QListWidgetItem* item = lstQuakeSets->item(static_cast<int>(i));
        muSetsArray[i]->setText(item != nullptr ? item->text() : QString());
    }
    ui::App::instance().TrayMenuCount = static_cast<std::int16_t>(std::min(lstQuakeSets->count(), 32767));
}
