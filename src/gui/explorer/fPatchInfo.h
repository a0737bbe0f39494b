#pragma once

#include "core/gamedata/PakFile.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ui {
class SoundPlayer;
}

/** What the main window hands the explorer when it opens it. */
struct ExplorerRequest {
    /** The current QuakeSet's game directory. */
    QString quakeDir;
    /** The patch directory's name in the game directory ("id1" for the base game). */
    QString patch;
    /** The file to select; "zippyfloo" opens on a new text. */
    QString file;
    /** The QuakeSet's config files, its saved game and its demo to play, as the main window shows them. */
    QStringList configFiles;
    QString savedGame;
    QString playDemo;
};

/**
 * The Patch Explorer: the files of one patch directory, what each is, text editing,
 * archive browsing and extraction, sounds, and handing files to the current QuakeSet.
 * It changes nothing in the main window itself: it reports by signal.
 */
class fPatchInfo : public QDialog {
    Q_OBJECT

public:
    explicit fPatchInfo(const ExplorerRequest& request, QWidget* parent = nullptr);
    ~fPatchInfo() override;

    // --- fixed names: controls ---
    QComboBox* cboFile = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnSaveAs = nullptr;
    QToolButton* btnExtractFile = nullptr;
    QToolButton* btnPlaySound = nullptr;
    QToolButton* btnUse = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnExplore = nullptr;
    QPushButton* btnClose = nullptr;
    QListWidget* lstPak = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QLabel* lblFileInfo = nullptr;
    QLabel* lblNoLuck = nullptr;

    // --- fixed names: state ---
    QString ExplorerPatch;
    /** The file to select, as bytes. */
    std::string ExplorerFile;
    /** Full path of the patch directory, as bytes. */
    std::string PatchPath;
    /** Name of the selected file as bytes, or "untitled". */
    std::string CurrentFile;
    QString FileType;
    std::int16_t ViewMode = -1;
    bool FileModified = false;
    bool IsNewFile = false;
    bool Switching = false;
    QString StatusText;
    core::gamedata::PakDirectory PakDir;

    // --- fixed names: procedures ---
    void UpdatePatchExplorer();
    void SetViewMode(std::int16_t mode);
    void UpdateStatusBar();
    void FillFileList();
    /** The summary of a saved game; failures are reported and give the empty text. */
    QString SavedGameInfo(const std::string& path);

    void Form_Load();
    void cboFile_Click();
    void lstPak_Click();
    void lstPak_DblClick();
    void btnNew_Click();
    /** Returns false when nothing was written because the user cancelled or writing failed. */
    bool btnSave_Click();
    bool btnSaveAs_Click();
    void btnExtractFile_Click();
    void btnPlaySound_Click();
    void btnUse_Click();
    void btnDelete_Click();
    void btnExplore_Click();
    void btnClose_Click();
    void txtInfo_Change();

    /** The config files, saved game and demo as this window last reported them. */
    const ExplorerRequest& request() const { return m_request; }

signals:
    /** Use on a text: `name` is to be added to the QuakeSet's config files. */
    void configFileAdded(const QString& name);
    /** Delete of a text: the config file at `index` of the QuakeSet's list is to be removed. */
    void configFileRemoved(int index);
    /** Use on a saved game (1) or demo (2): the file option and its box are to take `name`. */
    void fileOptionChosen(int index, const QString& name);
    /** Delete of the QuakeSet's saved game: its box is to be emptied. */
    void savedGameCleared();
    /** Delete of the QuakeSet's demo to play: its box is to be emptied. */
    void playDemoCleared();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Resize();
    void Form_Unload();
    void showArchive(core::gamedata::PakDirectory dir);
    void selectCurrentFile();
    void selectIndexQuietly(int index);
    std::string currentPath() const;
    std::string selectedName() const;
    int findFile(const std::string& name) const;
    bool writeEditorText(const std::string& path);
    const core::gamedata::PakEntry* selectedEntry() const;
    /** Asks "Save changes to ...?": true to go on (saved or not), false on Cancel or a failed save. */
    bool askToSave();

    ExplorerRequest m_request;
    ui::SoundPlayer* m_sound = nullptr;
    /** Full path of the file in the editor when it was saved outside the patch directory. */
    std::string m_outsidePath;
    std::string m_lineEnd = "\r\n";
    bool m_textLatin1 = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};
