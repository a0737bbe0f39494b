#include "gui/app/fMain.h"

#include "core/app/Utilities.h"
#include "core/launch/CommandLine.h"
#include "core/launch/SnapshotFromQuakeSet.h"
#include "core/settings/SettingsRules.h"
#include "gui/app/App.h"
#include "gui/app/FileNames.h"
#include "gui/app/Hints.h"
#include "gui/head/HeadMsg.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/DeathmatchPanel.h"
#include "gui/launch/GeneralPanel.h"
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

core::StringList listTexts(const QListWidget* list) {
    core::StringList items;
    items.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
}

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
    m_panels = new OptionPanels(frmOptions, this);
    cboMissionPack = m_panels->general->cboMissionPack;
    m_panels->setFileSource([this]() -> std::optional<ui::QuakeSetFiles> {
        const QuakeSet* r = currentRecord();
        if (r == nullptr) return std::nullopt;
        return ui::QuakeSetFiles{r->QuakeDir, r->SelectedPatch, ui::DiskName(CurrentPatch)};
    });
    connect(m_panels, &OptionPanels::patchExplorerRequested, this, &fMain::LaunchPatchExplorer);
    // A panel reports which control changed: its rule records it into the current QuakeSet.
    connect(m_panels, &OptionPanels::changed, this, [this](const QString& control) {
        core::launch::OptionSnapshot s;
        m_panels->store(s);
        if (QuakeSet* r = currentRecord()) core::launch::RecordControl(*r, s, control.toStdString());
        m_panels->applyEnabling(core::launch::EnabledControls(s));
        BuildCommandLine();
    });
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
}

void fMain::lstQuakeSets_Click() {
    SuspendUpdates = true;
    CurrentQuakeSet = static_cast<std::int16_t>(lstQuakeSets->currentRow());
    QuakeSet* entry = currentRecord();
    if (entry == nullptr) {
        SuspendUpdates = false;
        return;
    }
    const QuakeSet r = *entry;
    const core::launch::OptionSnapshot s = core::launch::SnapshotFromQuakeSet(
        r, ui::ItemFileNames(lstPatches), m_panels->deathmatch->txtMaxPlayers->text().toStdString());

    txtSetName->setText(fromStd(r.Name));
    ui::App::instance().settings.DefaultQuakeSet = r.Name;

    showQuakeLocation(r.QuakeDir + "/" + r.QuakeApp);

    txtMap->setText(fromStd(s.txtMap));
    if (s.lstPatchesIndex >= 0) {
        lstPatches->setCurrentRow(s.lstPatchesIndex);
    } else {
        lstPatches->setCurrentRow(-1);
        lstPatches->clearSelection();
    }

    m_panels->load(s);
    // The fields as the controls now show them (a flag of 5 shows, and so stays, as 0).
    if (QuakeSet* shown = currentRecord()) *shown = core::launch::QuakeSetAfterSelection(*shown, s);

    if (!core::settings::SameGameDirectory(m_currentQuakeDirBytes, r.QuakeDir)) {
        ApplyQuakeLocation();
    }

    SuspendUpdates = false;
    BuildCommandLine();
    setWindowTitle(QStringLiteral("Ignite [%1]").arg(fromStd(r.Name)));
}

void fMain::BuildCommandLine() {
    if (SuspendUpdates) return;
    const QuakeSet* r = currentRecord();
    if (r == nullptr || m_panels == nullptr) return;

    core::launch::OptionSnapshot s;
    s.QuakeApp = r->QuakeApp;
    m_panels->store(s);
    s.txtMap = txtMap->text().toStdString();
    s.lstPatches = ui::ItemFileNames(lstPatches);
    s.lstPatchesIndex = lstPatches->currentRow();
    if (s.lstPatchesIndex >= 0 && !lstPatches->item(s.lstPatchesIndex)->isSelected()) s.lstPatchesIndex = -1;

    const core::launch::BuiltCommandLine built = core::launch::BuildCommandLine(s);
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
    const QuakeSet* r = currentRecord();
    if (ui::App::instance().settings.ConfirmQuakeSetDelete && r != nullptr) {
        const QString question = QStringLiteral("Delete QuakeSet ") + fromStd(r->Name) +
                                 QStringLiteral("?\rYou may disable this message in the settings window.");
        if (ui::HeadMsg(question, 3, QStringLiteral("01 a")) == ui::HeadResult::Cancel) return;
    }
    QuakeSetChange(1);
}

void fMain::QuakeSetChange(std::int16_t Action) {
    if (Action == 1) {
        RemoveQuakeSet(static_cast<std::int16_t>(lstQuakeSets->currentRow()));
        UpdatePopupMenu();
        return;
    }
    const QuakeSet* source = currentRecord();
    QuakeSet r;
    if (Action == 3) {
        const std::int16_t base = core::FindListItem(listTexts(lstQuakeSets), ui::App::instance().settings.BaseQuakeSet);
        r = base >= 0 ? QuakeSetTable[static_cast<std::size_t>(base)] : BlankQuakeSet();
        const QListWidgetItem* selected = lstQuakeSets->currentItem();
        if (selected == nullptr || txtSetName->text() != selected->text()) r.Name = txtSetName->text().toStdString();
    } else {
        if (source == nullptr) return;
        r = *source;
        r.Name = txtSetName->text().toStdString();
    }

    const std::string name = r.Name;
    std::string candidate = name;
    for (int counter = 1;;) {
        const std::int16_t valid = ValidQuakeSetName(fromStd(candidate));
        if (valid == 0) return;
        if (valid == 1) break;
        ++counter;
        candidate = name + " (" + std::to_string(counter) + ")";
    }
    r.Name = candidate;
    InsertQuakeSet(r);

    if (Action == 2) RemoveQuakeSet(static_cast<std::int16_t>(lstQuakeSets->currentRow()));

    const int row = core::FindListItem(listTexts(lstQuakeSets), r.Name);
    if (lstQuakeSets->currentRow() == row) lstQuakeSets_Click();
    else lstQuakeSets->setCurrentRow(row);
    UpdatePopupMenu();
}

std::int16_t fMain::ValidQuakeSetName(const QString& Candidate) {
    // Only a name that comes back unchanged from the settings file may be used.
    const std::string refusal = core::settings::QuakeSetNameRefusal(Candidate.toStdString());
    if (!refusal.empty()) {
        ui::HeadMsg(fromStd(refusal), 4, QStringLiteral("08 gfahihaf"));
        txtSetName->setFocus();
        if (!Candidate.isEmpty()) txtSetName->selectAll();
        return 0;
    }
    return core::FindListItem(listTexts(lstQuakeSets), Candidate.toStdString()) >= 0 ? -1 : 1;
}

void fMain::InsertQuakeSet(const QuakeSet& r) {
    const std::string key = core::LowerCaseAscii(r.Name);
    const std::size_t n = static_cast<std::size_t>(lstQuakeSets->count());
    std::size_t p = 0;
    while (p < n && core::LowerCaseAscii(QuakeSetTable[p].Name) <= key) ++p;

    if (QuakeSetTable.size() > n) QuakeSetTable.resize(n);
    QuakeSetTable.insert(QuakeSetTable.begin() + static_cast<std::ptrdiff_t>(p), r);
    // The list's selection moves down with its item; the current entry follows it.
    if (CurrentQuakeSet >= 0 && static_cast<std::size_t>(CurrentQuakeSet) >= p) ++CurrentQuakeSet;
    const QSignalBlocker block(lstQuakeSets);
    lstQuakeSets->insertItem(static_cast<int>(p), fromStd(r.Name));
}

void fMain::RemoveQuakeSet(std::int16_t Index) {
    if (lstQuakeSets->count() == 1) {
        ui::HeadMsg(QStringLiteral("You must have at least one QuakeSet."), 4, QStringLiteral("08 gfahihaf"));
        return;
    }
    if (Index < 0 || Index >= lstQuakeSets->count()) return;
    QuakeSetTable.erase(QuakeSetTable.begin() + Index);
    {
        const QSignalBlocker block(lstQuakeSets);
        delete lstQuakeSets->takeItem(Index);
    }
    QuakeSetTable.resize(static_cast<std::size_t>(lstQuakeSets->count()));
    const int next = std::min<int>(Index, lstQuakeSets->count() - 1);
    {
        const QSignalBlocker block(lstQuakeSets);
        lstQuakeSets->setCurrentRow(-1);
    }
    lstQuakeSets->setCurrentRow(next);
}

QuakeSet fMain::BlankQuakeSet() const {
    return core::settings::BlankQuakeSet(QuakeSetTable.empty() ? std::string() : QuakeSetTable.front().QuakeDir);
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
