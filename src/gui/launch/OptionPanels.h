#pragma once

#include "core/launch/OptionSnapshot.h"
#include "core/settings/QuakeSet.h"

#include <QObject>
#include <QString>
#include <array>

class ColorSwatch;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class fMain;

/**
 * The controls of the main window's eight option frames and their handlers. Each handler
 * writes the changed value into the current QuakeSet and rebuilds the preview; each also
 * works as a plain call, which is how selecting a QuakeSet replays them after filling the
 * controls. Owned by the main window, whose frmOptions frames it fills.
 */
class OptionPanels : public QObject {
    Q_OBJECT

public:
    explicit OptionPanels(fMain& main);

    // --- fixed names: "General" ---
    QCheckBox* chkMlook = nullptr;
    std::array<QCheckBox*, 8> chkOptions{};
    std::array<QCheckBox*, 5> chkPlusOp{};
    std::array<QLineEdit*, 5> txtPlusOp{};
    std::array<QCheckBox*, 3> chkOpsX{};
    std::array<QLineEdit*, 3> txtOps{};
    /** Elements 1 ("Winmem Options") and 2 ("Server Options"); element 0 does not exist. */
    std::array<QPushButton*, 3> btnMenu{};
    std::array<QMenu*, 3> muBtnMenu{};
    std::array<QAction*, 3> muMemOps{};

    // --- "Deathmatch" ---
    std::array<QAction*, 3> muServerOps{};
    QCheckBox* chkMaxPlayers = nullptr;
    QLineEdit* txtMaxPlayers = nullptr;

    // --- "Saved Games and Demos" ---
    std::array<QRadioButton*, 4> opFiles{};
    QLineEdit* txtSavedGame = nullptr;
    QPushButton* btnSelectSavedGame = nullptr;
    QPushButton* btnSavedGameInfo = nullptr;
    QLineEdit* txtPlayDemo = nullptr;
    QPushButton* btnSelectDemo = nullptr;
    QLineEdit* txtRecordDemo = nullptr;

    // --- "Additional Commands" ---
    QLineEdit* txtAdditionalArgs = nullptr;
    QPlainTextEdit* txtAddCfg = nullptr;

    // --- "Config Files" ---
    QListWidget* lstCfgFiles = nullptr;
    QPushButton* btnAddCfg = nullptr;
    QPushButton* btnNewCfg = nullptr;
    QPushButton* btnEditCfg = nullptr;
    QPushButton* btnCopyCfg = nullptr;
    QPushButton* btnRemoveCfg = nullptr;

    // --- "Multiplayer Options" ---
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

    // --- "GLQuake Options" ---
    QCheckBox* chkGLVideo = nullptr;
    QLineEdit* txtGLWidth = nullptr;
    QLineEdit* txtGLHeight = nullptr;
    QLineEdit* txtGLbpp = nullptr;
    QPushButton* btnResolution = nullptr;
    QPushButton* btnColorDepth = nullptr;
    QMenu* muVideoResolutions = nullptr;
    std::array<QAction*, 7> muResolution{};
    QMenu* muColorDepth = nullptr;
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

    // --- fixed names: handlers ---
    void chkMlook_Click();
    void chkGLWindowed_Click();
    void chkGLpolyblend_Click();
    void chkGLflashblend_Click();
    void chkGLnovis_Click();
    void chkGLshadows_Click();
    void chkOptions_Click(int Index);
    void chkOpsX_Click(int Index);
    void chkPlusOp_Click(int Index);
    void chkGLPlayerMip_Click();
    void chkGLwater_Click();
    void chkGLmirror_Click();
    void chkGLVideo_Click();
    void chkMaxPlayers_Click();
    void chkServerName_Click();
    void chkPlayerName_Click();
    void chkPickColors_Click();
    void txtOps_Change(int Index);
    void txtMaxPlayers_Change();
    void txtPlusOp_Change(int Index);
    void txtGLWidth_Change();
    void txtGLHeight_Change();
    void txtGLbpp_Change();
    void txtGLPlayerMip_Change();
    void txtGLwater_Change();
    void txtGLmirror_Change();
    void txtServerName_Change();
    void txtPlayerName_Change();
    void txtAdditionalArgs_Change();
    void txtAddCfg_Change();
    void txtSavedGame_Change();
    void txtPlayDemo_Change();
    void txtRecordDemo_Change();
    void btnMenu_Click(int Index);
    void muMemOps_Click(int Index);
    void muServerOps_Click(int Index);
    void btnResolution_Click();
    void btnColorDepth_Click();
    void muResolution_Click(int Index);
    void muBPP_Click(int Index);
    /** The file option buttons: which of the saved game and demo boxes are enabled. */
    void opFiles_Click(int Index);
    void cboMissionPack_Click(int Index);
    void lblShirtColor_Click();
    void lblPantsColor_Click();

    // --- fixed names: config files, saved games and demos (FilePanel.cpp) ---
    /** Hands a file to the file options: option `Index`, its box filled from `FileName` (cut at its first "."). */
    void UpdateFileOptions(int Index, const QString& FileName);
    /** Selects option `Index` as its click does, leaving the boxes' texts alone. */
    void UpdateFileOptions(int Index);
    /** Removes entry `Index` of lstCfgFiles (-1: only focuses the list) and stores ConfigFiles. */
    void RemoveCfg(int Index);
    void btnAddCfg_Click();
    void btnRemoveCfg_Click();
    void btnCopyCfg_Click();
    void btnEditCfg_Click();
    void btnNewCfg_Click();
    void btnSelectSavedGame_Click();
    void btnSavedGameInfo_Click();
    void btnSelectDemo_Click();

signals:
    /**
     * The Patch Explorer is to open on `file` of `patch` ("id1" for the base game); with
     * `mustExist` false the file is the reserved name of a new, untitled text. Emitted
     * while ModalWindowOpen is set; the receiver shows the explorer modally.
     */
    void patchExplorerRequested(const QString& patch, const QString& file, bool mustExist);

public:

    // --- our own ---
    /** Copies the state of these controls (and of cboMissionPack) into `s`. */
    void fillSnapshot(core::launch::OptionSnapshot& s) const;
    /** txtAddCfg's text with CR LF line breaks. */
    QString addCfgText() const;
    /** Shows `crlfText` in txtAddCfg without running its change handler. */
    void setAddCfgText(const QString& crlfText);
    /** Shows colour `number` (a ShirtColor or PantsColor text) in a swatch and its number label. */
    static void showColor(ColorSwatch* swatch, QLabel* numberLabel, const QString& number);

private:
    void buildGeneral(QGroupBox* frame);
    void buildDeathmatch(QGroupBox* frame);
    void buildNetwork(QGroupBox* frame);
    void buildFiles(QGroupBox* frame);
    void buildAdditional(QGroupBox* frame);
    void buildConfigFiles(QGroupBox* frame);
    void buildMultiplayer(QGroupBox* frame);
    void buildGL(QGroupBox* frame);
    void connectHandlers();
    void setHints();

    /** Enables the network boxes from the "Disable ..." switches as they stand. */
    void applyNetworkRules();
    /** Whether a port's protocol (1 TCP/IP, 2 IPX) is left on by the "Disable ..." switches. */
    bool portAllowed(int Index) const;
    void pickColor(bool shirt);

    core::settings::QuakeSet* current() const;
    void rebuild();

    // Config files, saved games and demos (FilePanel.cpp).
    void connectFileHandlers();
    /** The file directory of the current QuakeSet and its patch name ("id1" when none is selected). */
    std::string fileDirectory() const;
    QString fileDirectoryPatch() const;
    void storeConfigFiles();
    void requestPatchExplorer(const QString& file, bool mustExist);

    fMain& m_main;
};
