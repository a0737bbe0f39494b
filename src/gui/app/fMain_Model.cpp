// Showing the launcher model: after each action the window redraws what the model changed.
#include "gui/app/fMain.h"

#include "gui/app/FileNames.h"
#include "gui/gamedata/LocationDetection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

using Model = core::app::LauncherModel;

// Signals are blocked so that selecting a row does not re-enter the list's own handlers. A row
// outside 0..count-1, such as -1 when no QuakeSet or patch is current, clears both the current row
// and the selection.
void showRow(QListWidget* list, int row) {
    const QSignalBlocker block(list);
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row);
    } else {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

} // namespace

void fMain::showModel() {
    // The changes are bit flags, taken once per call. Each block below redraws only for its own
    // flags. For example, a Selection change alone reselects the row and refills the name, caption
    // and options, but leaves the list's items as they were.
    const unsigned changes = m_model.takeChanges();
    // Filling the controls must not feed their change handlers back into the model.
    SuspendUpdates = true;

    // These fields follow the model on every call, whether or not anything changed.
    CurrentQuakeSet = static_cast<std::int16_t>(m_model.currentIndex());
    CurrentQuakeDir = ui::ShowFileName(m_model.currentQuakeDir());
    CurrentPatch = ui::ShowFileName(m_model.currentPatch());

    if ((changes & Model::QuakeSetList) != 0) {
        {
            const QSignalBlocker block(lstQuakeSets);
            lstQuakeSets->clear();
            for (const std::string& name : m_model.names()) lstQuakeSets->addItem(QString::fromStdString(name));
        }
        // This has to follow the refill, because it copies its texts from lstQuakeSets.
        UpdatePopupMenu();
    }
    // Clearing the list drops its current row, so a refill of the list also reselects the row.
    if ((changes & (Model::QuakeSetList | Model::Selection)) != 0) showRow(lstQuakeSets, m_model.currentIndex());
    if ((changes & Model::Selection) != 0 && m_model.current() != nullptr) {
        txtSetName->setText(QString::fromStdString(m_model.current()->Name));
        setWindowTitle(QString::fromStdString(m_model.caption()));
    }
    if ((changes & Model::Locations) != 0) ui::ShowLocations(cboQuakeLoc, m_model.locations());
    if ((changes & (Model::Location | Model::Locations)) != 0) showQuakeLocation(m_model.locationText());
    if ((changes & Model::Patches) != 0) {
        const QSignalBlocker block(lstPatches);
        lstPatches->clear();
        for (const std::string& name : m_model.patches()) lstPatches->addItem(ui::FileNameItem(name));
    }
    if ((changes & (Model::Patches | Model::PatchSelection)) != 0) showRow(lstPatches, m_model.patchIndex());
    if ((changes & Model::Maps) != 0) showMapMenuEntries();
    if ((changes & (Model::Selection | Model::Options)) != 0) showOptions();

    // The flag is taken from the model rather than reset to false, so a suspended model keeps
    // BuildCommandLine from running, since that method returns early on this flag.
    SuspendUpdates = m_model.suspended();
    if (changes != 0) BuildCommandLine();
}
