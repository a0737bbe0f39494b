// The settings dialog, the quick-settings menu and the notification-area icon, as the main
// window drives them.
#include "gui/app/App.h"
#include "gui/app/ProgramPictures.h"
#include "gui/app/ReportError.h"
#include "gui/app/fMain.h"
#include "gui/head/HeadWindow.h"
#include "gui/settings/SystemTray.h"
#include "gui/settings/fSettings.h"
#include "gui/app/FileNames.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

using ui::App;

void fMain::buildSettingsAndTray() {
    // The built-in picture serves as the window icon, and as the tray picture until SetTrayPicture
    // replaces it.
    defaultTrayIcon = ui::ProgramIcon();
    setWindowIcon(defaultTrayIcon);
    trayIcon = new ui::SystemTray(this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    trayIcon->setPicture(defaultTrayIcon);

    connect(btnSettings, &QPushButton::clicked, this, &fMain::btnSettings_Click);
    // A right click on the settings button pops up the quick-settings menu at the cursor.
    btnSettings->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnSettings, &QWidget::customContextMenuRequested, this, &fMain::btnSettings_RightClick);

    connect(muSysTray, &QAction::triggered, this, &fMain::muSysTray_Click);
    connect(muMinOnStartup, &QAction::triggered, this, &fMain::muMinOnStartup_Click);
    connect(muCLPShow, &QAction::triggered, this, &fMain::muCLPShow_Click);
    connect(muHelpOn, &QAction::triggered, this, &fMain::muHelpOn_Click);
    connect(ui::HeadWindow::events(), &ui::HeadWindow::Events::unloaded, this, [this] {
        // Only the check mark changes; the menu item's own handler does not run.
        const QSignalBlocker quiet(muHelpOn);
        muHelpOn->setChecked(false);
    });
    // Each entry captures its own index, which muStartupAction_Click stores as the run action.
    for (std::size_t i = 0; i < muStartupAction.size(); ++i) {
        connect(muStartupAction[i], &QAction::triggered, this,
                [this, i] { muStartupAction_Click(static_cast<int>(i)); });
    }

    // The QuakeSet entries come and go with the list; the menu tells which one was chosen.
    connect(muTray, &QMenu::triggered, this, [this](QAction* action) {
        // muTray also holds fixed entries such as muShow. Those match no QuakeSet entry, so the
        // loop does nothing for them.
        for (std::size_t i = 0; i < muSetsArray.size(); ++i) {
            if (muSetsArray[i] == action) muSetsArray_Click(static_cast<int>(i));
        }
    });
    connect(muShow, &QAction::triggered, this, &fMain::muShow_Click);
    connect(trayIcon, &ui::SystemTray::contextRequested, this, &fMain::trayIcon_ContextRequest);
    connect(trayIcon, &ui::SystemTray::doubleClicked, this, &fMain::trayIcon_DblClick);
}

void fMain::SetTrayPicture() {
    auto& path = App::instance().settings.TrayIconPath;
    // "**DEFAULT**" in the setting stands for the built-in picture.
    if (path == "**DEFAULT**") {
        trayIcon->setPicture(defaultTrayIcon);
        return;
    }
    try {
        trayIcon->setPicture(ui::LoadTrayPicture(ui::QtPath(path)));
    } catch (const core::RunTimeError& e) {
        // A missing or unreadable picture file is forgotten: the setting goes back to
        // "**DEFAULT**", so the file is not tried again. Any other error is reported and the path
        // is kept.
        if (e.number() == core::ErrorNumber::FileNotFound || e.number() == core::ErrorNumber::InvalidPicture) {
            path = "**DEFAULT**";
        } else {
            ui::ReportError(e.number(), QString::fromStdString(e.description()),
                            QStringLiteral("<Setting the Tray Icon>"));
        }
        // An icon must show something: the built-in picture stands in either way.
        trayIcon->setPicture(defaultTrayIcon);
    }
}

void fMain::btnSettings_Click() {
    auto& s = App::instance().settings;
    {
        const ui::ModalScope modal;
        fSettings dialog(*this, this);
        dialog.exec();
    }
    // After the dialog closes, the head window is shown or unloaded to match HelpingHead, which
    // the dialog may have changed.
    if (s.HelpingHead && !ui::HeadWindow::IsVisible()) ui::HeadWindow::Show();
    else if (!s.HelpingHead && ui::HeadWindow::IsVisible()) ui::HeadWindow::Unload();
}

void fMain::btnSettings_RightClick() { muSettings->popup(QCursor::pos()); }

// Each quick-settings toggle flips its setting, updates its check mark, applies the new value and
// emits settingsChanged.
void fMain::muSysTray_Click() {
    auto& s = App::instance().settings;
    s.SysTray = !s.SysTray;
    muSysTray->setChecked(s.SysTray);
    // The tray icon shows the picture currently set, so a custom picture loaded by SetTrayPicture
    // carries over.
    if (s.SysTray) trayIcon->AddTrayIcon(trayIcon->picture(), QString::fromStdString(s.TrayIconMouseOverText));
    else trayIcon->RemoveTrayIcon();
    emit settingsChanged();
}

void fMain::muMinOnStartup_Click() {
    auto& s = App::instance().settings;
    s.MinimizeOnStartup = !s.MinimizeOnStartup;
    muMinOnStartup->setChecked(s.MinimizeOnStartup);
    emit settingsChanged();
}

void fMain::muCLPShow_Click() {
    auto& s = App::instance().settings;
    s.ShowCommandLinePreview = !s.ShowCommandLinePreview;
    SetPreviewVisible(s.ShowCommandLinePreview);
    emit settingsChanged();
}

void fMain::muHelpOn_Click() {
    auto& s = App::instance().settings;
    s.HelpingHead = !s.HelpingHead;
    muHelpOn->setChecked(s.HelpingHead);
    if (s.HelpingHead) ui::HeadWindow::Show();
    else ui::HeadWindow::Unload();
    emit settingsChanged();
}

void fMain::muStartupAction_Click(int Index) {
    // The entries act as a single choice: only the entry at Index keeps its check mark. Index
    // becomes RunAction, which btnRunQuake_Click reads: 1 minimizes and 2 closes.
    for (std::size_t i = 0; i < muStartupAction.size(); ++i) {
        muStartupAction[i]->setChecked(static_cast<int>(i) == Index);
    }
    App::instance().settings.RunAction = static_cast<std::int16_t>(Index);
    emit settingsChanged();
}

void fMain::muSetsArray_Click(int Index) {
    // An out-of-range index does nothing. This covers the blank entry shown for an empty list.
    if (Index < 0 || Index >= lstQuakeSets->count()) return;
    // setCurrentRow emits no change for the row that is already current, so the click handler is
    // called directly to load that QuakeSet.
    if (lstQuakeSets->currentRow() == Index) lstQuakeSets_Click();
    else lstQuakeSets->setCurrentRow(Index);
    // The game then starts for the chosen QuakeSet.
    btnRunQuake_Click();
}

void fMain::muShow_Click() {
    // showNormal restores the window from minimized; raise and activateWindow bring it to the
    // front.
    showNormal();
    raise();
    activateWindow();
    SetPreviewVisible(App::instance().settings.ShowCommandLinePreview);
}

void fMain::trayIcon_ContextRequest() {
    // While a modal window is open, both the tray menu and the tray double click are ignored.
    if (App::instance().ModalWindowOpen) return;
    muTray->popup(QCursor::pos());
}

void fMain::trayIcon_DblClick() {
    if (App::instance().ModalWindowOpen) return;
    muShow_Click();
}
