#pragma once

#include "core/launch/OptionRules.h"
#include "core/launch/OptionSnapshot.h"
#include "gui/launch/QuakeSetFiles.h"

#include <QObject>
#include <QString>
#include <array>

class AdditionalPanel;
class ConfigFilesPanel;
class DeathmatchPanel;
class FilesPanel;
class GLQuakePanel;
class GeneralPanel;
class MultiplayerPanel;
class NetworkPanel;
class OptionPanel;
class QGroupBox;

/**
 * The eight option panels of the main window, built into its frmOptions frames (0 General
 * ... 7 GLQuake Options). Loads, stores and enables them together and passes on what each
 * reports.
 */
class OptionPanels : public QObject {
    Q_OBJECT

public:
    OptionPanels(const std::array<QGroupBox*, 8>& frames, QObject* parent);

    GeneralPanel* general = nullptr;
    DeathmatchPanel* deathmatch = nullptr;
    NetworkPanel* network = nullptr;
    FilesPanel* files = nullptr;
    AdditionalPanel* additional = nullptr;
    ConfigFilesPanel* configFiles = nullptr;
    MultiplayerPanel* multiplayer = nullptr;
    GLQuakePanel* glQuake = nullptr;

    /** The panels by frame index. */
    const std::array<OptionPanel*, 8>& panels() const { return m_panels; }

    void load(const core::launch::OptionSnapshot& s);
    void store(core::launch::OptionSnapshot& s) const;
    void applyEnabling(const core::launch::OptionEnabling& e);
    /** Where the file panels find the current QuakeSet's files. */
    void setFileSource(const ui::QuakeSetFilesSource& source);

signals:
    /** A panel's handler ran for the control of this object name. */
    void changed(const QString& control);
    /** A file panel asks for the Patch Explorer (see FilesPanel and ConfigFilesPanel). */
    void patchExplorerRequested(const QString& patch, const QString& file, bool mustExist);

private:
    std::array<OptionPanel*, 8> m_panels{};
};
