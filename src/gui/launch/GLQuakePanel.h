/*
 * Declares the GLQuake options panel. Its controls are public members with fixed object names, and
 * each has a handler that the constructor connects. Two popup menus hold preset actions that fill
 * the video boxes. The three overrides move values between these controls and the shared snapshot
 * and enabling records.
 */
#pragma once

#include "gui/launch/OptionPanel.h"

#include <array>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;

/** "GLQuake Options": video mode, rendering switches and the alpha and playermip values. */
class GLQuakePanel : public OptionPanel {
    Q_OBJECT

public:
    explicit GLQuakePanel(QGroupBox* frame);

    // --- fixed names ---
    QCheckBox* chkGLVideo = nullptr;
    QLineEdit* txtGLWidth = nullptr;
    QLineEdit* txtGLHeight = nullptr;
    QLineEdit* txtGLbpp = nullptr;
    QPushButton* btnResolution = nullptr;
    QPushButton* btnColorDepth = nullptr;
    // Popup for btnResolution; the constructor adds the muResolution actions to it, and the menu
    // owns them.
    QMenu* muVideoResolutions = nullptr;
    // Element i carries ResolutionCaptions[i]; the two sizes must stay equal.
    std::array<QAction*, 7> muResolution{};
    QMenu* muColorDepth = nullptr;
    // Element i carries DepthCaptions[i]; three entries, shown in muColorDepth.
    std::array<QAction*, 3> muBPP{};
    QCheckBox* chkGLWindowed = nullptr;
    QCheckBox* chkGLpolyblend = nullptr;
    QCheckBox* chkGLflashblend = nullptr;
    QCheckBox* chkGLnovis = nullptr;
    QCheckBox* chkGLshadows = nullptr;
    QCheckBox* chkGLPlayerMip = nullptr;
    QLineEdit* txtGLPlayerMip = nullptr;
    QCheckBox* chkGLmirror = nullptr;
    QLineEdit* txtGLmirror = nullptr;
    QCheckBox* chkGLwater = nullptr;
    QLineEdit* txtGLwater = nullptr;

    // Each click or change handler passes its control's object name to announce.
    void chkGLVideo_Click();
    void chkGLWindowed_Click();
    void chkGLpolyblend_Click();
    void chkGLflashblend_Click();
    void chkGLnovis_Click();
    void chkGLshadows_Click();
    void chkGLPlayerMip_Click();
    void chkGLmirror_Click();
    void chkGLwater_Click();
    void txtGLWidth_Change();
    void txtGLHeight_Change();
    void txtGLbpp_Change();
    void txtGLPlayerMip_Change();
    void txtGLmirror_Change();
    void txtGLwater_Change();
    void btnResolution_Click();
    void btnColorDepth_Click();
    /** Puts the caption's width and height into their boxes; each box reports its own change. */
    void muResolution_Click(int Index);
    /** Puts the caption into txtGLbpp, which reports the change. */
    void muBPP_Click(int Index);

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

protected:
    void showState(const core::launch::OptionSnapshot& s) override;
};
