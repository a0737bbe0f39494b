#pragma once

#include "gui/launch/OptionPanel.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

/** "General": mouse look, the first four switches, skill, winmem and the mission pack. */
class GeneralPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit GeneralPanel(QGroupBox* frame);

    // --- fixed names; in the arrays only this panel's elements exist ---
    QCheckBox* chkMlook = nullptr;
    /** Elements 0..3; 4..7 are on the "Network" panel. */
    std::array<QCheckBox*, 8> chkOptions{};
    /** Element 0 ("Skill:"); 1..4 are on the "Deathmatch" panel. */
    std::array<QCheckBox*, 5> chkPlusOp{};
    std::array<QLineEdit*, 5> txtPlusOp{};
    /** Element 0 ("Winmem:"); 1 and 2 are on the "Network" panel. */
    std::array<QCheckBox*, 3> chkOpsX{};
    std::array<QLineEdit*, 3> txtOps{};
    /** Element 1, "Winmem Options". */
    std::array<QPushButton*, 3> btnMenu{};
    std::array<QMenu*, 3> muBtnMenu{};
    std::array<QAction*, 3> muMemOps{};
    QComboBox* cboMissionPack = nullptr;

    void chkMlook_Click();
    void chkOptions_Click(int Index);
    void chkPlusOp_Click(int Index);
    void txtPlusOp_Change(int Index);
    void chkOpsX_Click(int Index);
    void txtOps_Change(int Index);
    void btnMenu_Click(int Index);
    /** Check mark on item `Index` only, the button caption "<item> ->". */
    void muMemOps_Click(int Index);
    void cboMissionPack_Click(int Index);

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

protected:
    void showState(const core::launch::OptionSnapshot& s) override;

private:
    void showMemoryType(int index);
};
