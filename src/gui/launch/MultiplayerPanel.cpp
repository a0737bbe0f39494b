/*
 * Builds the Multiplayer panel: host and player name rows with switches, and a colour row with
 * clickable swatches beside number labels for shirt and pants. Clicking a swatch opens the colour
 * picker inside a ModalScope. Unless the picker was cancelled, the swatch and its number label are
 * updated and the label's name is announced. The number labels hold the stored values; the swatch
 * colours are always derived from that text through PlayerColorOf, both after picking and in
 * showState. store saves the label texts, and applyEnabling enables or disables all colour widgets
 * with one flag.
 */
#include "gui/launch/MultiplayerPanel.h"

#include "gui/app/App.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/PlayerColors.h"
#include "gui/launch/fQColors.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <tuple>

namespace {

constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 18;

} // namespace

MultiplayerPanel::MultiplayerPanel(QGroupBox* frame) : OptionPanel(frame) {
    setObjectName(QStringLiteral("MultiplayerPanel"));
    QGridLayout* grid = panelGrid(3);
    chkServerName = checkBox("Specify Host Name:", QStringLiteral("chkServerName"));
    txtServerName = lineEdit(QStringLiteral("txtServerName"));
    chkPlayerName = checkBox("Specify Player Name:", QStringLiteral("chkPlayerName"));
    txtPlayerName = lineEdit(QStringLiteral("txtPlayerName"));
    chkPickColors = checkBox("Specify Player Colors:", QStringLiteral("chkPickColors"));
    grid->addWidget(chkServerName, 0, 0);
    grid->addWidget(txtServerName, 0, 1);
    grid->addWidget(chkPlayerName, 1, 0);
    grid->addWidget(txtPlayerName, 1, 1);
    grid->addWidget(chkPickColors, 2, 0);

    lblShirt = named(new QLabel(QStringLiteral("Shirt:"), frame), QStringLiteral("lblShirt"));
    lblPants = named(new QLabel(QStringLiteral("Pants:"), frame), QStringLiteral("lblPants"));
    lblShirtColor = named(new ColorSwatch(frame), QStringLiteral("lblShirtColor"));
    lblPantsColor = named(new ColorSwatch(frame), QStringLiteral("lblPantsColor"));
    lblShirtColorNum = named(new QLabel(QStringLiteral("0"), frame), QStringLiteral("lblShirtColorNum"));
    lblPantsColorNum = named(new QLabel(QStringLiteral("0"), frame), QStringLiteral("lblPantsColorNum"));
    // The numbers get room for three digits so they do not shift the row as their width changes.
    const int numberWidth = frame->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    auto* colors = new QHBoxLayout;
    colors->setSpacing(6);
    // Lays out shirt, then pants, identically: caption, fixed-size swatch, number, then a gap.
    for (auto [label, swatch, number] : {std::tuple{lblShirt, lblShirtColor, lblShirtColorNum},
                                         std::tuple{lblPants, lblPantsColor, lblPantsColorNum}}) {
        swatch->setFixedSize(SwatchWidth, SwatchHeight);
        number->setMinimumWidth(numberWidth);
        colors->addWidget(label);
        colors->addWidget(swatch);
        colors->addWidget(number);
        colors->addSpacing(12);
    }
    colors->addStretch(1);
    grid->addLayout(colors, 2, 1);
    grid->setColumnStretch(1, 1);
    // Row 3, below the last used row, takes spare height so the rows stay at the top.
    grid->setRowStretch(3, 1);

    connect(chkServerName, &QCheckBox::clicked, this, &MultiplayerPanel::chkServerName_Click);
    connect(chkPlayerName, &QCheckBox::clicked, this, &MultiplayerPanel::chkPlayerName_Click);
    connect(chkPickColors, &QCheckBox::clicked, this, &MultiplayerPanel::chkPickColors_Click);
    connect(txtServerName, &QLineEdit::textChanged, this, &MultiplayerPanel::txtServerName_Change);
    connect(txtPlayerName, &QLineEdit::textChanged, this, &MultiplayerPanel::txtPlayerName_Change);
    connect(lblShirtColor, &ColorSwatch::clicked, this, &MultiplayerPanel::lblShirtColor_Click);
    // The swatches' clicked signal opens the picker; the number labels themselves are not
    // editable.
    connect(lblPantsColor, &ColorSwatch::clicked, this, &MultiplayerPanel::lblPantsColor_Click);
}

void MultiplayerPanel::chkServerName_Click() { announce(QStringLiteral("chkServerName")); }

void MultiplayerPanel::chkPlayerName_Click() { announce(QStringLiteral("chkPlayerName")); }

void MultiplayerPanel::chkPickColors_Click() { announce(QStringLiteral("chkPickColors")); }

void MultiplayerPanel::txtServerName_Change() { announce(QStringLiteral("txtServerName")); }

void MultiplayerPanel::txtPlayerName_Change() { announce(QStringLiteral("txtPlayerName")); }

void MultiplayerPanel::lblShirtColor_Click() { pickColor(true); }

void MultiplayerPanel::lblPantsColor_Click() { pickColor(false); }

void MultiplayerPanel::pickColor(bool shirt) {
    // Starts as the cancel value, so a picker that returns nothing useful leaves the panel
    // unchanged.
    std::int16_t c = ui::ColourCancelled;
    {
        const ui::ModalScope modal;
        c = ui::PickColor(frame()->window());
    }
    // On cancel, nothing is shown and nothing is announced.
    if (c == ui::ColourCancelled) return;
    QLabel* number = shirt ? lblShirtColorNum : lblPantsColorNum;
    // The picked index becomes decimal text, e.g. 13 becomes "13", and that text drives the swatch
    // colour.
    showColor(shirt ? lblShirtColor : lblPantsColor, number, QString::number(c));
    // Announces the number label's name, not the swatch's, because the number label is what store
    // saves.
    announce(number->objectName());
}

// Derives the swatch colour from the number text, so the swatch and the number always agree.
void MultiplayerPanel::showColor(ColorSwatch* swatch, QLabel* numberLabel, const QString& number) {
    swatch->setColor(ui::PlayerColorOf(number));
    numberLabel->setText(number);
}

void MultiplayerPanel::showState(const core::launch::OptionSnapshot& s) {
    showText(txtServerName, s.txtServerName);
    chkServerName->setChecked(s.chkServerName == 1);
    showText(txtPlayerName, s.txtPlayerName);
    chkPlayerName->setChecked(s.chkPlayerName == 1);
    chkPickColors->setChecked(s.chkPickColors == 1);
    // Both swatches are rebuilt from the stored text, keeping them in step with their numbers.
    showColor(lblShirtColor, lblShirtColorNum, QString::fromStdString(s.lblShirtColorNum));
    showColor(lblPantsColor, lblPantsColorNum, QString::fromStdString(s.lblPantsColorNum));
}

void MultiplayerPanel::store(core::launch::OptionSnapshot& s) const {
    s.chkServerName = boxValue(chkServerName);
    s.txtServerName = textOf(txtServerName);
    s.chkPlayerName = boxValue(chkPlayerName);
    s.txtPlayerName = textOf(txtPlayerName);
    s.chkPickColors = boxValue(chkPickColors);
    // The saved colour is the label text, not the swatch colour.
    s.lblShirtColorNum = lblShirtColorNum->text().toStdString();
    s.lblPantsColorNum = lblPantsColorNum->text().toStdString();
}

// The three check boxes stay enabled; the two name boxes follow their own flags, and all six
// colour widgets share one flag.
void MultiplayerPanel::applyEnabling(const core::launch::OptionEnabling& e) {
    txtServerName->setEnabled(e.txtServerName);
    txtPlayerName->setEnabled(e.txtPlayerName);
    for (QWidget* w : std::initializer_list<QWidget*>{lblShirt, lblShirtColor, lblShirtColorNum, lblPants,
                                                      lblPantsColor, lblPantsColorNum}) {
        w->setEnabled(e.playerColors);
    }
}
