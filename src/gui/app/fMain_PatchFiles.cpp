// Removing a patch ("Nuke It!") and the Patch Explorer's hand-over of files to the options.
#include "gui/app/fMain.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"
#include "core/gamedata/PatchRemoval.h"
#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/FileNames.h"
#include "gui/gamedata/PatchRemoval.h"
#include "gui/head/HeadMsg.h"
#include "gui/launch/ConfigFilesPanel.h"
#include "gui/launch/FilesPanel.h"
#include "gui/launch/OptionPanels.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The animation passed with every head message in this file.
const QString HeadScript = QStringLiteral("08 gfahihaf");


} // namespace

void fMain::connectPatchRemoval() {
    connect(btnNukePatch, &QPushButton::clicked, this, &fMain::btnNukePatch_Click);
}

void fMain::btnNukePatch_Click() {
    core::settings::QuakeSet* r = currentRecord();
    if (r == nullptr) return;
    // Both the model's current patch and the record's SelectedPatch are checked below, and either
    // one can cause a refusal.
    const std::string patch = m_model.currentPatch();
    const QString shownPatch = ui::ShowFileName(patch);
    // An empty selection, or "id1" in any ASCII case ("ID1" too), is refused.
    if (r->SelectedPatch.empty() || core::EqualsIgnoreAsciiCase(patch, "id1") ||
        core::EqualsIgnoreAsciiCase(r->SelectedPatch, "id1")) {
        ui::HeadMsg(QString::fromLatin1(core::gamedata::BaseGameRefusal), 4, HeadScript);
        return;
    }
    // Only a directory directly inside the game directory can go: a name from a hand-edited
    // settings file ("..", "a/b") never reaches the deletion.
    if (!core::gamedata::IsRemovablePatchName(r->SelectedPatch) || !core::gamedata::IsRemovablePatchName(patch)) {
        ui::HeadMsg(QStringLiteral("\"%1\" is not a patch directory inside your Quake directory, so I won't delete it.")
                        .arg(shownPatch),
                    4, HeadScript);
        return;
    }
    // The style picks the question text. Any style other than NukePermanently asks
    // DeleteDirectory, through its second argument, for the non-permanent route.
    const std::int16_t style = ui::App::instance().settings.NukeStyle;
    const QString question = QString::fromStdString(core::gamedata::NukeQuestion(patch, style));
    // Any answer other than Yes leaves everything as it was.
    if (ui::HeadMsg(question, 2, HeadScript) != ui::HeadResult::Yes) return;

    ui::DirectoryDeletion deletion;
    {
        ui::BusyCursor busy;
        const QString path = ui::QtPath(core::joinPath(m_model.currentQuakeDir(), patch));
        deletion = ui::DeleteDirectory(path, style != core::gamedata::NukePermanently);

        // The model is told and the window redrawn whatever the outcome of the deletion. A failure
        // is reported only after the busy cursor's scope has ended.
        m_model.patchRemoved();
        showModel();
    }
    if (!deletion.removed) {
        ui::HeadMsg(QStringLiteral("The patch \"%1\" could not be deleted.").arg(shownPatch) +
                        QLatin1Char('\r') + deletion.failure,
                    4, HeadScript);
    }
}

void fMain::UpdateFileOptions(int Index, const QString& FileName) {
    // Until buildOptionPanels has run, m_panels is null and these forwarders do nothing.
    if (m_panels != nullptr) m_panels->files->UpdateFileOptions(Index, FileName);
}

void fMain::RemoveCfg(int Index) {
    if (m_panels != nullptr) m_panels->configFiles->RemoveCfg(Index);
}
