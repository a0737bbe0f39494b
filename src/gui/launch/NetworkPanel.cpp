/*
 * Builds the "Network" option frame: the four network switches (elements 4..7 of chkOptions) and
 * two port rows, each a check box and a 16-bit number box (elements 1 and 2 of chkOpsX and
 * txtOps). A click or text change is reported through announce with the control's indexed object
 * name, such as "chkOptions_5". OptionPanel::load calls showState with signals blocked and then
 * applyEnabling; store copies the controls back into the snapshot. All three loops cover the same
 * index ranges, so each control is read, shown and enabled in step.
 */
#include "gui/launch/NetworkPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// Index in chkOptions of this panel's first switch; caption i is SwitchCaptions[i - 4], so element
// 5 gets "Disable TCP/IP".
constexpr std::size_t FirstSwitch = 4;
constexpr std::array<const char*, 4> SwitchCaptions = {"Disable Network Support", "Disable TCP/IP", "Disable IPX",
                                                       "Disable Serial/Modem"};
// Element 0 is empty because index 0 of the port arrays belongs to the General panel; the loops
// start at 1.
constexpr std::array<const char*, 3> PortCaptions = {"", "TCP/IP Port:", "IPX Port:"};

} // namespace

NetworkPanel::NetworkPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("NetworkPanel"));
    // Gives rows 0..3 at least the height of a text box.
    QGridLayout* grid = panelGrid(4);
    for (std::size_t i = FirstSwitch; i < chkOptions.size(); ++i) {
        chkOptions[i] = checkBox(SwitchCaptions[i - FirstSwitch], indexed("chkOptions", i));
    }
    // The network switch spans columns 0 and 1, while the protocols sit in column 1 only, so
    // column 0 becomes their indent.
    grid->addWidget(chkOptions[4], 0, 0, 1, 2);
    // The three protocols depend on the network switch: indent them under it.
    grid->setColumnMinimumWidth(0, 18);
    grid->addWidget(chkOptions[5], 1, 1);
    grid->addWidget(chkOptions[6], 2, 1);
    grid->addWidget(chkOptions[7], 3, 1);

    // One width for both port captions lines up the two number boxes.
    const int labelWidth = captionWidth({"TCP/IP Port:", "IPX Port:"});
    for (std::size_t i = 1; i < chkOpsX.size(); ++i) {
        chkOpsX[i] = checkBox(PortCaptions[i], indexed("chkOpsX", i));
        txtOps[i] = numberBox(indexed("txtOps", i), true);
        // This is only the text before the first load; showState replaces it with the snapshot's
        // value.
        txtOps[i]->setText(QStringLiteral("26000"));
        // Port i goes to row i of column 2, beside the TCP/IP and IPX switches.
        grid->addLayout(valueRow(chkOpsX[i], txtOps[i], labelWidth), static_cast<int>(i), 2);
    }
    // Row 4 takes any spare height so the rows stay packed at the top.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    for (std::size_t i = FirstSwitch; i < chkOptions.size(); ++i) {
        // The index is captured by value, so each lambda reports its own element.
        connect(chkOptions[i], &QCheckBox::clicked, this, [this, i] { chkOptions_Click(static_cast<int>(i)); });
    }
    for (std::size_t i = 1; i < chkOpsX.size(); ++i) {
        connect(chkOpsX[i], &QCheckBox::clicked, this, [this, i] { chkOpsX_Click(static_cast<int>(i)); });
        // textChanged also fires on setText, which is why load blocks this panel's signals while
        // it shows a state.
        connect(txtOps[i], &QLineEdit::textChanged, this, [this, i] { txtOps_Change(static_cast<int>(i)); });
    }
}

void NetworkPanel::chkOptions_Click(int Index) { announce("chkOptions", static_cast<std::size_t>(Index)); }

void NetworkPanel::chkOpsX_Click(int Index) { announce("chkOpsX", static_cast<std::size_t>(Index)); }

void NetworkPanel::txtOps_Change(int Index) { announce("txtOps", static_cast<std::size_t>(Index)); }

void NetworkPanel::showState(const core::launch::OptionSnapshot& s) {
    // A box is checked only for the value 1; store writes back 1 or 0.
    for (std::size_t i = FirstSwitch; i < chkOptions.size(); ++i) chkOptions[i]->setChecked(s.chkOptions[i] == 1);
    for (std::size_t i = 1; i < chkOpsX.size(); ++i) {
        showText(txtOps[i], s.txtOps[i]);
        chkOpsX[i]->setChecked(s.chkOpsX[i] == 1);
    }
}

void NetworkPanel::store(core::launch::OptionSnapshot& s) const {
    for (std::size_t i = FirstSwitch; i < chkOptions.size(); ++i) s.chkOptions[i] = boxValue(chkOptions[i]);
    for (std::size_t i = 1; i < chkOpsX.size(); ++i) {
        s.chkOpsX[i] = boxValue(chkOpsX[i]);
        s.txtOps[i] = textOf(txtOps[i]);
    }
}

void NetworkPanel::applyEnabling(const core::launch::OptionEnabling& e) {
    for (std::size_t i = FirstSwitch; i < chkOptions.size(); ++i) chkOptions[i]->setEnabled(e.chkOptions[i]);
    for (std::size_t i = 1; i < chkOpsX.size(); ++i) {
        chkOpsX[i]->setEnabled(e.chkOpsX[i]);
        txtOps[i]->setEnabled(e.txtOps[i]);
    }
}
