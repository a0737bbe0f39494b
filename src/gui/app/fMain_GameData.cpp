// The game location box, the patch list and the map catalogue of the main window.
#include "gui/app/fMain.h"

#include "core/app/FileNameText.h"
#include "core/app/Utilities.h"
#include "core/gamedata/GameLocation.h"
#include "core/gamedata/PatchCatalogue.h"
#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/FileNames.h"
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
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

constexpr int LocationHistorySize = 5;

QString fromStd(const std::string& s) { return QString::fromStdString(s); }
std::string toStd(const QString& s) { return s.toStdString(); }

// Menu captions show "&" literally.
QString menuText(const std::string& s) { return ui::ShowFileName(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }

// Descriptions name files, whose names are bytes.
void reportTo(const core::RunTimeError& e, const std::string& context) {
    ui::ReportError(e.number(), fromStd(core::ReadableFileName(e.description())),
                    fromStd(core::ReadableFileName(context)));
}

// A file URL made from the path's bytes: a name that is not UTF-8 still names its directory.
QUrl localFileUrl(const std::string& path) {
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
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
    // A mouse press makes the row current before it selects it: the preview, which names
    // only a selected patch, is built again once the selection follows.
    connect(lstPatches, &QListWidget::itemSelectionChanged, this, &fMain::BuildCommandLine);
    new ui::ListTypeFilter(lstPatches, QStringLiteral("txtPatchFilter"));

    // The location is applied when the box loses the focus; Enter and a drop-down pick
    // move the focus on to the browse button, which applies it. Keys reach the combo box
    // (its line edit takes them from there), so Enter is caught on both.
    cboQuakeLoc->installEventFilter(this);
    cboQuakeLoc->lineEdit()->installEventFilter(this);
    // The combo box also reports an activation when its line edit loses the focus (to the
    // opening drop-down, too) with a text from the list, and for arrow keys in the closed
    // box: only a pick in the drop-down list counts.
    cboQuakeLoc->view()->installEventFilter(this);
    cboQuakeLoc->view()->viewport()->installEventFilter(this);
    connect(cboQuakeLoc, &QComboBox::activated, this, [this] {
        if (!m_locationPicked) return;
        m_locationPicked = false;
        // The closing drop-down gives the focus back to the box after this signal: the pick
        // is applied here and the focus moved on once the list is gone.
        ApplyQuakeLocation();
        m_pickApplied = true;
        QTimer::singleShot(0, this, [this] {
            btnQuakeBrowse->setFocus(Qt::OtherFocusReason);
            m_pickApplied = false;
        });
    });
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!locationBoxHasFocus(old) || locationBoxHasFocus(now) || now == nullptr || m_pickApplied) return;
        // Another popup (a completer's list) opening does not leave the box either.
        if (now->window()->windowType() == Qt::Popup) return;
        ApplyQuakeLocation();
    });

    ui::SetHint(lstPatches->viewport(), [this] { return ui::HintOf(framePatches); });
}

bool fMain::locationBoxHasFocus(const QWidget* w) const {
    if (w == nullptr) return false;
    if (w == cboQuakeLoc || cboQuakeLoc->isAncestorOf(w)) return true;
    // The drop-down list is a popup window of its own.
    const QWidget* list = cboQuakeLoc->view();
    return list != nullptr && w->window() == list->window();
}

bool fMain::eventFilterGameData(QObject* watched, QEvent* event) {
    // Seen before the drop-down list handles them: a release on an entry or Enter picks it.
    if (watched == cboQuakeLoc->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        m_locationPicked = true;
        return false;
    }
    if (watched == cboQuakeLoc->view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) m_locationPicked = true;
        return false;
    }
    // The list closes before the pick is reported (and gives the box its focus back): the
    // mark lives until the events of that closing are done. A release the list ignored
    // (too soon after the press that opened it) thus marks nothing beyond its own closing.
    if (watched == cboQuakeLoc->view() && event->type() == QEvent::Show) m_locationPicked = false;
    if (watched == cboQuakeLoc->view() && event->type() == QEvent::Hide && m_locationPicked) {
        QTimer::singleShot(0, this, [this] { m_locationPicked = false; });
    }
    if ((watched == cboQuakeLoc || watched == cboQuakeLoc->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnQuakeBrowse->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

std::string fMain::locationBytes(const QString& text) const {
    // A location read from the disk or the settings file is shown readably; while the box
    // shows it unchanged, its bytes are the ones that count.
    if (text == ui::ShowFileName(m_locationBytes)) return m_locationBytes;
    for (int i = 0; i < cboQuakeLoc->count(); ++i) {
        const QVariant bytes = cboQuakeLoc->itemData(i);
        if (bytes.isValid() && cboQuakeLoc->itemText(i) == text) return bytes.toByteArray().toStdString();
    }
    return ui::FileNameBytes(text);
}

void fMain::showQuakeLocation(const std::string& location) {
    m_locationBytes = location;
    cboQuakeLoc->setEditText(ui::ShowFileName(location));
}

void fMain::ApplyQuakeLocation() {
    core::settings::QuakeSet* r = currentRecord();
    if (r == nullptr) return;
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    const std::string location = core::gamedata::NormalizedQuakeLocation(locationBytes(cboQuakeLoc->currentText()));

    ui::RememberLocation(cboQuakeLoc, location, LocationHistorySize);
    cboQuakeLoc->setCurrentIndex(-1);
    showQuakeLocation(location);

    core::gamedata::QuakeLocationParts parts = core::gamedata::SplitQuakeLocation(location);
    r->QuakeApp = std::move(parts.QuakeApp);
    r->QuakeDir = std::move(parts.QuakeDir);
    CurrentQuakeDir = ui::ShowFileName(r->QuakeDir);
    m_currentQuakeDirBytes = r->QuakeDir;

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
        lstPatches->addItem(ui::FileNameItem(name));
        items.push_back(name);
    }
    const int selected = core::FindListItem(items, r->SelectedPatch);
    if (selected >= 0) lstPatches->setCurrentRow(selected);
}

void fMain::lstPatches_Click() {
    core::settings::QuakeSet* r = currentRecord();
    const int row = lstPatches->currentRow();
    if (r == nullptr || row < 0) return;
    ui::ReportBatch reports;
    if (row == 0) {
        r->SelectedPatch.clear();
        CurrentPatch = QStringLiteral("ID1");
        m_currentPatchBytes = "ID1";
        RefreshMaps();
    } else {
        const std::string name = ui::ItemFileName(lstPatches->item(row));
        if (name != m_currentPatchBytes) {
            r->SelectedPatch = name;
            if (!SuspendUpdates) {
                UpdateFileOptions(0);
            }
            CurrentPatch = ui::ShowFileName(name);
            m_currentPatchBytes = name;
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
    QDesktopServices::openUrl(localFileUrl(core::gamedata::PatchDirectory(m_currentQuakeDirBytes, m_currentPatchBytes)));
}

void fMain::btnExplorePatch_Click() {
    const core::settings::QuakeSet* r = currentRecord();
    const QString patch = r == nullptr || r->SelectedPatch.empty() ? QStringLiteral("id1") : fromStd(r->SelectedPatch);
    LaunchPatchExplorer(patch, QStringLiteral("readme.txt"), false);
}

void fMain::btnSuperRefresh_Click() {
    ui::BusyCursor busy;
    ui::ReportBatch reports;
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
