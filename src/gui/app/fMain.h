#pragma once

#include "core/app/LauncherModel.h"
#include "core/gamedata/MapCatalogue.h"
#include "core/settings/QuakeSet.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
namespace ui {
class SystemTray;
}

/** The main window: the QuakeSet list, the catalogues, the option frames and the preview. */
class fMain : public QWidget {
    Q_OBJECT

    // The launcher's state and rules; declared first, as the fixed-name state below refers into it.
    core::app::LauncherModel m_model;

public:
    explicit fMain(QWidget* parent = nullptr);
    ~fMain() override;

    /** The window load sequence; Main calls it once before showing the window. */
    void Form_Load();
    /** Shows the window as the load decided (normal, minimised or hidden to the tray). */
    void ShowAfterLoad();

    // --- fixed names: controls ---
    QGroupBox* frameLocation = nullptr;
    QComboBox* cboQuakeLoc = nullptr;
    QPushButton* btnQuakeBrowse = nullptr;
    QGroupBox* frameSets = nullptr;
    QListWidget* lstQuakeSets = nullptr;
    QLineEdit* txtSetName = nullptr;
    QPushButton* btnNewQuakeSet = nullptr;
    QPushButton* btnAddQuakeSet = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* btnRemoveQuakeSet = nullptr;
    QGroupBox* frameMaps = nullptr;
    QLineEdit* txtMap = nullptr;
    QToolButton* btnMaps = nullptr;
    QGroupBox* framePatches = nullptr;
    QListWidget* lstPatches = nullptr;
    QPushButton* btnNukePatch = nullptr;
    QPushButton* btnExplore = nullptr;
    QPushButton* btnExplorePatch = nullptr;
    QGroupBox* frameCommandLine = nullptr;
    QPlainTextEdit* lblCommandLine = nullptr;
    std::array<QGroupBox*, 8> frmOptions{};
    QPushButton* btnFrameChange = nullptr;
    QPushButton* btnRunQuake = nullptr;
    QPushButton* btnSettings = nullptr;
    QPushButton* btnAbout = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnSuperRefresh = nullptr;
    QFrame* frameInvisible = nullptr;
    QComboBox* cboMissionPack = nullptr;

    // --- fixed names: menus ---
    QMenu* muOptionFrames = nullptr;
    std::array<QAction*, 8> muFrame{};
    QMenu* muTray = nullptr;
    std::vector<QAction*> muSetsArray;
    QAction* muSep1 = nullptr;
    QAction* muShow = nullptr;
    QAction* muExit = nullptr;
    QMenu* muSettings = nullptr;
    QAction* muSysTray = nullptr;
    QAction* muMinOnStartup = nullptr;
    QAction* muCLPShow = nullptr;
    QAction* muHelpOn = nullptr;
    QMenu* muStartupDaddy = nullptr;
    std::array<QAction*, 3> muStartupAction{};

    // --- fixed names: state, as the model holds it (the texts shown readably) ---
    std::vector<core::settings::QuakeSet>& QuakeSetTable;
    std::int16_t CurrentQuakeSet = -1;
    bool SuspendUpdates = false;
    QString CurrentQuakeDir;
    QString CurrentPatch;
    QString QuakeCommandLine;
    QString TempConfigText;

    /** The launcher model the window shows. */
    core::app::LauncherModel& model() { return m_model; }
    /** Shows what changed in the model since the last call, then the preview. */
    void showModel();

    // --- fixed names: procedures ---
    void LoadINIData();
    void SaveSettings();
    void SetPreviewVisible(bool visible);
    void BuildCommandLine();

    // --- game location, patches and maps (fMain_GameData.cpp) ---
    /** Applies the location box: history, QuakeDir/QuakeApp, then re-catalogues. */
    void ApplyQuakeLocation();
    void RefreshPatches();
    void LoadMainMaps();
    void RefreshMaps();
    void btnQuakeBrowse_Click();
    void lstPatches_Click();
    void btnExplore_Click();
    void btnExplorePatch_Click();
    void btnSuperRefresh_Click();
    void btnMaps_Click();
    void muNMA_Click(int Index);
    void muDemosOkay_Click();
    void muStopDemos_Click();
    void muNoMaps_Click();
    void txtMap_Change();
    /** QuakeCommandLine and TempConfigText as bytes: names from the disk need not be UTF-8. */
    const std::string& quakeCommandLineBytes() const { return m_quakeCommandLineBytes; }
    const std::string& tempConfigTextBytes() const { return m_tempConfigTextBytes; }
    /** Removes the selected patch's directory after the user's confirmation (fMain_PatchFiles.cpp). */
    void btnNukePatch_Click();
    /** The Patch Explorer's hand-over of a file to the file options, and its removal of a config file. */
    void UpdateFileOptions(int Index, const QString& FileName = QString());
    void RemoveCfg(int Index);
    /** The three map lists and the state of their "Maps" menu entries. */
    const core::gamedata::MapCatalogue& mapCatalogue() const { return m_model.maps(); }

    QMenu* muMapMenu = nullptr;
    QMenu* muNoMap = nullptr;
    QAction* muDemosOkay = nullptr;
    QAction* muStopDemos = nullptr;
    QAction* muSepMaps = nullptr;
    std::array<QAction*, 3> muNMA{};
    QAction* muNoMaps = nullptr;

    // --- Patch Explorer (fMain_Explorer.cpp) ---
    /**
     * Opens the Patch Explorer on `patch` of the current QuakeSet's game directory with
     * `file` selected, unless the file must exist and does not, or the directory holds no
     * file (the Head message box says so). Returns when the explorer is closed.
     */
    void LaunchPatchExplorer(const QString& patch, const QString& file, bool mustExist);

    // --- QuakeSet management and option panels (fMain_QuakeSets.cpp, gui/launch/) ---
    /** Action 0 copy, 1 delete, 2 rename, 3 new: the one routine behind all list changes. */
    void QuakeSetChange(std::int16_t Action);
    /** Deletes one QuakeSet (never the last one) and selects its successor. */
    void RemoveQuakeSet(std::int16_t Index);
    /** Mirrors the QuakeSet list into the muSetsArray entries of the tray menu. */
    void UpdatePopupMenu();
    void btnNewQuakeSet_Click();
    void btnAddQuakeSet_Click();
    void btnRename_Click();
    void btnRemoveQuakeSet_Click();

    // --- launching the game (fMain_Launch.cpp) ---
    /** Saves, writes the temporary config file, starts the game and applies RunAction. */
    void btnRunQuake_Click();
    void lstQuakeSets_DblClick();

private:
    void buildLaunchControls();
    void buildOptionPanels();
    void connectQuakeSetControls();
    class OptionPanels* m_panels = nullptr;

public slots:
    void btnExit_Click();
    void muExit_Click();
    void btnAbout_Click();
    void btnFrameChange_Click();
    void muFrame_Click(int Index);
    void lstQuakeSets_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGameDataControls();
    void connectPatchRemoval();
    bool eventFilterGameData(QObject* watched, QEvent* event);
    /** True when `w` is the location box, its line edit or its drop-down list. */
    bool locationBoxHasFocus(const QWidget* w) const;
    /** The bytes of the location the box shows as `text`. */
    std::string locationBytes(const QString& text) const;
    /** Puts a location's bytes into the box, shown readably. */
    void showQuakeLocation(const std::string& location);
    std::string m_locationBytes;
    bool m_locationPicked = false;
    bool m_pickApplied = false;
    std::string m_quakeCommandLineBytes;
    std::string m_tempConfigTextBytes;
    void showMapMenuEntries();
    /** Puts the option state of the model into the option controls. */
    void showOptions();
    /** Shows a notice of the model in the head message box, moving the focus as it says. */
    void showNotice(const core::app::Notice& notice);
    // Focus changes still arrive while the window's children are destroyed.
    QMetaObject::Connection m_focusWatch;

    void buildControls();
    void buildMenus();
    void setHints();
    void Form_Unload();
    /** The current QuakeSet record, or null while the table is empty. */
    core::settings::QuakeSet* currentRecord() { return m_model.current(); }

    QStackedWidget* m_optionStack = nullptr;
    int m_fullHeight = 0;
    int m_previewHeight = 0;
    bool m_startMinimized = false;
    bool m_unloaded = false;

    // --- settings dialog, quick settings and notification-area icon (fMain_Settings.cpp) ---
public:
    /** The notification-area icon and the picture loaded for it. */
    ui::SystemTray* trayIcon = nullptr;
    /** The built-in icon picture. */
    QIcon defaultTrayIcon;
    /** Loads trayIcon's picture from TrayIconPath; a missing or invalid file means the built-in one. */
    void SetTrayPicture();
    void btnSettings_Click();
    /** The right mouse button on btnSettings: the quick-settings menu at the mouse. */
    void btnSettings_RightClick();
    void muSysTray_Click();
    void muMinOnStartup_Click();
    void muCLPShow_Click();
    void muHelpOn_Click();
    void muStartupAction_Click(int Index);
    /** Selects QuakeSet `Index` and launches it. */
    void muSetsArray_Click(int Index);
    void muShow_Click();
    /** The icon's right button: muTray at the mouse, unless a modal window is open. */
    void trayIcon_ContextRequest();
    /** The icon's double click: muShow_Click, unless a modal window is open. */
    void trayIcon_DblClick();

signals:
    /** An application setting was changed by the settings dialog or the quick-settings menu. */
    void settingsChanged();
    /** btnRunQuake_Click is about to launch the current QuakeSet. */
    void runRequested();

private:
    void buildSettingsAndTray();
};
