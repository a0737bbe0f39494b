/*
 * Builds the settings dialog, fills it from the application settings and the main window, and
 * writes the user's choices back. The constructor runs buildControls, then Form_Load; Form_Load
 * relies on the controls and the signal connections already existing. The icon buttons write
 * TrayIconPath and emit the main window's settingsChanged at once, so Cancel cannot undo an icon
 * change. Okay runs Apply, which copies every other control into the shared settings, mirrors each
 * value onto the matching main-window menu item or view, and emits settingsChanged once at the
 * end.
 */
#include "gui/settings/fSettings.h"

#include "core/app/Utilities.h"
#include "gui/app/FileNames.h"
#include "gui/app/App.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/HintTable.h"
#include "gui/app/ReportError.h"
#include "gui/app/Twips.h"
#include "gui/app/fMain.h"
#include "gui/head/HeadMsg.h"
#include "gui/settings/SystemTray.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ui::App;

constexpr const char* BlankBase = "New, Blank QuakeSet";
constexpr int PictureSize = 32;

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in a member in one expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

fSettings::fSettings(fMain& main, QWidget* parent) : QDialog(parent), m_main(main) {
    setObjectName(QStringLiteral("fSettings"));
    buildControls();
    Form_Load();
}

void fSettings::buildControls() {
    auto* root = new QVBoxLayout(this);

    auto* tray = new QGroupBox(QStringLiteral("Notification Area"), this);
    {
        auto* box = new QGridLayout(tray);
        chkSysTray = named(new QCheckBox(QStringLiteral("Show Icon in System Tray"), tray), "chkSysTray");
        trayPic = named(new QLabel(tray), "trayPic");
        // The frame is 12 pixels larger than the 32-pixel picture on each side (44 by 44), which
        // leaves room for the sunken border around it.
        trayPic->setFixedSize(PictureSize + 12, PictureSize + 12);
        trayPic->setAlignment(Qt::AlignCenter);
        trayPic->setFrameShape(QFrame::StyledPanel);
        trayPic->setFrameShadow(QFrame::Sunken);
        Label1 = named(new QLabel(QStringLiteral("Tool Tip Text:"), tray), "Label1");
        txtTipText = named(new QLineEdit(tray), "txtTipText");
        btnChangeIcon = named(new QPushButton(QStringLiteral("Set Icon..."), tray), "btnChangeIcon");
        btnDefaultTray = named(new QPushButton(QStringLiteral("Use Default"), tray), "btnDefaultTray");
        Label1->setBuddy(txtTipText);
        box->addWidget(chkSysTray, 0, 0, 1, 3);
        // The picture spans rows 1 and 2, so it sits beside both the tip text row and the button
        // row.
        box->addWidget(trayPic, 1, 0, 2, 1);
        box->addWidget(Label1, 1, 1);
        box->addWidget(txtTipText, 1, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(btnChangeIcon);
        buttons->addWidget(btnDefaultTray);
        box->addLayout(buttons, 2, 1, 1, 2);
        // Only the tip text column stretches; the label and picture columns keep their natural
        // width.
        box->setColumnStretch(2, 1);
    }
    root->addWidget(tray);

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    {
        auto* box = new QGridLayout(options);
        chkMinStartup = named(new QCheckBox(QStringLiteral("Minimize on Startup"), options), "chkMinStartup");
        chkCLPreview = named(new QCheckBox(QStringLiteral("Show Command Line Preview"), options), "chkCLPreview");
        chkYourHead = named(new QCheckBox(QStringLiteral("Helping Head"), options), "chkYourHead");
        chkConfirmDelete =
            named(new QCheckBox(QStringLiteral("Ask Before Deleting QuakeSets"), options), "chkConfirmDelete");
        box->addWidget(chkMinStartup, 0, 0);
        box->addWidget(chkCLPreview, 0, 1);
        box->addWidget(chkYourHead, 1, 0);
        box->addWidget(chkConfirmDelete, 1, 1);
    }
    root->addWidget(options);

    auto* choices = new QFormLayout;
    Label2 = named(new QLabel(QStringLiteral("When I run Quake..."), this), "Label2");
    cboRunAction = named(new QComboBox(this), "cboRunAction");
    Label4 = named(new QLabel(QStringLiteral("When I Nuke a Patch:"), this), "Label4");
    cboNukeStyle = named(new QComboBox(this), "cboNukeStyle");
    Label3 = named(new QLabel(QStringLiteral("Base my new QuakeSets on this one:"), this), "Label3");
    cboBaseQuakeSet = named(new QComboBox(this), "cboBaseQuakeSet");
    // With a minimum contents length of 20 characters, a long QuakeSet name does not widen the
    // whole dialog.
    cboBaseQuakeSet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboBaseQuakeSet->setMinimumContentsLength(20);
    choices->addRow(Label2, cboRunAction);
    choices->addRow(Label4, cboNukeStyle);
    choices->addRow(Label3, cboBaseQuakeSet);
    root->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    btnOkay = named(new QPushButton(QStringLiteral("Okay"), this), "btnOkay");
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    btnOkay->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnOkay);
    buttons->addWidget(btnCancel);
    root->addLayout(buttons);

    // Runs after every control has been created and named, so all of them are present when the
    // hints are set.
    ui::SetHintsFromTable(this);

    connect(chkSysTray, &QCheckBox::clicked, this, &fSettings::chkSysTray_Click);
    connect(txtTipText, &QLineEdit::textChanged, this, &fSettings::txtTipText_Change);
    connect(btnDefaultTray, &QPushButton::clicked, this, &fSettings::btnDefaultTray_Click);
    connect(btnChangeIcon, &QPushButton::clicked, this, &fSettings::btnChangeIcon_Click);
    connect(btnCancel, &QPushButton::clicked, this, &fSettings::btnCancel_Click);
    connect(btnOkay, &QPushButton::clicked, this, &fSettings::btnOkay_Click);
}

void fSettings::Form_Load() {
    const auto& s = App::instance().settings;
    setWindowTitle(QStringLiteral("Ignite Settings"));
    setWindowIcon(m_main.windowIcon());

    cboRunAction->addItems({QStringLiteral("Do Nothing"), QStringLiteral("Minimize"), QStringLiteral("Exit")});
    // A stored value outside 0 to 2 leaves the combo box with no current entry (index -1), which
    // Apply then treats as "leave the setting unchanged".
    cboRunAction->setCurrentIndex(s.RunAction);
    cboNukeStyle->addItems({QStringLiteral("Send to Recycle Bin"), QStringLiteral("Nuke It!!!")});
    cboNukeStyle->setCurrentIndex(s.NukeStyle);

    showPicture(m_main.trayIcon->picture());
    txtTipText->setText(QString::fromStdString(s.TrayIconMouseOverText));
    txtTipText_Change();

    chkSysTray->setChecked(s.SysTray);
    // setChecked does not emit clicked, so the tray controls must be enabled or disabled here by
    // hand to match the loaded value.
    TrayEnable(s.SysTray);
    chkMinStartup->setChecked(s.MinimizeOnStartup);
    chkCLPreview->setChecked(s.ShowCommandLinePreview);
    chkYourHead->setChecked(s.HelpingHead);
    chkConfirmDelete->setChecked(s.ConfirmQuakeSetDelete);

    // The blank entry is always index 0 and serves as the fallback when the stored base name is
    // not in the list.
    cboBaseQuakeSet->addItem(QString::fromLatin1(BlankBase));
    core::StringList names;
    // Only the combo box items are copied into names, so the index found there is the index to
    // select in the combo box.
    for (int i = 0; i < m_main.lstQuakeSets->count(); ++i) {
        cboBaseQuakeSet->addItem(m_main.lstQuakeSets->item(i)->text());
    }
    for (int i = 0; i < cboBaseQuakeSet->count(); ++i) names.push_back(cboBaseQuakeSet->itemText(i).toStdString());
    // A negative result means the stored name was not found, and the blank entry is selected
    // instead.
    const int base = core::FindListItem(names, s.BaseQuakeSet);
    cboBaseQuakeSet->setCurrentIndex(base >= 0 ? base : 0);

    // The dialog is sized before it is centred, because the centring uses the final width and
    // height.
    adjustSize();
    const QRect screen = ui::screenGeometry();
    // Centres the dialog on the screen; for example, with a 1920-wide screen at x 0 and a 400-wide
    // dialog, the left edge lands at 760.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

// Keeps the icon in m_picture for shownPicture and displays it at 32 by 32 pixels.
void fSettings::showPicture(const QIcon& picture) {
    m_picture = picture;
    trayPic->setPixmap(picture.pixmap(PictureSize, PictureSize));
}

void fSettings::TrayEnable(bool enabled) {
    btnChangeIcon->setEnabled(enabled);
    btnDefaultTray->setEnabled(enabled);
    txtTipText->setEnabled(enabled);
}

void fSettings::chkSysTray_Click() { TrayEnable(chkSysTray->isChecked()); }

void fSettings::txtTipText_Change() { trayPic->setToolTip(txtTipText->text()); }

// Stores the "**DEFAULT**" marker instead of a file path and notifies the main window at once,
// without waiting for Okay.
void fSettings::btnDefaultTray_Click() {
    App::instance().settings.TrayIconPath = "**DEFAULT**";
    showPicture(m_main.defaultTrayIcon);
    emit m_main.settingsChanged();
}

void fSettings::btnChangeIcon_Click() {
    QString chosen;
    {
        // The modal scope lasts only while the file dialog is open and ends before the result is
        // handled.
        const ui::ModalScope modal;
        chosen = ui::OpenFileDialog(this, QStringLiteral("Select a New Tray Icon"), App::instance().AppPath,
                                    QStringLiteral("Icon Files (*.ico *.ICO);;All Files (*)"));
    }
    // An empty result, for example from a cancelled file dialog, resets the icon to the default
    // rather than keeping the previous one.
    if (chosen.isEmpty()) {
        btnDefaultTray_Click();
        return;
    }
    // The path is stored and announced before the picture is loaded; if the file turns out to be
    // an invalid picture, btnDefaultTray_Click below overwrites it with the default marker.
    App::instance().settings.TrayIconPath = ui::PathBytes(chosen);
    emit m_main.settingsChanged();
    try {
        showPicture(ui::LoadTrayPicture(chosen));
    } catch (const core::RunTimeError& e) {
        if (e.number() == core::ErrorNumber::InvalidPicture) {
            ui::HeadMsg(QStringLiteral("Invalid Picture File"), 4, QStringLiteral("08 gfahihaf"));
            btnDefaultTray_Click();
        } else {
            ui::ReportError(e.number(), QString::fromStdString(e.description()),
                            QStringLiteral("<<Settings - Change Icon Button>>"));
        }
    }
}

// Rejecting leaves the settings untouched, apart from any icon change already stored by the icon
// buttons.
void fSettings::btnCancel_Click() { reject(); }

void fSettings::btnOkay_Click() {
    Apply();
    // Apply only updates the Helping Head menu item, so the setting itself has to be written here
    // after Apply.
    App::instance().settings.HelpingHead = chkYourHead->isChecked();
    accept();
}

// Settings are written before each main-window update that reads them, and settingsChanged is
// emitted last, once every field is in place.
void fSettings::Apply() {
    auto& s = App::instance().settings;
    ui::SystemTray& tray = *m_main.trayIcon;

    s.MinimizeOnStartup = chkMinStartup->isChecked();
    m_main.muMinOnStartup->setChecked(s.MinimizeOnStartup);

    s.TrayIconMouseOverText = txtTipText->text().toStdString();
    // Runs after the tip text has been written, so the tray picture is refreshed together with the
    // new text.
    m_main.SetTrayPicture();

    // The icon is removed first and added again only if the box is checked, so a visible icon
    // always picks up the current picture and tip text.
    if (tray.isAdded()) tray.RemoveTrayIcon();
    if (chkSysTray->isChecked()) {
        tray.AddTrayIcon(tray.picture(), QString::fromStdString(s.TrayIconMouseOverText));
        s.SysTray = true;
    } else {
        s.SysTray = false;
    }
    m_main.muSysTray->setChecked(s.SysTray);

    s.ShowCommandLinePreview = chkCLPreview->isChecked();
    m_main.SetPreviewVisible(s.ShowCommandLinePreview);

    s.ConfirmQuakeSetDelete = chkConfirmDelete->isChecked();

    // A value outside the list (a hand-edited file) shows no entry; it stays as it was.
    if (cboRunAction->currentIndex() >= 0) s.RunAction = static_cast<std::int16_t>(cboRunAction->currentIndex());
    // Exactly one startup-action item is checked, the one matching RunAction; for example,
    // RunAction 1 checks item 1 and unchecks items 0 and 2, and a value kept from outside the list
    // leaves all of them unchecked.
    for (std::size_t i = 0; i < m_main.muStartupAction.size(); ++i) {
        m_main.muStartupAction[i]->setChecked(static_cast<int>(i) == s.RunAction);
    }

    if (cboNukeStyle->currentIndex() >= 0) s.NukeStyle = static_cast<std::int16_t>(cboNukeStyle->currentIndex());

    m_main.muHelpOn->setChecked(chkYourHead->isChecked());

    // Choosing the blank entry stores its display text as the base name.
    s.BaseQuakeSet = cboBaseQuakeSet->currentText().toStdString();

    emit m_main.settingsChanged();
}
