/*
 * Builds the eight option panels into the main window's frames and treats them as one: load, store
 * and applyEnabling are passed to every panel in frame order. Each panel's changed signal is
 * forwarded as this object's changed. The Patch Explorer requests of the two file panels are
 * forwarded as well, and both panels share the file source.
 */
#include "gui/launch/OptionPanels.h"

#include "gui/launch/AdditionalPanel.h"
#include "gui/launch/ConfigFilesPanel.h"
#include "gui/launch/DeathmatchPanel.h"
#include "gui/launch/FilesPanel.h"
#include "gui/launch/GLQuakePanel.h"
#include "gui/launch/GeneralPanel.h"
#include "gui/launch/MultiplayerPanel.h"
#include "gui/launch/NetworkPanel.h"

// Frame index fixes the panel, for example frames[2] becomes the Network panel.
OptionPanels::OptionPanels(const std::array<QGroupBox*, 8>& frames, QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("OptionPanels"));
    general = new GeneralPanel(frames[0]);
    deathmatch = new DeathmatchPanel(frames[1]);
    network = new NetworkPanel(frames[2]);
    files = new FilesPanel(frames[3]);
    additional = new AdditionalPanel(frames[4]);
    configFiles = new ConfigFilesPanel(frames[5]);
    multiplayer = new MultiplayerPanel(frames[6]);
    glQuake = new GLQuakePanel(frames[7]);
    // panels() returns this array, so its order has to match the frame indices.
    m_panels = {general, deathmatch, network, files, additional, configFiles, multiplayer, glQuake};
    for (OptionPanel* p : m_panels) connect(p, &OptionPanel::changed, this, &OptionPanels::changed);
    // Only these two panels request the Patch Explorer.
    connect(files, &FilesPanel::patchExplorerRequested, this, &OptionPanels::patchExplorerRequested);
    connect(configFiles, &ConfigFilesPanel::patchExplorerRequested, this, &OptionPanels::patchExplorerRequested);
}

void OptionPanels::load(const core::launch::OptionSnapshot& s) {
    // Each panel blocks its own signals while it shows `s`, so loading reports no changes.
    for (OptionPanel* p : m_panels) p->load(s);
}

void OptionPanels::store(core::launch::OptionSnapshot& s) const {
    for (const OptionPanel* p : m_panels) p->store(s);
}

void OptionPanels::applyEnabling(const core::launch::OptionEnabling& e) {
    for (OptionPanel* p : m_panels) p->applyEnabling(e);
}

void OptionPanels::setFileSource(const ui::QuakeSetFilesSource& source) {
    files->setFileSource(source);
    configFiles->setFileSource(source);
}
