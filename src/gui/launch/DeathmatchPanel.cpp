/*
 * Builds the "Deathmatch" frame. It holds four rows of a check box and a number box for elements 1
 * to 4 of chkPlusOp and txtPlusOp, a "Server Options" button with a three-item checkable menu, and
 * a Max Players row. Each control passes its change to announce with its name, plus its index for
 * array elements. showState and store copy between the widgets and an OptionSnapshot. The menu's
 * check marks are the only record of the server type, and showServerType keeps one mark set and
 * the button caption in step with it.
 */
#include "gui/launch/DeathmatchPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Index i is the server type stored in OptionSnapshot::muServerOps.
constexpr std::array<const char*, 3> ServerCaptions = {"No Server", "Listen Server", "Dedicated Server"};
// Entry i is the caption for element i+1 of chkPlusOp, because element 0 is on the General panel.
constexpr std::array<const char*, 4> LimitCaptions = {"Deathmatch:", "Teamplay:", "Fraglimit:", "Timelimit:"};

} // namespace

DeathmatchPanel::DeathmatchPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("DeathmatchPanel"));
    QGridLayout* grid = panelGrid(4);
    const int labelWidth = captionWidth({"Deathmatch:", "Teamplay:", "Fraglimit:", "Timelimit:"});
    // The loop starts at 1, so element 0 stays null. Element i goes in grid row i-1 of column 0,
    // so the four rows fill rows 0 to 3.
    for (std::size_t i = 1; i < chkPlusOp.size(); ++i) {
        chkPlusOp[i] = checkBox(LimitCaptions[i - 1], indexed("chkPlusOp", i));
        txtPlusOp[i] = numberBox(indexed("txtPlusOp", i), false);
        grid->addLayout(valueRow(chkPlusOp[i], txtPlusOp[i], labelWidth), static_cast<int>(i) - 1, 0);
    }

    btnMenu[2] = named(new QPushButton(QStringLiteral("Server Options"), frame), indexed("btnMenu", 2));
    // The minimum width fits the longest caption showServerType can set, "Dedicated Server ->",
    // plus 24 pixels.
    btnMenu[2]->setMinimumWidth(btnMenu[2]->fontMetrics().horizontalAdvance(QStringLiteral("Dedicated Server ->")) + 24);
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(btnMenu[2]);
    serverRow->addStretch(1);
    grid->addLayout(serverRow, 0, 1);

    chkMaxPlayers = checkBox("Max Players:", QStringLiteral("chkMaxPlayers"));
    txtMaxPlayers = numberBox(QStringLiteral("txtMaxPlayers"), true);
    grid->addLayout(valueRow(chkMaxPlayers, txtMaxPlayers, captionWidth({"Max Players:"})), 1, 1);

    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // Only element 2 of btnMenu and muBtnMenu is created here. The other elements stay null, and
    // btnMenu_Click checks for that.
    muBtnMenu[2] = named(new QMenu(QStringLiteral("Server Options"), frame), indexed("muBtnMenu", 2));
    for (std::size_t i = 0; i < muServerOps.size(); ++i) {
        muServerOps[i] =
            named(muBtnMenu[2]->addAction(QString::fromLatin1(ServerCaptions[i])), indexed("muServerOps", i));
        muServerOps[i]->setCheckable(true);
    }

    for (std::size_t i = 1; i < chkPlusOp.size(); ++i) {
        // i is captured by value, so each lambda reports its own element.
        connect(chkPlusOp[i], &QCheckBox::clicked, this, [this, i] { chkPlusOp_Click(static_cast<int>(i)); });
        connect(txtPlusOp[i], &QLineEdit::textChanged, this, [this, i] { txtPlusOp_Change(static_cast<int>(i)); });
    }
    connect(btnMenu[2], &QPushButton::clicked, this, [this] { btnMenu_Click(2); });
    for (std::size_t i = 0; i < muServerOps.size(); ++i) {
        connect(muServerOps[i], &QAction::triggered, this, [this, i] { muServerOps_Click(static_cast<int>(i)); });
    }
    connect(chkMaxPlayers, &QCheckBox::clicked, this, &DeathmatchPanel::chkMaxPlayers_Click);
    connect(txtMaxPlayers, &QLineEdit::textChanged, this, &DeathmatchPanel::txtMaxPlayers_Change);
}

void DeathmatchPanel::chkPlusOp_Click(int Index) { announce("chkPlusOp", static_cast<std::size_t>(Index)); }

void DeathmatchPanel::txtPlusOp_Change(int Index) { announce("txtPlusOp", static_cast<std::size_t>(Index)); }

void DeathmatchPanel::btnMenu_Click(int Index) {
    const auto i = static_cast<std::size_t>(Index);
    // The menu pops up at the mouse position, not under the button. An index out of range, or one
    // without a menu, does nothing.
    if (i < muBtnMenu.size() && muBtnMenu[i] != nullptr) muBtnMenu[i]->popup(QCursor::pos());
}

// Triggering a checkable QAction flips its mark, so clicking the already-checked item unchecks it.
// showServerType then resets every mark, so only Index ends up checked.
void DeathmatchPanel::muServerOps_Click(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= muServerOps.size()) return;
    showServerType(Index);
    announce("muServerOps", static_cast<std::size_t>(Index));
}

void DeathmatchPanel::showServerType(int index) {
    for (std::size_t i = 0; i < muServerOps.size(); ++i) muServerOps[i]->setChecked(static_cast<int>(i) == index);
    // For example, index 1 gives the caption "Listen Server ->".
    btnMenu[2]->setText(muServerOps[static_cast<std::size_t>(index)]->text() + QStringLiteral(" ->"));
}

void DeathmatchPanel::chkMaxPlayers_Click() { announce(QStringLiteral("chkMaxPlayers")); }

void DeathmatchPanel::txtMaxPlayers_Change() { announce(QStringLiteral("txtMaxPlayers")); }

void DeathmatchPanel::showState(const core::launch::OptionSnapshot& s) {
    for (std::size_t i = 1; i < chkPlusOp.size(); ++i) {
        showText(txtPlusOp[i], s.txtPlusOp[i]);
        // Only a snapshot value of exactly 1 checks the box; any other value leaves it unchecked.
        chkPlusOp[i]->setChecked(s.chkPlusOp[i] == 1);
    }
    // With the box off the text keeps what it showed: the snapshot carries that text.
    showText(txtMaxPlayers, s.txtMaxPlayers);
    chkMaxPlayers->setChecked(s.chkMaxPlayers == 1);
    // A stored server type outside 0 to 2 is shown as 0, "No Server".
    showServerType(s.muServerOps >= 0 && s.muServerOps < 3 ? s.muServerOps : 0);
}

void DeathmatchPanel::store(core::launch::OptionSnapshot& s) const {
    for (std::size_t i = 1; i < chkPlusOp.size(); ++i) {
        s.chkPlusOp[i] = boxValue(chkPlusOp[i]);
        s.txtPlusOp[i] = textOf(txtPlusOp[i]);
    }
    // The value is 0 when no item is checked. If several were checked, the highest index would
    // win.
    s.muServerOps = 0;
    for (std::size_t i = 0; i < muServerOps.size(); ++i) {
        if (muServerOps[i]->isChecked()) s.muServerOps = static_cast<int>(i);
    }
    s.chkMaxPlayers = boxValue(chkMaxPlayers);
    s.txtMaxPlayers = textOf(txtMaxPlayers);
}

void DeathmatchPanel::applyEnabling(const core::launch::OptionEnabling& e) {
    // Only the number boxes follow the enabling flags here; the chkPlusOp boxes are left as they
    // are.
    for (std::size_t i = 1; i < txtPlusOp.size(); ++i) txtPlusOp[i]->setEnabled(e.txtPlusOp[i]);
    chkMaxPlayers->setEnabled(e.chkMaxPlayers);
    txtMaxPlayers->setEnabled(e.txtMaxPlayers);
}
