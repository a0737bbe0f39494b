// The main window's side of the Patch Explorer: opening it, and taking what it hands back.
#include "gui/app/fMain.h"

#include "core/app/DirectoryListing.h"
#include "core/app/Utilities.h"
#include "core/explorer/FileClassification.h"
#include "gui/app/App.h"
#include "gui/app/ReportError.h"
#include "gui/explorer/fPatchInfo.h"
#include "gui/head/HeadMsg.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

namespace {

QStringList listTexts(const QListWidget* list) {
    QStringList out;
    if (list == nullptr) return out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

} // namespace

void fMain::LaunchPatchExplorer(const QString& patch, const QString& file, bool mustExist) {
    ui::Guarded(QStringLiteral("<Launching Patch Explorer>"), [&] {
        const core::settings::QuakeSet* r = currentRecord();
        const QString quakeDir = r != nullptr ? QString::fromStdString(r->QuakeDir) : CurrentQuakeDir;
        const std::string gameDir = QFile::encodeName(quakeDir).toStdString();
        std::string patchName = QFile::encodeName(patch).toStdString();
        // "id1" may stand for "ID1" on disk.
        if (!std::filesystem::is_directory(core::joinPath(gameDir, patchName))) {
            for (const std::string& sub : core::listSubdirectories(gameDir)) {
                if (core::EqualsIgnoreAsciiCase(sub, patchName)) patchName = sub;
            }
        }
        const std::string dir = core::joinPath(gameDir, patchName);
        const auto refusal =
            core::explorer::CheckExplorerRequest(dir, QFile::encodeName(file).toStdString(), mustExist);
        const QString script = QString::fromLatin1(core::explorer::RefusalScript);
        if (refusal == core::explorer::ExplorerRefusal::MissingFile) {
            ui::HeadMsg(QString::fromLatin1(core::explorer::MissingFileRefusal), 4, script);
            return;
        }
        if (refusal == core::explorer::ExplorerRefusal::EmptyDirectory) {
            ui::HeadMsg(QString::fromLatin1(core::explorer::EmptyDirectoryRefusal), 4, script);
            return;
        }
        auto* cfgList = findChild<QListWidget*>(QStringLiteral("lstCfgFiles"));
        auto* savedGame = findChild<QLineEdit*>(QStringLiteral("txtSavedGame"));
        auto* playDemo = findChild<QLineEdit*>(QStringLiteral("txtPlayDemo"));
        ExplorerRequest request{quakeDir, QFile::decodeName(QByteArray::fromStdString(patchName)), file, listTexts(cfgList),
                                savedGame != nullptr ? savedGame->text() : QString(),
                                playDemo != nullptr ? playDemo->text() : QString()};

        ui::ModalScope modal;
        fPatchInfo explorer(request, this);
        auto storeConfigFiles = [this, cfgList] {
            if (core::settings::QuakeSet* q = currentRecord()) {
                core::StringList names;
                for (const QString& n : listTexts(cfgList)) names.push_back(n.toStdString());
                q->ConfigFiles = core::JoinList(names, "*");
            }
            BuildCommandLine();
        };
        connect(&explorer, &fPatchInfo::configFileAdded, this, [cfgList, storeConfigFiles](const QString& name) {
            if (cfgList == nullptr) return;
            cfgList->addItem(name);
            storeConfigFiles();
        });
        connect(&explorer, &fPatchInfo::configFileRemoved, this, [this](int index) { RemoveCfg(index); });
        connect(&explorer, &fPatchInfo::fileOptionChosen, this,
                [this](int index, const QString& name) { UpdateFileOptions(index, name); });
        connect(&explorer, &fPatchInfo::savedGameCleared, this, [savedGame] {
            if (savedGame != nullptr) savedGame->clear();
        });
        connect(&explorer, &fPatchInfo::playDemoCleared, this, [playDemo] {
            if (playDemo != nullptr) playDemo->clear();
        });
        explorer.exec();
    });
}
