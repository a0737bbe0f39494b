#pragma once

#include "gui/launch/OptionPanel.h"

#include <array>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;

/** "Deathmatch": deathmatch, teamplay, frag and time limits, the server type and Max Players. */
class DeathmatchPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit DeathmatchPanel(QGroupBox* frame);

    // --- fixed names; in the arrays only this panel's elements exist ---
    /** Elements 1..4; 0 ("Skill:") is on the "General" panel. */
    std::array<QCheckBox*, 5> chkPlusOp{};
    std::array<QLineEdit*, 5> txtPlusOp{};
    /** Element 2, "Server Options". */
    std::array<QPushButton*, 3> btnMenu{};
    std::array<QMenu*, 3> muBtnMenu{};
    std::array<QAction*, 3> muServerOps{};
    QCheckBox* chkMaxPlayers = nullptr;
    QLineEdit* txtMaxPlayers = nullptr;

    void chkPlusOp_Click(int Index);
    void txtPlusOp_Change(int Index);
    void btnMenu_Click(int Index);
    /** Check mark on item `Index` only, the button caption "<item> ->"; Max Players is reread. */
    void muServerOps_Click(int Index);
    void chkMaxPlayers_Click();
    void txtMaxPlayers_Change();

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

protected:
    void showState(const core::launch::OptionSnapshot& s) override;

private:
    void showServerType(int index);
};
