#pragma once

#include "gui/launch/OptionPanel.h"

class QLineEdit;
class QPlainTextEdit;

/** "Additional Commands": extra command line arguments and extra config file lines. */
class AdditionalPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit AdditionalPanel(QGroupBox* frame);

    // --- fixed names ---
    QLineEdit* txtAdditionalArgs = nullptr;
    QPlainTextEdit* txtAddCfg = nullptr;

    void txtAdditionalArgs_Change();
    void txtAddCfg_Change();

    /** txtAddCfg's text with CR LF line breaks. */
    QString addCfgText() const;

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

protected:
    void showState(const core::launch::OptionSnapshot& s) override;
};
