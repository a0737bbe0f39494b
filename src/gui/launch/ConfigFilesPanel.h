#pragma once

#include "gui/launch/OptionPanel.h"
#include "gui/launch/QuakeSetFiles.h"

class QListWidget;
class QPushButton;

/** "Config Files": the config files to execute, picked from the QuakeSet's file directory. */
class ConfigFilesPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit ConfigFilesPanel(QGroupBox* frame);

    /** Where the config files of the current QuakeSet lie. */
    void setFileSource(ui::QuakeSetFilesSource source) { m_files = std::move(source); }

    // --- fixed names ---
    QListWidget* lstCfgFiles = nullptr;
    QPushButton* btnAddCfg = nullptr;
    QPushButton* btnNewCfg = nullptr;
    QPushButton* btnEditCfg = nullptr;
    QPushButton* btnCopyCfg = nullptr;
    QPushButton* btnRemoveCfg = nullptr;

    void btnAddCfg_Click();
    void btnRemoveCfg_Click();
    void btnCopyCfg_Click();
    void btnEditCfg_Click();
    void btnNewCfg_Click();
    /** Removes entry `Index` of lstCfgFiles (-1: only focuses the list). */
    void RemoveCfg(int Index);
    /** Adds `name` at the end of lstCfgFiles (the Patch Explorer's "add to config files"). */
    void AddCfg(const QString& name);

    void store(core::launch::OptionSnapshot& s) const override;
    void applyEnabling(const core::launch::OptionEnabling& e) override;

signals:
    /**
     * The Patch Explorer is to open on `file` of `patch` ("id1" for the base game); with
     * `mustExist` false the file is the reserved name of a new, untitled text. Emitted
     * while ModalWindowOpen is set; the receiver shows the explorer modally.
     */
    void patchExplorerRequested(const QString& patch, const QString& file, bool mustExist);

protected:
    void showState(const core::launch::OptionSnapshot& s) override;

private:
    std::optional<ui::QuakeSetFiles> files() const { return m_files ? m_files() : std::nullopt; }
    void requestPatchExplorer(const ui::QuakeSetFiles& f, const QString& file, bool mustExist);

    ui::QuakeSetFilesSource m_files;
};
