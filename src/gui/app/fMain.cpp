/*
 * Builds and runs the main window. The constructor lays out every control in code, naming each so
 * the hint table can find it, then adds the menus, tray, hints and the game-data and launch parts,
 * and keeps every line edit on one line. Form_Load reads the settings file into the model, places
 * the window, sets up tray and Head, starts the model inside one error batch and builds the
 * command line once at the end. Closing runs Form_Unload a single time: it saves the settings,
 * unloads the Head and tray icon and removes temporary files.
 */
#include "gui/app/fMain.h"

#include "core/app/FileNameText.h"
#include "core/app/Numbers.h"
#include "core/app/Utilities.h"
#include "core/settings/SettingsFile.h"
#include "gui/app/App.h"
#include "gui/app/BusyCursor.h"
#include "gui/app/FileNames.h"
#include "gui/app/HintTable.h"
#include "gui/app/Hints.h"
#include "gui/app/LineBreakValidator.h"
#include "gui/app/QtText.h"
#include "gui/app/ReportError.h"
#include "gui/app/ScreenPlacement.h"
#include "gui/app/Twips.h"
#include "gui/about/fAbout.h"
#include "gui/settings/SystemTray.h"
#include "gui/gamedata/LocationDetection.h"
#include "gui/head/HeadWindow.h"
#include "gui/launch/PlayerColors.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

using ui::App;

// Indexed like frmOptions and muFrame: caption i names option frame i and its menu entry, and
// LastFrame stores that index.
constexpr std::array<const char*, 8> FrameCaptions = {
    "General", "Deathmatch", "Network", "Saved Games and Demos",
    "Additional Commands", "Config Files", "Multiplayer Options", "GLQuake Options"};

// The lists stretch with the window; their own preferred height would make the window
// taller than a 768-pixel screen.
class CompactList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // A small fixed preferred size; the layouts' stretch factors hand the lists the extra height.
    QSize sizeHint() const override { return {190, 96}; }
};

// Sets the object name and returns the widget, so creating and naming fit in one assignment; the
// hint table matches these names.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

using ui::fromStd;

// Descriptions of the readers' failures name files, whose names are bytes.
void reportReaderFailure(const core::RunTimeError& e, const std::string& context) {
    // Both the description and the context pass through ReadableFileName before display.
    ui::ReportError(e.number(), fromStd(core::ReadableFileName(e.description())), fromStd(core::ReadableFileName(context)));
}

} // namespace

fMain::fMain(QWidget* parent)
    : QWidget(parent), m_model(reportReaderFailure), QuakeSetTable(m_model.table()) {
    m_model.useAppSettings(App::instance().settings);
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Ignite"));
    // Order matters: buildControls creates the widgets the later builders and setHints use, and
    // installOn comes last so it reaches every line edit they created.
    buildControls();
    buildMenus();
    buildSettingsAndTray();
    setHints();
    buildGameDataControls();
    buildLaunchControls();
    connectPatchRemoval();
    LineBreakValidator::installOn(this);
}

bool fMain::eventFilter(QObject* watched, QEvent* event) {
    // The game-data part may consume the event first; otherwise the normal handling runs.
    if (eventFilterGameData(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

fMain::~fMain() {
    // The children are destroyed after this window's own part is gone; what they signal on
    // the way out (focus moves, a combo box's last activation) must not reach it.
    disconnect(m_focusWatch);
    for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void fMain::buildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    frameLocation = named(new QGroupBox(QStringLiteral("Quake Location"), this), "frameLocation");
    {
        auto* row = new QHBoxLayout(frameLocation);
        cboQuakeLoc = named(new QComboBox(frameLocation), "cboQuakeLoc");
        cboQuakeLoc->setEditable(true);
        // NoInsert: a typed path is not added to the drop-down list.
        cboQuakeLoc->setInsertPolicy(QComboBox::NoInsert);
        // Leaving the box must not swap its text for a history entry differing in letter case.
        cboQuakeLoc->completer()->setCaseSensitivity(Qt::CaseSensitive);
        // Room for 40 characters, so the box is wide enough for long paths.
        cboQuakeLoc->setMinimumContentsLength(40);
        cboQuakeLoc->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        btnQuakeBrowse = named(new QPushButton(QStringLiteral("Browse..."), frameLocation), "btnQuakeBrowse");
        row->addWidget(cboQuakeLoc, 1);
        row->addWidget(btnQuakeBrowse);
    }
    root->addWidget(frameLocation);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    root->addLayout(middle, 1);

    auto* left = new QVBoxLayout;
    middle->addLayout(left, 0);

    frameSets = named(new QGroupBox(QStringLiteral("QuakeSets"), this), "frameSets");
    {
        auto* box = new QVBoxLayout(frameSets);
        lstQuakeSets = named(new CompactList(frameSets), "lstQuakeSets");
        lstQuakeSets->setMinimumWidth(190);
        txtSetName = named(new QLineEdit(frameSets), "txtSetName");
        btnNewQuakeSet = named(new QPushButton(QStringLiteral("New"), frameSets), "btnNewQuakeSet");
        btnAddQuakeSet = named(new QPushButton(QStringLiteral("Copy"), frameSets), "btnAddQuakeSet");
        btnRename = named(new QPushButton(QStringLiteral("Rename"), frameSets), "btnRename");
        btnRemoveQuakeSet = named(new QPushButton(QStringLiteral("Delete"), frameSets), "btnRemoveQuakeSet");
        auto* buttons = new QGridLayout;
        buttons->addWidget(btnNewQuakeSet, 0, 0);
        buttons->addWidget(btnAddQuakeSet, 0, 1);
        buttons->addWidget(btnRename, 1, 0);
        buttons->addWidget(btnRemoveQuakeSet, 1, 1);
        box->addWidget(lstQuakeSets, 1);
        box->addWidget(txtSetName);
        box->addLayout(buttons);
    }
    left->addWidget(frameSets, 1);

    framePatches = named(new QGroupBox(QStringLiteral("Available Patches"), this), "framePatches");
    {
        auto* box = new QVBoxLayout(framePatches);
        lstPatches = named(new CompactList(framePatches), "lstPatches");
        btnNukePatch = named(new QPushButton(QStringLiteral("Nuke It!"), framePatches), "btnNukePatch");
        btnExplore = named(new QPushButton(QStringLiteral("Explore Directory..."), framePatches), "btnExplore");
        btnExplorePatch =
            named(new QPushButton(QStringLiteral("Explore Patch..."), framePatches), "btnExplorePatch");
        auto* buttons = new QGridLayout;
        buttons->addWidget(btnNukePatch, 0, 0);
        buttons->addWidget(btnExplore, 0, 1);
        buttons->addWidget(btnExplorePatch, 1, 0, 1, 2);
        box->addWidget(lstPatches, 1);
        box->addLayout(buttons);
    }
    left->addWidget(framePatches, 1);

    auto* right = new QVBoxLayout;
    middle->addLayout(right, 1);

    btnFrameChange = named(new QPushButton(this), "btnFrameChange");
    right->addWidget(btnFrameChange);

    m_optionStack = new QStackedWidget(this);
    // One group box per caption, named frmOptions_ plus its index; the stack index equals the
    // frame index that muFrame_Click uses.
    for (std::size_t i = 0; i < frmOptions.size(); ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(FrameCaptions[i]), m_optionStack);
        frame->setObjectName(QStringLiteral("frmOptions_%1").arg(i));
        frmOptions[i] = frame;
        m_optionStack->addWidget(frame);
    }
    buildOptionPanels();
    m_optionStack->setMinimumSize(430, 250);
    right->addWidget(m_optionStack, 1);

    frameMaps = named(new QGroupBox(QStringLiteral("Start Map"), this), "frameMaps");
    {
        auto* row = new QHBoxLayout(frameMaps);
        txtMap = named(new QLineEdit(frameMaps), "txtMap");
        btnMaps = named(new QToolButton(frameMaps), "btnMaps");
        btnMaps->setText(QStringLiteral("Maps"));
        btnMaps->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        btnMaps->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        row->addWidget(txtMap, 1);
        row->addWidget(btnMaps);
    }
    right->addWidget(frameMaps);

    auto* buttons = new QGridLayout;
    btnRunQuake = named(new QPushButton(QStringLiteral("Run Quake!"), this), "btnRunQuake");
    btnRunQuake->setDefault(false);
    QFont runFont = btnRunQuake->font();
    runFont.setBold(true);
    runFont.setPointSizeF(runFont.pointSizeF() * 1.25);
    btnRunQuake->setFont(runFont);
    btnRunQuake->setMinimumHeight(40);
    btnSettings = named(new QPushButton(QStringLiteral("Settings..."), this), "btnSettings");
    btnAbout = named(new QPushButton(QStringLiteral("About..."), this), "btnAbout");
    btnSuperRefresh = named(new QPushButton(QStringLiteral("Super Refresh"), this), "btnSuperRefresh");
    btnExit = named(new QPushButton(QStringLiteral("Exit"), this), "btnExit");
    // Run Quake spans both button rows in the first column, which stretches twice as much as each
    // of the other two.
    buttons->addWidget(btnRunQuake, 0, 0, 2, 1);
    buttons->addWidget(btnSettings, 0, 1);
    buttons->addWidget(btnAbout, 0, 2);
    buttons->addWidget(btnSuperRefresh, 1, 1);
    buttons->addWidget(btnExit, 1, 2);
    buttons->setColumnStretch(0, 2);
    buttons->setColumnStretch(1, 1);
    buttons->setColumnStretch(2, 1);
    right->addLayout(buttons);

    frameCommandLine = named(new QGroupBox(QStringLiteral("Preview"), this), "frameCommandLine");
    {
        auto* box = new QVBoxLayout(frameCommandLine);
        lblCommandLine = named(new QPlainTextEdit(frameCommandLine), "lblCommandLine");
        lblCommandLine->setReadOnly(true);
        lblCommandLine->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QFont mono(QStringLiteral("Monospace"));
        mono.setStyleHint(QFont::TypeWriter);
        lblCommandLine->setFont(mono);
        // Five lines of the monospace font plus 12 pixels for frame and margins.
        lblCommandLine->setFixedHeight(lblCommandLine->fontMetrics().lineSpacing() * 5 + 12);
        box->addWidget(lblCommandLine);
    }
    root->addWidget(frameCommandLine);

    frameInvisible = named(new QFrame(this), "frameInvisible");
    frameInvisible->hide();

    connect(btnExit, &QPushButton::clicked, this, &fMain::btnExit_Click);
    connect(btnAbout, &QPushButton::clicked, this, &fMain::btnAbout_Click);
    connect(btnFrameChange, &QPushButton::clicked, this, &fMain::btnFrameChange_Click);
    connectQuakeSetControls();
    // Row -1 comes when the list loses its current row, as when it is cleared; only a real row
    // loads a set.
    connect(lstQuakeSets, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstQuakeSets_Click();
    });

    // The window keeps one size: hiding the preview shrinks it by the preview's height.
    ensurePolished();
    // Activating now makes sizeHint report the finished layout before the size is fixed.
    layout()->activate();
    m_fullHeight = sizeHint().height();
    // The height given up with the preview includes the spacing above it in the root layout.
    m_previewHeight = frameCommandLine->sizeHint().height() + root->spacing();
    // Width and height are fixed; SetPreviewVisible afterwards only switches between m_fullHeight
    // and m_fullHeight minus m_previewHeight.
    setFixedSize(sizeHint().width(), m_fullHeight);
}

void fMain::buildMenus() {
    muOptionFrames = named(new QMenu(QStringLiteral("Option Frames"), this), "muOptionFrames");
    for (std::size_t i = 0; i < muFrame.size(); ++i) {
        QAction* a = muOptionFrames->addAction(QString::fromLatin1(FrameCaptions[i]));
        a->setObjectName(QStringLiteral("muFrame_%1").arg(i));
        a->setCheckable(true);
        // i is captured by value, so each action opens its own frame.
        connect(a, &QAction::triggered, this, [this, i] { muFrame_Click(static_cast<int>(i)); });
        muFrame[i] = a;
    }

    muTray = named(new QMenu(QStringLiteral("Tray"), this), "muTray");
    // A first, empty entry named muSetsArray_0 sits above the separator and is held in
    // muSetsArray.
    QAction* first = muTray->addAction(QString());
    first->setObjectName(QStringLiteral("muSetsArray_0"));
    muSetsArray.push_back(first);
    muSep1 = muTray->addSeparator();
    muSep1->setObjectName(QStringLiteral("muSep1"));
    muShow = muTray->addAction(QStringLiteral("Show"));
    muShow->setObjectName(QStringLiteral("muShow"));
    muExit = muTray->addAction(QStringLiteral("Exit"));
    muExit->setObjectName(QStringLiteral("muExit"));
    connect(muExit, &QAction::triggered, this, &fMain::muExit_Click);

    muSettings = named(new QMenu(QStringLiteral("Settings"), this), "muSettings");
    auto checkable = [this](const char* caption, const char* name) {
        QAction* a = muSettings->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        return a;
    };
    muSysTray = checkable("System Tray Icon", "muSysTray");
    muMinOnStartup = checkable("Minimize on Startup", "muMinOnStartup");
    muCLPShow = checkable("Command Line Preview", "muCLPShow");
    muHelpOn = checkable("Helping Head", "muHelpOn");
    muStartupDaddy = named(muSettings->addMenu(QStringLiteral("Action on Run")), "muStartupDaddy");
    // Index i is the RunAction value: Form_Load checks the entry whose index equals it.
    constexpr std::array<const char*, 3> actions = {"Do Nothing", "Minimize Ignite", "Exit Ignite"};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        QAction* a = muStartupDaddy->addAction(QString::fromLatin1(actions[i]));
        a->setObjectName(QStringLiteral("muStartupAction_%1").arg(i));
        a->setCheckable(true);
        muStartupAction[i] = a;
    }
}

void fMain::setHints() {
    // Table hints first; framePatches then gets a function, because its text depends on the list's
    // count when the mouse moves.
    ui::SetHintsFromTable(this);
    ui::SetHint(framePatches, [this] {
        // Below two entries the list offers nothing to choose, and the hint says so.
        if (lstPatches->count() < 2) {
            return QStringLiteral("08 gfahihaf0This is where you could select a Quake patch... if you HAD any.  Come "
                                  "on... you downloaded this software... go get some REAPERS!");
        }
        return QStringLiteral("01 a2Select a patch to use with Quake.  Select '(None)' if you don't want a patch.  I "
                              "especially like Reapers...");
    });
}

void fMain::Form_Load() {
    App& app = App::instance();
    // Held true through the whole load and cleared only just before the single BuildCommandLine
    // call at the end.
    SuspendUpdates = true;
    setWindowTitle(QStringLiteral("Ignite"));
    muShow->setText(QStringLiteral("Show Ignite"));
    muExit->setText(QStringLiteral("Exit Ignite"));

    ui::FillPlayerColors();

    LoadINIData();
    // MainLeft and MainTop are kept in twips: a stored 1500 becomes 100 pixels.
    move(ui::toPixels(app.settings.MainLeft), ui::toPixels(app.settings.MainTop));
    // A position saved on a screen that is gone is pulled back onto one.
    ui::BringOntoScreen(this);

    SetTrayPicture();
    if (app.settings.SysTray) {
        trayIcon->AddTrayIcon(trayIcon->picture(), QString::fromStdString(app.settings.TrayIconMouseOverText));
    }

    muSysTray->setChecked(app.settings.SysTray);
    muMinOnStartup->setChecked(app.settings.MinimizeOnStartup);
    for (std::size_t i = 0; i < muStartupAction.size(); ++i) {
        muStartupAction[i]->setChecked(static_cast<int>(i) == app.settings.RunAction);
    }

    // The Head is shown only when the window does not start minimized.
    if (app.settings.HelpingHead && !app.settings.MinimizeOnStartup) ui::HeadWindow::Show();

    m_startMinimized = app.settings.MinimizeOnStartup;
    // Skipped when starting minimized with a tray icon; the window then keeps its full height.
    if (!(app.settings.MinimizeOnStartup && app.settings.SysTray)) SetPreviewVisible(app.settings.ShowCommandLinePreview);

    {
        // All failures met while the model starts come out in one Head box when this scope ends,
        // before showModel.
        ui::ReportBatch reports;
        m_model.start();
    }
    showModel();

    muHelpOn->setChecked(app.settings.HelpingHead);
    UpdatePopupMenu();

    // Shows the saved option frame; an index out of range checks no menu entry and leaves the
    // stack page, but is still stored.
    muFrame_Click(app.settings.LastFrame);

    SuspendUpdates = false;
    BuildCommandLine();
}

void fMain::ShowAfterLoad() {
    // Set by Form_Load, which has to run before this.
    if (m_startMinimized) {
        showMinimized();
    } else {
        show();
    }
}

void fMain::LoadINIData() {
    App& app = App::instance();
    const QRect screen = ui::screenGeometry();
    core::settings::ScreenMetrics metrics;
    // Sizes go to the settings reader in twips, the unit of the saved geometry: a 1024-pixel wide
    // screen is 15360.
    metrics.screenWidth = ui::toTwips(screen.width());
    metrics.screenHeight = ui::toTwips(screen.height());
    metrics.windowWidth = ui::toTwips(width());
    metrics.windowHeight = ui::toTwips(height());

    auto doc = core::settings::IniDocument::fromFile(ui::PathBytes(app.IniFile));
    // A setting that fails to read is reported and loading goes on.
    auto loaded = core::settings::LoadSettingsData(doc, metrics, [](const core::RunTimeError& e, const std::string& ctx) {
        ui::ReportError(e.number(), fromStd(e.description()), fromStd(ctx));
    });

    m_model.load(std::move(loaded));
    // Games found on this machine follow the history; a first start takes the best one.
    m_model.addFoundLocations(ui::DetectLocations(), !QFileInfo::exists(app.IniFile));
    showModel();
}

void fMain::SaveSettings() {
    App& app = App::instance();
    // A minimized window's position is not saved, so the last normal position stays.
    if (!isMinimized()) {
        // At 15 twips to the pixel, a coordinate past about 2184 pixels no longer fits 16 bits and
        // is clamped.
        app.settings.MainTop = core::ClampToInt16(ui::toTwips(y()));
        app.settings.MainLeft = core::ClampToInt16(ui::toTwips(x()));
    }
    // A failure to build or write the text is reported with this context instead of leaving by
    // exception.
    ui::Guarded(QStringLiteral("<Saving Settings>"), [&] {
        const core::settings::SettingsData saved = m_model.settingsData();
        core::settings::WriteFileAtomically(ui::PathBytes(app.IniFile), core::settings::SettingsText(saved));
    });
}

void fMain::SetPreviewVisible(bool visible) {
    frameCommandLine->setVisible(visible);
    muCLPShow->setChecked(visible);
    // Only the height changes; the width fixed in buildControls stays.
    setFixedHeight(visible ? m_fullHeight : m_fullHeight - m_previewHeight);
}

void fMain::muFrame_Click(int Index) {
    for (int i = 0; i < static_cast<int>(frmOptions.size()); ++i) {
        muFrame[static_cast<std::size_t>(i)]->setChecked(i == Index);
    }
    if (Index >= 0 && Index < static_cast<int>(frmOptions.size())) m_optionStack->setCurrentIndex(Index);
    // Stored even when out of range, so the same index is saved and reused.
    App::instance().settings.LastFrame = static_cast<std::int16_t>(Index);
    if (Index >= 0 && Index < static_cast<int>(muFrame.size())) {
        btnFrameChange->setText(muFrame[static_cast<std::size_t>(Index)]->text() +
                                QStringLiteral(" (Click to change...)"));
    }
}

void fMain::btnFrameChange_Click() { muOptionFrames->popup(QCursor::pos()); }

void fMain::btnExit_Click() { close(); }

void fMain::muExit_Click() { close(); }

void fMain::btnAbout_Click() {
    std::unique_ptr<fAbout> about;
    {
        // The busy cursor lasts only while the about box is built, not while it is open.
        ui::BusyCursor busy;
        about = std::make_unique<fAbout>(this);
    }
    const ui::ModalScope modal;
    about->exec();
}

void fMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    App& app = App::instance();
    if (isMinimized()) {
        if (app.settings.HelpingHead) {
            ui::HeadWindow::Unload();
            // HelpingHead and its menu check are turned on again after Unload, so restoring the
            // window brings the Head back.
            app.settings.HelpingHead = true;
            muHelpOn->setChecked(true);
        }
        // Without a notification area the window must stay reachable from the taskbar.
        // Later, not now: showMinimized() makes the window visible again after this event.
        QTimer::singleShot(0, this, [this] {
            // Checked again in the timer: the window may have been restored in between.
            if (isMinimized() && App::instance().settings.SysTray && ui::SystemTray::isAvailable()) hide();
        });
    }
    // Any return to the normal state shows the Head again, unless a modal window is open.
    if (!app.ModalWindowOpen && windowState() == Qt::WindowNoState && app.settings.HelpingHead) {
        ui::HeadWindow::Show();
    }
}

void fMain::closeEvent(QCloseEvent* event) {
    // Form_Unload may have run already; its flag turns a second call into nothing.
    Form_Unload();
    event->accept();
}

void fMain::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    App& app = App::instance();
    // Everything that may throw sits in one Guarded block: a failure is reported and the file
    // cleanup below still runs.
    ui::Guarded(QStringLiteral("<No thanks, I'm trying to quit...>"), [&] {
        if (ui::HeadWindow::IsVisible()) {
            // The Head's position is kept only while it is visible; otherwise the stored values
            // stay.
            QPoint pos = ui::HeadWindow::PositionTwips();
            app.settings.HeadTop = core::ClampToInt16(pos.y());
            app.settings.HeadLeft = core::ClampToInt16(pos.x());
        }
        SaveSettings();
        ui::HeadWindow::Unload();
        if (app.settings.SysTray) trayIcon->RemoveTrayIcon();
    });
    // Leftover temporary config files: errors are ignored on the way out.
    for (int i = 0; i <= app.TempFileLast && i < app.TempFiles.size(); ++i) {
        if (!app.TempFiles.at(i).isEmpty()) QFile::remove(app.TempFiles.at(i));
    }
}
