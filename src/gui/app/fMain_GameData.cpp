// The game location box, the patch list and the map catalogue of the main window.
#include "gui/app/fMain.h"

#include "core/app/Utilities.h"
#include "core/gamedata/PatchCatalogue.h"
#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/Hints.h"
#include "gui/app/ReportError.h"
#include "gui/gamedata/ListTypeFilter.h"
#include "gui/gamedata/LocationDetection.h"
#include "gui/gamedata/PopupWindow.h"
#include "gui/head/HeadMsg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {

constexpr int LocationHistorySize = 5;

QString fromStd(const std::string& s) { return QString::fromStdString(s); }
std::string toStd(const QString& s) { return s.toStdString(); }

// Menu captions show "&" literally.
QString menuText(const std::string& s) { return fromStd(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }

void reportTo(const core::RunTimeError& e, const std::string& context) {
    ui::ReportError(e.number(), fromStd(e.description()), fromStd(context));
}

// A directory named in another letter case than the one on disk (the patch list keeps
// "ID1" for the base game), resolved to the one that exists.
QString existingDirectory(const QString& parent, const QString& name) {
    QDir dir(parent);
    if (name.isEmpty() || dir.exists(name)) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (core::EqualsIgnoreAsciiCase(toStd(entry), toStd(name))) return dir.filePath(entry);
    }
    return dir.filePath(name);
}

} // namespace

void fMain::buildGameDataControls() {
    muMapMenu = new QMenu(QStringLiteral("Maps"), this);
    muMapMenu->setObjectName(QStringLiteral("muMapMenu"));
    muNoMap = muMapMenu->addMenu(QStringLiteral("No Map"));
    muNoMap->setObjectName(QStringLiteral("muNoMap"));
    muDemosOkay = muNoMap->addAction(QStringLiteral("Allow Demos"));
    muDemosOkay->setObjectName(QStringLiteral("muDemosOkay"));
    muStopDemos = muNoMap->addAction(QStringLiteral("Stop Demos"));
    muStopDemos->setObjectName(QStringLiteral("muStopDemos"));
    muSepMaps = muMapMenu->addSeparator();
    muSepMaps->setObjectName(QStringLiteral("muSepMaps"));
    for (std::size_t i = 0; i < muNMA.size(); ++i) {
        QAction* a = muMapMenu->addAction(QStringLiteral("mapArray%1").arg(i));
        a->setObjectName(QStringLiteral("muNMA_%1").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] { muNMA_Click(static_cast<int>(i)); });
        muNMA[i] = a;
    }
    muNoMaps = muMapMenu->addAction(QStringLiteral("No Maps Found"));
    muNoMaps->setObjectName(QStringLiteral("muNoMaps"));

    connect(muDemosOkay, &QAction::triggered, this, &fMain::muDemosOkay_Click);
    connect(muStopDemos, &QAction::triggered, this, &fMain::muStopDemos_Click);
    connect(muNoMaps, &QAction::triggered, this, &fMain::muNoMaps_Click);
    connect(btnMaps, &QToolButton::clicked, this, &fMain::btnMaps_Click);
    connect(txtMap, &QLineEdit::textChanged, this, &fMain::txtMap_Change);
    connect(btnQuakeBrowse, &QPushButton::clicked, this, &fMain::btnQuakeBrowse_Click);
    connect(btnExplore, &QPushButton::clicked, this, &fMain::btnExplore_Click);
    connect(btnExplorePatch, &QPushButton::clicked, this, &fMain::btnExplorePatch_Click);
    connect(btnSuperRefresh, &QPushButton::clicked, this, &fMain::btnSuperRefresh_Click);
    connect(lstPatches, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstPatches_Click();
    });
    connect(lstPatches, &QListWidget::itemDoubleClicked, this, &fMain::btnExplorePatch_Click);
    new ui::ListTypeFilter(lstPatches, QStringLiteral("txtPatchFilter"));

    // The location is applied when the box loses the focus; Enter and a drop-down pick
    // move the focus on to the browse button, which applies it.
    cboQuakeLoc->lineEdit()->installEventFilter(this);
    connect(cboQuakeLoc, &QComboBox::activated, this, [this] {
        // While the drop-down still holds the focus, moving it on does not leave the box.
        QWidget* focus = QApplication::focusWidget();
        const bool fromBox = focus == cboQuakeLoc || cboQuakeLoc->isAncestorOf(focus);
        btnQuakeBrowse->setFocus(Qt::OtherFocusReason);
        if (!fromBox) ApplyQuakeLocation();
    });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inBox = [this](QWidget* w) { return w != nullptr && (w == cboQuakeLoc || cboQuakeLoc->isAncestorOf(w)); };
        if (!inBox(old) || inBox(now) || now == nullptr) return;
        // The drop-down list is a popup of its own: opening it does not leave the box.
        if (now->window()->windowType() == Qt::Popup) return;
        ApplyQuakeLocation();
    });

    using ui::SetHint;
    const QString locationHint = QStringLiteral(
        "01 a2Tell me where your Quake executable is.  Click the browse button if you're too wussy to type it.  "
        "Reselect your Quake location from the drop-down list to refresh your patches.");
    SetHint(btnQuakeBrowse, locationHint);
    SetHint(btnExplore, QStringLiteral("01 a2Click to open the patch directory in Windows Explorer"));
    SetHint(btnExplorePatch, QStringLiteral("01 a2Check out the files in this patch directory.  Edit text files.  "
                                            "Explore pak files.  All kinds of stuff."));
    SetHint(btnSuperRefresh, QStringLiteral("01 a2Clicking this magic button will save your current settings to disk "
                                            "and refresh the patches and maps, searching for new files, too."));
    SetHint(lstPatches->viewport(), [this] { return ui::HintOf(framePatches); });
}

bool fMain::eventFilterGameData(QObject* watched, QEvent* event) {
    if (watched == cboQuakeLoc->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnQuakeBrowse->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void fMain::ApplyQuakeLocation() {
    core::settings::QuakeSet* r = currentRecord();
    if (r == nullptr) return;
    ui::BusyCursor busy;
    QString text = cboQuakeLoc->currentText();
    if (!text.contains(QLatin1Char('/')) || text.contains(QStringLiteral("//"))) text = QStringLiteral("/");

    ui::RememberLocation(cboQuakeLoc, text, LocationHistorySize);
    cboQuakeLoc->setCurrentIndex(-1);
    cboQuakeLoc->setEditText(text);

    const std::string path = toStd(text);
    r->QuakeApp = core::TextAfterLast(path, '/');
    r->QuakeDir = path.substr(0, path.size() - r->QuakeApp.size() - 1);
    CurrentQuakeDir = fromStd(r->QuakeDir);

    LoadMainMaps();
    // Selecting the QuakeSet's patch in the new list refreshes the patch maps already;
    // reading every patch map a second time would only repeat the same disk work.
    const unsigned before = m_mapRefreshes;
    RefreshPatches();
    if (m_mapRefreshes == before) RefreshMaps();
    BuildCommandLine();
}

void fMain::RefreshPatches() {
    core::settings::QuakeSet* r = currentRecord();
    lstPatches->clear();
    lstPatches->addItem(QString::fromLatin1(core::gamedata::NoPatchEntry));
    if (r == nullptr) return;
    core::StringList items{core::gamedata::NoPatchEntry};
    for (const std::string& name : core::gamedata::RefreshPatchList(r->QuakeDir, true)) {
        lstPatches->addItem(fromStd(name));
        items.push_back(name);
    }
    const int selected = core::FindListItem(items, r->SelectedPatch);
    if (selected >= 0) lstPatches->setCurrentRow(selected);
}

void fMain::lstPatches_Click() {
    core::settings::QuakeSet* r = currentRecord();
    const int row = lstPatches->currentRow();
    if (r == nullptr || row < 0) return;
    if (row == 0) {
        r->SelectedPatch.clear();
        CurrentPatch = QStringLiteral("ID1");
        RefreshMaps();
    } else {
        const QString name = lstPatches->item(row)->text();
        if (name != CurrentPatch) {
            r->SelectedPatch = toStd(name);
            if (!SuspendUpdates) {
                if (auto* none = findChild<QAbstractButton*>(QStringLiteral("opFiles_0"))) none->click();
            }
            CurrentPatch = name;
            RefreshMaps();
        }
    }
    BuildCommandLine();
}

void fMain::LoadMainMaps() {
    core::settings::QuakeSet* r = currentRecord();
    if (r == nullptr) return;
    ui::BusyCursor busy;
    core::gamedata::LoadMainMaps(m_mapCatalogue, r->QuakeDir, reportTo);
    showMapMenuEntries();
}

void fMain::showMapMenuEntries() {
    for (std::size_t i = 0; i < muNMA.size(); ++i) {
        muNMA[i]->setText(menuText(m_mapCatalogue.menuEntries[i].caption));
        muNMA[i]->setVisible(m_mapCatalogue.menuEntries[i].visible);
    }
    muNoMaps->setVisible(m_mapCatalogue.noMapsFoundVisible);
}

void fMain::RefreshMaps() {
    core::settings::QuakeSet* r = currentRecord();
    if (r == nullptr) return;
    ui::BusyCursor busy;
    core::gamedata::RefreshMaps(m_mapCatalogue, r->QuakeDir, r->SelectedPatch, reportTo);
    ++m_mapRefreshes;
    showMapMenuEntries();
}

void fMain::btnQuakeBrowse_Click() {
    core::settings::QuakeSet* r = currentRecord();
    if (r == nullptr) return;
    ui::Guarded(QStringLiteral("<Fishing for Quake>"), [&] {
        const QString filter = QStringLiteral(
            "Quake (quake.exe winquake.exe vquake.exe glquake.exe q95.bat qw.exe winded.exe quakespasm ironwail "
            "vkquake darkplaces darkplaces-sdl darkplaces-glx fteqw fteqw-sdl ezquake quake);;"
            "Applications (*.exe *.bat *.com *.pif);;All Files (*)");
        const QString chosen = ui::OpenFileDialog(this, QStringLiteral("Select Your Quake Executable"),
                                                  fromStd(r->QuakeDir), filter);
        if (chosen.isEmpty()) return;
        cboQuakeLoc->setEditText(QDir::cleanPath(chosen));
        ApplyQuakeLocation();
    });
}

void fMain::btnExplore_Click() {
    const QString dir = existingDirectory(CurrentQuakeDir, CurrentPatch);
    QDesktopServices::openUrl(QUrl::fromLocalFile(dir));
}

void fMain::btnExplorePatch_Click() {
    // The Patch Explorer opens here once it exists; until then there is nothing to show.
}

void fMain::btnSuperRefresh_Click() {
    ui::BusyCursor busy;
    SuspendUpdates = true;
    SaveSettings();
    RefreshPatches();
    LoadMainMaps();
    RefreshMaps();
    SuspendUpdates = false;
    BuildCommandLine();
}

void fMain::btnMaps_Click() { muMapMenu->popup(QCursor::pos()); }

void fMain::muNMA_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(muNMA.size())) return;
    const auto& list = m_mapCatalogue.MapLists[static_cast<std::size_t>(Index)];
    if (list.Names.empty()) return;
    QString result;
    {
        ui::ModalScope modal;
        result = ui::ShowListPopup(list);
    }
    if (result != ui::PopupNoReturnValue) txtMap->setText(fromStd(core::TextBeforeColon(toStd(result))));
}

void fMain::muDemosOkay_Click() {
    txtMap->setText(QString());
    if (core::settings::QuakeSet* r = currentRecord()) r->SelectedMap.clear();
    BuildCommandLine();
}

void fMain::muStopDemos_Click() {
    txtMap->setText(QStringLiteral("*nodemos"));
    if (core::settings::QuakeSet* r = currentRecord()) r->SelectedMap = "*nodemos";
    BuildCommandLine();
}

void fMain::muNoMaps_Click() {
    ui::HeadMsg(QStringLiteral("You probably have an invalid Quake location."), 4, QStringLiteral("08 gfahihaf"));
}

void fMain::txtMap_Change() {
    if (core::settings::QuakeSet* r = currentRecord()) r->SelectedMap = toStd(txtMap->text());
    BuildCommandLine();
}
