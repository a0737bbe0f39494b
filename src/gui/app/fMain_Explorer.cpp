// The main window's side of the Patch Explorer: opening it, and taking what it hands back.
#include "gui/app/fMain.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"
#include "core/explorer/FileClassification.h"
#include "gui/app/App.h"
#include "gui/app/ReportError.h"
#include "gui/explorer/fPatchInfo.h"
#include "gui/head/HeadMsg.h"
#include "gui/launch/ConfigFilesPanel.h"
#include "gui/launch/FilesPanel.h"
#include "gui/launch/OptionPanels.h"
#include "gui/app/FileNames.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

namespace {

// Gathers the item texts in row order; an empty list gives an empty QStringList.
QStringList listTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

} // namespace

void fMain::LaunchPatchExplorer(const QString& patch, const QString& file, bool mustExist) {
    ui::Guarded(QStringLiteral("<Launching Patch Explorer>"), [&] {
        const core::settings::QuakeSet* r = currentRecord();
        // With no current record (an empty QuakeSet table), the window's own CurrentQuakeDir
        // stands in as the game directory.
        const QString quakeDir = r != nullptr ? QString::fromStdString(r->QuakeDir) : CurrentQuakeDir;
        const std::string gameDir = ui::PathBytes(quakeDir);
        std::string patchName = ui::PathBytes(patch);
        // "id1" may stand for "ID1" on disk.
        if (!std::filesystem::is_directory(core::joinPath(gameDir, patchName))) {
            // The subdirectories are scanned only when the exact name is not a directory. When
            // several differ only in case, the last one listed wins. When none matches, the name
            // stays as given and CheckExplorerRequest judges that path.
            for (const std::string& sub : core::listSubdirectories(gameDir)) {
                if (core::EqualsIgnoreAsciiCase(sub, patchName)) patchName = sub;
            }
        }
        const std::string dir = core::joinPath(gameDir, patchName);
        const auto refusal =
            core::explorer::CheckExplorerRequest(dir, ui::PathBytes(file), mustExist);
        const QString script = QString::fromLatin1(core::explorer::RefusalScript);
        // Either refusal shows its message and returns before any panel is read, so the explorer
        // opens only when neither applies.
        if (refusal == core::explorer::ExplorerRefusal::MissingFile) {
            ui::HeadMsg(QString::fromLatin1(core::explorer::MissingFileRefusal), 4, script);
            return;
        }
        if (refusal == core::explorer::ExplorerRefusal::EmptyDirectory) {
            ui::HeadMsg(QString::fromLatin1(core::explorer::EmptyDirectoryRefusal), 4, script);
            return;
        }
        ConfigFilesPanel* configFiles = m_panels->configFiles;
        FilesPanel* files = m_panels->files;
        // The explorer starts from the option panels' current config list, saved game and demo
        // texts, not from the QuakeSet record.
        ExplorerRequest request{quakeDir, ui::QtPath(patchName), file,
                                listTexts(configFiles->lstCfgFiles), files->txtSavedGame->text(),
                                files->txtPlayDemo->text()};

        // The modal scope covers the whole exec() call. The explorer is a stack object, so these
        // connections end with it when exec() returns.
        ui::ModalScope modal;
        fPatchInfo explorer(request, this);
        // Added config files go straight to the panel. Removals and file choices pass through
        // RemoveCfg and UpdateFileOptions, and the two clears empty the line edits directly.
        connect(&explorer, &fPatchInfo::configFileAdded, configFiles, &ConfigFilesPanel::AddCfg);
        connect(&explorer, &fPatchInfo::configFileRemoved, this, [this](int index) { RemoveCfg(index); });
        connect(&explorer, &fPatchInfo::fileOptionChosen, this,
                [this](int index, const QString& name) { UpdateFileOptions(index, name); });
        connect(&explorer, &fPatchInfo::savedGameCleared, files->txtSavedGame, &QLineEdit::clear);
        connect(&explorer, &fPatchInfo::playDemoCleared, files->txtPlayDemo, &QLineEdit::clear);
        explorer.exec();
    });
}
