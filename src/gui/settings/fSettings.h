#pragma once

#include <QDialog>
#include <QIcon>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class fMain;

/**
 * The settings dialog: edits the application settings of the main window. Okay applies
 * them all; Cancel leaves them, except the icon choice, which the icon buttons store at once.
 */
class fSettings : public QDialog {
    Q_OBJECT

public:
    explicit fSettings(fMain& main, QWidget* parent = nullptr);

    // --- fixed names: controls ---
    QCheckBox* chkSysTray = nullptr;
    QLabel* trayPic = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtTipText = nullptr;
    QPushButton* btnChangeIcon = nullptr;
    QPushButton* btnDefaultTray = nullptr;
    QCheckBox* chkMinStartup = nullptr;
    QCheckBox* chkCLPreview = nullptr;
    QCheckBox* chkYourHead = nullptr;
    QCheckBox* chkConfirmDelete = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboRunAction = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cboNukeStyle = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cboBaseQuakeSet = nullptr;
    QPushButton* btnOkay = nullptr;
    QPushButton* btnCancel = nullptr;

    // --- fixed names: procedures and handlers ---
    /** Enables or disables the icon and tip controls together. */
    void TrayEnable(bool enabled);
    /** Copies the dialog into the settings, in the one order the main window relies on. */
    void Apply();
    void chkSysTray_Click();
    void txtTipText_Change();
    void btnDefaultTray_Click();
    void btnChangeIcon_Click();
    void btnCancel_Click();
    void btnOkay_Click();

    /** The picture trayPic shows now. */
    QIcon shownPicture() const { return m_picture; }

private:
    void buildControls();
    void Form_Load();
    void showPicture(const QIcon& picture);

    fMain& m_main;
    QIcon m_picture;
};
