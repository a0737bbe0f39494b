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
#include "gui/app/QtText.h"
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

using ui::fromStd;
using ui::toStd;

// Menu captions show "&" literally.
QString menuText(const std::string& s) { return ui::ShowFileName(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }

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
    if (m_model.current() == nullptr) return;
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    m_model.setLocationText(locationBytes(cboQuakeLoc->currentText()));
    m_model.applyLocation();
    showModel();
}

void fMain::RefreshPatches() {
    ui::ReportBatch reports;
    m_model.refreshPatches();
    showModel();
}

void fMain::lstPatches_Click() {
    const int row = lstPatches->currentRow();
    if (m_model.current() == nullptr || row < 0) return;
    ui::ReportBatch reports;
    m_model.selectPatch(row);
    showModel();
}

void fMain::LoadMainMaps() {
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    m_model.loadMainMaps();
    showModel();
}

void fMain::showMapMenuEntries() {
    const core::gamedata::MapCatalogue& maps = m_model.maps();
    for (std::size_t i = 0; i < muNMA.size(); ++i) {
        muNMA[i]->setText(menuText(maps.menuEntries[i].caption));
        muNMA[i]->setVisible(maps.menuEntries[i].visible);
    }
    muNoMaps->setVisible(maps.noMapsFoundVisible);
}

void fMain::RefreshMaps() {
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    m_model.refreshMaps();
    showModel();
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
    QDesktopServices::openUrl(localFileUrl(core::gamedata::PatchDirectory(m_model.currentQuakeDir(), m_model.currentPatch())));
}

void fMain::btnExplorePatch_Click() {
    const core::settings::QuakeSet* r = currentRecord();
    const QString patch = r == nullptr || r->SelectedPatch.empty() ? QStringLiteral("id1") : fromStd(r->SelectedPatch);
    LaunchPatchExplorer(patch, QStringLiteral("readme.txt"), false);
}

void fMain::btnSuperRefresh_Click() {
    ui::BusyCursor busy;
    ui::ReportBatch reports;
    SaveSettings();
    m_model.refreshAll();
    showModel();
}

void fMain::btnMaps_Click() { muMapMenu->popup(QCursor::pos()); }

void fMain::muNMA_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(muNMA.size())) return;
    const auto& list = m_model.maps().MapLists[static_cast<std::size_t>(Index)];
    if (list.Names.empty()) return;
    QString result;
    {
        ui::ModalScope modal;
        result = ui::ShowListPopup(list);
    }
    if (result != ui::PopupNoReturnValue) txtMap->setText(fromStd(core::TextBeforeColon(toStd(result))));
}

void fMain::muDemosOkay_Click() { txtMap->setText(QString()); }

void fMain::muStopDemos_Click() { txtMap->setText(QStringLiteral("*nodemos")); }

void fMain::muNoMaps_Click() {
    ui::HeadMsg(QStringLiteral("You probably have an invalid Quake location."), 4, QStringLiteral("08 gfahihaf"));
}

void fMain::txtMap_Change() {
    m_model.setMap(toStd(txtMap->text()));
    BuildCommandLine();
}
