#pragma once

#include "gui/launch/OptionPanel.h"
#include "gui/launch/QuakeSetFiles.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

/** "Saved Games and Demos": the file option and the saved game and demo boxes. */
class FilesPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit FilesPanel(QGroupBox* frame);

    /** Where the saved games and demos of the current QuakeSet lie. */
    void setFileSource(ui::QuakeSetFilesSource source) { m_files = std::move(source); }

    // --- fixed names ---
    std::array<QRadioButton*, 4> opFiles{};
    QLineEdit* txtSavedGame = nullptr;
    QPushButton* btnSelectSavedGame = nullptr;
    QPushButton* btnSavedGameInfo = nullptr;
    QLineEdit* txtPlayDemo = nullptr;
    QPushButton* btnSelectDemo = nullptr;
    QLineEdit* txtRecordDemo = nullptr;

    /** Chooses option `Index` (0 none, 1 saved game, 2 play demo, 3 record demo). */
    void opFiles_Click(int Index);
    void txtSavedGame_Change();
    void txtPlayDemo_Change();
    void txtRecordDemo_Change();
    void btnSelectSavedGame_Click();
    void btnSavedGameInfo_Click();
    void btnSelectDemo_Click();
    /** Hands a file to the file options: option `Index`, its box filled from `FileName` (cut at its first "."). */
    void UpdateFileOptions(int Index, const QString& FileName);
    /** Selects option `Index` as its click does, leaving the boxes' texts alone. */
    void UpdateFileOptions(int Index);

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

signals:
    /**
     * The Patch Explorer is to open on `file` of `patch` ("id1" for the base game). Emitted
     * while ModalWindowOpen is set; the receiver shows the explorer modally.
     */
    void patchExplorerRequested(const QString& patch, const QString& file, bool mustExist);

protected:
    void showState(const core::launch::OptionSnapshot& s) override;

private:
    std::optional<ui::QuakeSetFiles> files() const { return m_files ? m_files() : std::nullopt; }

    ui::QuakeSetFilesSource m_files;
};
