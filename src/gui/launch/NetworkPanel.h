#pragma once

#include "gui/launch/OptionPanel.h"

#include <array>

class QCheckBox;
class QLineEdit;

/** "Network": the network and protocol switches and the two ports. */
class NetworkPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit NetworkPanel(QGroupBox* frame);

    // --- fixed names; in the arrays only this panel's elements exist ---
    /** Elements 4..7; 0..3 are on the "General" panel. */
    std::array<QCheckBox*, 8> chkOptions{};
    /** Elements 1 ("TCP/IP Port:") and 2 ("IPX Port:"); 0 is on the "General" panel. */
    std::array<QCheckBox*, 3> chkOpsX{};
    std::array<QLineEdit*, 3> txtOps{};

    void chkOptions_Click(int Index);
    void chkOpsX_Click(int Index);
    void txtOps_Change(int Index);

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

protected:
    void showState(const core::launch::OptionSnapshot& s) override;
};
