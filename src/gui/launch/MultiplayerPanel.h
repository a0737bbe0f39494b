#pragma once

#include "gui/launch/OptionPanel.h"

class ColorSwatch;
class QCheckBox;
class QLabel;
class QLineEdit;

/** "Multiplayer Options": host name, player name and player colours. */
class MultiplayerPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit MultiplayerPanel(QGroupBox* frame);

    // --- fixed names ---
    QCheckBox* chkServerName = nullptr;
    QLineEdit* txtServerName = nullptr;
    QCheckBox* chkPlayerName = nullptr;
    QLineEdit* txtPlayerName = nullptr;
    QCheckBox* chkPickColors = nullptr;
    QLabel* lblShirt = nullptr;
    ColorSwatch* lblShirtColor = nullptr;
    QLabel* lblShirtColorNum = nullptr;
    QLabel* lblPants = nullptr;
    ColorSwatch* lblPantsColor = nullptr;
    QLabel* lblPantsColorNum = nullptr;

    void chkServerName_Click();
    void chkPlayerName_Click();
    void chkPickColors_Click();
    void txtServerName_Change();
    void txtPlayerName_Change();
    /** The colour picker for the shirt; a chosen colour is shown and reported as "lblShirtColorNum". */
    void lblShirtColor_Click();
    void lblPantsColor_Click();

    /** Shows colour `number` (a ShirtColor or PantsColor text) in a swatch and its number label. */
    static void showColor(ColorSwatch* swatch, QLabel* numberLabel, const QString& number);

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

protected:
    void showState(const core::launch::OptionSnapshot& s) override;

private:
    void pickColor(bool shirt);
};
