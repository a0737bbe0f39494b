/*
 * Connects the QuakeSet list, its name field, its buttons and the option panels to the launcher
 * model, and keeps the command-line preview current. List and name actions go to m_model, which
 * may return a notice, and showModel then redraws what changed. A panel change runs the other way:
 * the controls are stored into a snapshot of the model's options, the model records it, the
 * enabling of the controls is recomputed and the preview is rebuilt. KeyShortcuts gives the list
 * and the name field keys that would otherwise reach the widgets. UpdatePopupMenu keeps one
 * tray-menu entry per listed QuakeSet.
 */
#include "gui/app/fMain.h"

#include "core/launch/CommandLine.h"
#include "core/launch/OptionRules.h"
#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/FileNames.h"
#include "gui/app/QtText.h"
#include "gui/app/ReportError.h"
#include "gui/head/HeadMsg.h"
#include "gui/launch/GeneralPanel.h"
#include "gui/launch/OptionPanels.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

// The QuakeSet list and its name field, selecting a QuakeSet into the option controls,
// and the preview built from those controls.

namespace {

using core::settings::QuakeSet;

// Runs `action` for the listed keys and swallows them.
class KeyShortcuts : public QObject {
public:
    // The key list is copied. The filter is a child of the watched widget, so it is deleted along
    // with that widget.
    KeyShortcuts(QObject* parent, std::initializer_list<std::pair<int, std::function<void()>>> keys)
        : QObject(parent), m_keys(keys) {}

    // Non-key events go on to the base class. The first listed key that matches runs its action
    // and returns true, so the widget never sees that press. Any other key press passes on to the
    // widget.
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
    m_panels = new OptionPanels(frmOptions, this);
    cboMissionPack = m_panels->general->cboMissionPack;
    // The source is asked on each call, so the panels always see the current QuakeSet's directory,
    // its selected patch and the model's current patch. They get nothing when no QuakeSet is
    // current.
    m_panels->setFileSource([this]() -> std::optional<ui::QuakeSetFiles> {
        const QuakeSet* r = m_model.current();
        if (r == nullptr) return std::nullopt;
        return ui::QuakeSetFiles{r->QuakeDir, r->SelectedPatch, m_model.currentPatch()};
    });
    connect(m_panels, &OptionPanels::patchExplorerRequested, this, &fMain::LaunchPatchExplorer);
    // A panel reports which control changed: the model records it by that control's rule.
    connect(m_panels, &OptionPanels::changed, this, [this](const QString& control) {
        // The snapshot starts from the model's options, so fields that no panel stores keep their
        // values. The enabling is computed from the options after the model has applied the
        // change.
        core::launch::OptionSnapshot s = m_model.options();
        m_panels->store(s);
        m_model.optionChanged(control.toStdString(), s);
        m_panels->applyEnabling(core::launch::EnabledControls(m_model.options()));
        BuildCommandLine();
    });
}

void fMain::connectQuakeSetControls() {
    connect(btnNewQuakeSet, &QPushButton::clicked, this, &fMain::btnNewQuakeSet_Click);
    connect(btnAddQuakeSet, &QPushButton::clicked, this, &fMain::btnAddQuakeSet_Click);
    connect(btnRename, &QPushButton::clicked, this, &fMain::btnRename_Click);
    connect(btnRemoveQuakeSet, &QPushButton::clicked, this, &fMain::btnRemoveQuakeSet_Click);
    // On the list, Delete removes a QuakeSet and Insert creates one. In the name field, both
    // Return and the keypad's Enter rename.
    lstQuakeSets->installEventFilter(new KeyShortcuts(lstQuakeSets, {{Qt::Key_Delete, [this] { btnRemoveQuakeSet_Click(); }},
                                                                     {Qt::Key_Insert, [this] { btnNewQuakeSet_Click(); }}}));
    txtSetName->installEventFilter(new KeyShortcuts(txtSetName, {{Qt::Key_Return, [this] { btnRename_Click(); }},
                                                                 {Qt::Key_Enter, [this] { btnRename_Click(); }}}));
}

void fMain::lstQuakeSets_Click() {
    const int row = lstQuakeSets->currentRow();
    // A row of -1 means there is no current row and nothing to select.
    if (row < 0) return;
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    m_model.select(row);
    showModel();
}

void fMain::showOptions() {
    {
        // Signals are blocked so that filling the map field does not report a change back.
        const QSignalBlocker block(txtMap);
        txtMap->setText(ui::fromStd(m_model.options().txtMap));
    }
    m_panels->load(m_model.options());
}

void fMain::BuildCommandLine() {
    // This does nothing while showModel fills the controls; showModel calls it itself once the
    // flag has been restored. The byte strings are kept alongside their display forms.
    if (SuspendUpdates || m_model.current() == nullptr) return;
    const core::launch::BuiltCommandLine built = m_model.commandLine();
    m_quakeCommandLineBytes = built.QuakeCommandLine;
    m_tempConfigTextBytes = built.TempConfigText;
    QuakeCommandLine = ui::ShowFileName(built.QuakeCommandLine);
    TempConfigText = ui::ShowFileName(built.TempConfigText);
    QString preview = ui::ShowFileName(built.Preview);
    // The preview's CRLF line ends become plain line feeds for the text box.
    preview.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblCommandLine->setPlainText(preview);
}

// ---------------------------------------------------------------------------------------
// QuakeSet list changes

void fMain::btnNewQuakeSet_Click() { QuakeSetChange(3); }

void fMain::btnAddQuakeSet_Click() { QuakeSetChange(0); }

void fMain::btnRename_Click() { QuakeSetChange(2); }

void fMain::btnRemoveQuakeSet_Click() {
    // The question is asked only when the setting is on and a QuakeSet is current. Only Cancel
    // stops the removal.
    if (ui::App::instance().settings.ConfirmQuakeSetDelete && m_model.current() != nullptr) {
        if (ui::HeadMsg(ui::fromStd(m_model.deleteQuestion()), 3, QStringLiteral("01 a")) == ui::HeadResult::Cancel) return;
    }
    QuakeSetChange(1);
}

// The action codes come from the buttons: 0 adds, 1 removes, 2 renames and 3 creates a new
// QuakeSet. The name field's text goes with every action.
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
    ui::HeadMsg(ui::fromStd(notice.text), notice.style, ui::fromStd(notice.animation));
    // The notice decides whether the name field takes focus and whether its text is selected.
    if (notice.focusName) txtSetName->setFocus();
    if (notice.selectName) txtSetName->selectAll();
}

void fMain::UpdatePopupMenu() {
    // At least one entry stays, with empty text, even when the list is empty. Extra entries are
    // deleted from the end. New entries go in before muSep1, so they stay above the separator in
    // list order. Example: with three QuakeSets and one entry, muSetsArray_1 and muSetsArray_2 are
    // added.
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
}
