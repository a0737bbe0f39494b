/*
 * Builds the General panel. It fills only element 0 of the shared chkOptions-style arrays it uses,
 * plus elements 0 to 3 of chkOptions and element 1 of btnMenu and muBtnMenu. The winmem button
 * pops up a menu of three checkable memory actions, and showMemoryType keeps exactly one of them
 * checked and mirrors its caption on the button. The mission pack box announces only on a user
 * choice. showState, store and applyEnabling move these values to and from the option records,
 * with the memory type stored as the index of the checked action.
 */
#include "gui/launch/GeneralPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr std::array<const char*, 3> MemoryCaptions = {"Shared", "Locked", "Lock/Unlock"};
constexpr std::array<const char*, 4> OptionCaptions = {"Disable VESA Modes", "Disable Sound", "Disable Joystick",
                                                       "Disable CD Audio"};

} // namespace

GeneralPanel::GeneralPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("GeneralPanel"));
    QGridLayout* grid = panelGrid(6);
    // One caption width for both value rows, so the skill and winmem boxes line up.
    const int labelWidth = captionWidth({"Winmem:", "Skill:"});

    chkMlook = checkBox("Mouse Look", QStringLiteral("chkMlook"));
    grid->addWidget(chkMlook, 0, 0);

    chkPlusOp[0] = checkBox("Skill:", indexed("chkPlusOp", 0));
    txtPlusOp[0] = numberBox(indexed("txtPlusOp", 0), false);
    grid->addLayout(valueRow(chkPlusOp[0], txtPlusOp[0], labelWidth), 1, 0);

    chkOpsX[0] = checkBox("Winmem:", indexed("chkOpsX", 0));
    txtOps[0] = numberBox(indexed("txtOps", 0), true);
    btnMenu[1] = named(new QPushButton(QStringLiteral("Winmem Options"), frame), indexed("btnMenu", 1));
    // The minimum width fits "Lock/Unlock ->", the longest caption showMemoryType can set, plus
    // padding, so the button does not grow when its caption changes.
    btnMenu[1]->setMinimumWidth(btnMenu[1]->fontMetrics().horizontalAdvance(QStringLiteral("Lock/Unlock ->")) + 24);
    QHBoxLayout* winmem = valueRow(chkOpsX[0], txtOps[0], labelWidth);
    // Index 2 places the button after the first two items of the row that valueRow built.
    winmem->insertWidget(2, btnMenu[1]);
    grid->addLayout(winmem, 2, 0);

    // The four switches fill rows 0 to 3 of column 1; rows 0 to 2 of column 0 hold mouse look,
    // skill and winmem.
    for (std::size_t i = 0; i < OptionCaptions.size(); ++i) {
        chkOptions[i] = checkBox(OptionCaptions[i], indexed("chkOptions", i));
        grid->addWidget(chkOptions[i], static_cast<int>(i), 1);
    }

    auto* missionRow = new QHBoxLayout;
    missionRow->setSpacing(8);
    missionRow->addWidget(named(new QLabel(QStringLiteral("Mission Pack Support:"), frame), QStringLiteral("lblMissionPack")));
    cboMissionPack = named(new QComboBox(frame), QStringLiteral("cboMissionPack"));
    cboMissionPack->addItems(
        {QStringLiteral("Normal Quake"), QStringLiteral("Scourge of Armagon"), QStringLiteral("Dissolution of Eternity")});
    cboMissionPack->setMinimumContentsLength(22);
    missionRow->addWidget(cboMissionPack);
    missionRow->addStretch(1);
    // Row 5 spans both columns so the long combo box has room.
    grid->addLayout(missionRow, 5, 0, 1, 2);

    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    muBtnMenu[1] = named(new QMenu(QStringLiteral("Winmem Options"), frame), indexed("muBtnMenu", 1));
    for (std::size_t i = 0; i < muMemOps.size(); ++i) {
        muMemOps[i] = named(muBtnMenu[1]->addAction(QString::fromLatin1(MemoryCaptions[i])), indexed("muMemOps", i));
        // The actions are checkable but not grouped; showMemoryType keeps only one checked.
        muMemOps[i]->setCheckable(true);
    }

    connect(chkMlook, &QCheckBox::clicked, this, &GeneralPanel::chkMlook_Click);
    for (std::size_t i = 0; i < OptionCaptions.size(); ++i) {
        connect(chkOptions[i], &QCheckBox::clicked, this, [this, i] { chkOptions_Click(static_cast<int>(i)); });
    }
    connect(chkPlusOp[0], &QCheckBox::clicked, this, [this] { chkPlusOp_Click(0); });
    connect(txtPlusOp[0], &QLineEdit::textChanged, this, [this] { txtPlusOp_Change(0); });
    connect(chkOpsX[0], &QCheckBox::clicked, this, [this] { chkOpsX_Click(0); });
    connect(txtOps[0], &QLineEdit::textChanged, this, [this] { txtOps_Change(0); });
    connect(btnMenu[1], &QPushButton::clicked, this, [this] { btnMenu_Click(1); });
    for (std::size_t i = 0; i < muMemOps.size(); ++i) {
        // Index i is captured by value so each action reports its own position.
        connect(muMemOps[i], &QAction::triggered, this, [this, i] { muMemOps_Click(static_cast<int>(i)); });
    }
    // Only the user's choice: filling the box must not count as a change.
    connect(cboMissionPack, &QComboBox::activated, this, &GeneralPanel::cboMissionPack_Click);
}

void GeneralPanel::chkMlook_Click() { announce(QStringLiteral("chkMlook")); }

void GeneralPanel::chkOptions_Click(int Index) { announce("chkOptions", static_cast<std::size_t>(Index)); }

void GeneralPanel::chkPlusOp_Click(int Index) { announce("chkPlusOp", static_cast<std::size_t>(Index)); }

void GeneralPanel::txtPlusOp_Change(int Index) { announce("txtPlusOp", static_cast<std::size_t>(Index)); }

void GeneralPanel::chkOpsX_Click(int Index) { announce("chkOpsX", static_cast<std::size_t>(Index)); }

void GeneralPanel::txtOps_Change(int Index) { announce("txtOps", static_cast<std::size_t>(Index)); }

// A negative Index becomes a huge size_t and fails the bound check; e.g. -1 is at least 3. Only
// element 1 has a menu, so indexes 0 and 2 hit a null entry and do nothing.
void GeneralPanel::btnMenu_Click(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    if (i < muBtnMenu.size() && muBtnMenu[i] != nullptr) muBtnMenu[i]->popup(QCursor::pos());
}

// Sets the check marks and button caption first, then announces.
void GeneralPanel::muMemOps_Click(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= muMemOps.size()) return;
    showMemoryType(Index);
    announce("muMemOps", static_cast<std::size_t>(Index));
}

void GeneralPanel::showMemoryType(int index) {
    // Triggering an already checked action unchecks it; this loop checks it again, so exactly one
    // action stays checked.
    for (std::size_t i = 0; i < muMemOps.size(); ++i) muMemOps[i]->setChecked(static_cast<int>(i) == index);
    // E.g. index 2 gives the caption "Lock/Unlock ->".
    btnMenu[1]->setText(muMemOps[static_cast<std::size_t>(index)]->text() + QStringLiteral(" ->"));
}

// activated fires for user choices. If the current index differs, it is set with signals blocked
// so no currentIndexChanged listener runs, and the choice is then announced.
void GeneralPanel::cboMissionPack_Click(int Index) {
    if (cboMissionPack->currentIndex() != Index) {
        const QSignalBlocker block(cboMissionPack);
        cboMissionPack->setCurrentIndex(Index);
    }
    announce(QStringLiteral("cboMissionPack"));
}

void GeneralPanel::showState(const core::launch::OptionSnapshot& s) {
    chkMlook->setChecked(s.chkMlook == 1);
    for (std::size_t i = 0; i < OptionCaptions.size(); ++i) chkOptions[i]->setChecked(s.chkOptions[i] == 1);
    showText(txtPlusOp[0], s.txtPlusOp[0]);
    chkPlusOp[0]->setChecked(s.chkPlusOp[0] == 1);
    showText(txtOps[0], s.txtOps[0]);
    chkOpsX[0]->setChecked(s.chkOpsX[0] == 1);
    // An out-of-range stored type falls back to 0; e.g. 5 shows "Shared ->".
    showMemoryType(s.muMemOps >= 0 && s.muMemOps < 3 ? s.muMemOps : 0);
    // Setting the index in code does not emit activated, so nothing is announced.
    cboMissionPack->setCurrentIndex(s.cboMissionPack);
}

void GeneralPanel::store(core::launch::OptionSnapshot& s) const {
    s.chkMlook = boxValue(chkMlook);
    for (std::size_t i = 0; i < OptionCaptions.size(); ++i) s.chkOptions[i] = boxValue(chkOptions[i]);
    s.chkPlusOp[0] = boxValue(chkPlusOp[0]);
    s.txtPlusOp[0] = textOf(txtPlusOp[0]);
    s.chkOpsX[0] = boxValue(chkOpsX[0]);
    s.txtOps[0] = textOf(txtOps[0]);
    // Defaults to 0 if no action is checked; if several were checked, the last one wins.
    s.muMemOps = 0;
    for (std::size_t i = 0; i < muMemOps.size(); ++i) {
        if (muMemOps[i]->isChecked()) s.muMemOps = static_cast<int>(i);
    }
    s.cboMissionPack = cboMissionPack->currentIndex();
}

void GeneralPanel::applyEnabling(const core::launch::OptionEnabling& e) {
    for (std::size_t i = 0; i < OptionCaptions.size(); ++i) chkOptions[i]->setEnabled(e.chkOptions[i]);
    txtPlusOp[0]->setEnabled(e.txtPlusOp[0]);
    chkOpsX[0]->setEnabled(e.chkOpsX[0]);
    txtOps[0]->setEnabled(e.txtOps[0]);
    // The enabling record has a single flag for element 1, the only menu button.
    btnMenu[1]->setEnabled(e.btnMenu1);
}
