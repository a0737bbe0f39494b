/*
 * Tests the settings dialog (fSettings) and what it controls in the main window (fMain): the tray
 * icon and its menu, the quick settings menu, and the helping head window. start() writes an
 * Ignite.ini (with LF turned into CRLF), launches the window through ui::StartIgnite, and keeps
 * ownership in m_w. A test then either opens fSettings modally from btnSettings, driving it from a
 * whenModal callback armed beforehand, or builds an fSettings directly and clicks its buttons
 * without a modal loop. Results are read from ui::App::instance().settings, menu check marks, tray
 * icon state, and the ini written when the window closes. init makes the system tray report
 * available; cleanup closes the window and resets the file dialog answerer, tray availability, the
 * head window and the ini file, so each test starts the same way.
 */
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/ProgramPictures.h"
#include "gui/app/fMain.h"
#include "gui/head/HeadWindow.h"
#include "gui/head/fHead.h"
#include "gui/settings/SystemTray.h"
#include "gui/settings/fSettings.h"
#include "gui/support/GuiTest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every "\n" becomes "\r\n". A "\r\n" already in the text would turn into "\r\r\n", so the ini
// texts in the tests use bare "\n".
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// Gives the tray menu's QuakeSet entries in menu order, so they can be compared with listItems.
QStringList trayEntries(const fMain& w) {
    QStringList out;
    for (const QAction* a : w.muSetsArray) out << a->text();
    return out;
}

QStringList listItems(const fMain& w) {
    QStringList out;
    for (int i = 0; i < w.lstQuakeSets->count(); ++i) out << w.lstQuakeSets->item(i)->text();
    return out;
}

/** Picks entry `index` of `combo` the way a player does: open the list, click the entry. */
void pickComboEntry(QComboBox* combo, int index) {
    // The popup may appear after a delay, so QTRY_VERIFY polls until the view is visible. On
    // failure it returns from this function.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // Clicks the centre of row `index` inside the popup's viewport. The popup is expected to close
    // after the click.
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
}

/** Clicks a check box on its box, as a player does (a wide check box ignores clicks past its text). */
void clickCheck(QCheckBox* box) {
    // The indicator rectangle is asked from the widget's own style, so the click lands on the box
    // whatever the platform style draws.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, r.center());
}

/** Types `text` into `edit` in place of its contents, through the focused widget. */
void retype(QLineEdit* edit, const QString& text) {
    // Focus cannot move into a hidden window, so the window is shown and activated first.
    if (!edit->window()->isVisible()) edit->window()->show();
    edit->window()->activateWindow();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // Ctrl+A selects all and Delete clears it, so the typed text replaces the old contents. The
    // keys go to the focused widget, as real typing would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

/** Runs `body` on the first modal window of type T once it is open (from a short timer). */
template <typename T>
void whenModal(std::function<void(T*)> body) {
    // The timer has no parent and deletes itself once it finds the window. It polls every 20 ms.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, body] {
        // Matches the first active modal window of type T. With T = QDialog, any dialog matches.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            body(w);
            // A failed check returns early: the window must still close, or the test hangs.
            if (w->isVisible()) w->close();
        }
    });
    timer->start();
}

} // namespace

class tst_fSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Owns the main window between start() and cleanup(). Replacing it deletes the previous
    // window.
    std::unique_ptr<fMain> m_w;

    QString iniFile() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Writes the given ini text and starts the main window from the temporary directory, the ini
    // file and a lock file there. Delete-on-close is turned off so that m_w stays the only owner.
    fMain& start(const QByteArray& ini) {
        QFile f(iniFile());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(crlf(ini));
        f.close();
        fMain* w = ui::StartIgnite({m_dir.path(), iniFile(), m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        return *w;
    }
    // Returns an empty array if the ini cannot be read, so any contains() check on it fails.
    QByteArray savedIni() {
        QFile f(iniFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    // Runs before each test, so every tray check sees an available system tray unless the test
    // changes that.
    void init() { ui::SystemTray::setAvailableForTests(true); }
    void cleanup() {
        if (m_w) m_w->close();
        m_w.reset();
        // An empty function removes the file dialog answerer that a test installed.
        ui::SetFileDialogAnswerer({});
        ui::SystemTray::setAvailableForTests(std::nullopt);
        ui::HeadWindow::Unload();
        // Removes the ini, so the next start() writes a fresh one.
        QFile::remove(iniFile());
    }

    void okayAppliesEverySetting() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nQuakeSets=Alpha,Beta\nSysTray=false\nHelpingHead=true\n");
        // Counts settingsChanged: one from the icon choice while the dialog is open, and one from
        // Okay.
        QSignalSpy changed(&w, &fMain::settingsChanged);
        const QString icon = path("fire.png");
        // The file dialog answerer returns this saved picture, so btnChangeIcon opens no real
        // dialog.
        QVERIFY(ui::ProgramPicture(24).save(icon));
        ui::SetFileDialogAnswerer([icon](const ui::FileDialogRequest&) { return icon; });
        QVERIFY(!w.trayIcon->isAdded());

        bool modalWhileOpen = false;
        // Armed before clicking btnSettings, because that click blocks in the dialog's modal loop.
        whenModal<fSettings>([&](fSettings* d) {
            modalWhileOpen = ui::App::instance().ModalWindowOpen;
            QCOMPARE(d->windowTitle(), QStringLiteral("Ignite Settings"));
            // The tip field stays disabled while the tray is off; SysTray=false in the ini.
            QVERIFY(!d->txtTipText->isEnabled());
            // The ini sets no BaseQuakeSet, so the blank entry is selected.
            QCOMPARE(d->cboBaseQuakeSet->currentText(), QStringLiteral("New, Blank QuakeSet"));
            clickCheck(d->chkSysTray);
            QVERIFY(d->txtTipText->isEnabled());
            QVERIFY(d->btnChangeIcon->isEnabled());
            retype(d->txtTipText, QStringLiteral("Frag time"));
            QCOMPARE(d->trayPic->toolTip(), QStringLiteral("Frag time"));
            QTest::mouseClick(d->btnChangeIcon, Qt::LeftButton);
            clickCheck(d->chkMinStartup);
            // The command line preview, the head and delete confirmation all start on, so each
            // click turns one off (HelpingHead=true in the ini).
            clickCheck(d->chkCLPreview);
            clickCheck(d->chkYourHead);
            clickCheck(d->chkConfirmDelete);
            pickComboEntry(d->cboRunAction, 2);
            pickComboEntry(d->cboNukeStyle, 1);
            // Entry 0 is the blank QuakeSet, followed by Alpha and Beta, so entry 2 gives
            // BaseQuakeSet "Beta".
            pickComboEntry(d->cboBaseQuakeSet, 2);
            guitest::saveScreenshot(d, QStringLiteral("fSettings"));
            // The icon choice is stored at once; everything else waits for Okay.
            QCOMPARE(changed.count(), 1);
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QTest::mouseClick(w.btnSettings, Qt::LeftButton);

        const auto& s = ui::App::instance().settings;
        QVERIFY(modalWhileOpen);
        QVERIFY(!ui::App::instance().ModalWindowOpen);
        QCOMPARE(changed.count(), 2);
        QVERIFY(s.MinimizeOnStartup);
        QVERIFY(w.muMinOnStartup->isChecked());
        QCOMPARE(s.TrayIconMouseOverText, std::string("Frag time"));
        QCOMPARE(QString::fromStdString(s.TrayIconPath), icon);
        // The picture and the tip were taken before the icon was added.
        QVERIFY(s.SysTray);
        QVERIFY(w.muSysTray->isChecked());
        QVERIFY(w.trayIcon->isAdded());
        QCOMPARE(w.trayIcon->shownTip(), QStringLiteral("Frag time"));
        // A cache key different from the default icon's shows that the chosen picture is in use.
        QVERIFY(w.trayIcon->shownPicture().cacheKey() != w.defaultTrayIcon.cacheKey());
        // The icon has the single 24×24 size of the saved picture.
        QCOMPARE(w.trayIcon->shownPicture().availableSizes(), QList<QSize>({QSize(24, 24)}));
        QVERIFY(!s.ShowCommandLinePreview);
        QVERIFY(!w.frameCommandLine->isVisible());
        QVERIFY(!w.muCLPShow->isChecked());
        QVERIFY(!s.ConfirmQuakeSetDelete);
        QCOMPARE(s.RunAction, 2);
        QVERIFY(!w.muStartupAction[0]->isChecked());
        QVERIFY(!w.muStartupAction[1]->isChecked());
        QVERIFY(w.muStartupAction[2]->isChecked());
        QCOMPARE(s.NukeStyle, 1);
        QVERIFY(!s.HelpingHead);
        QVERIFY(!w.muHelpOn->isChecked());
        QVERIFY(!ui::HeadWindow::IsVisible());
        QCOMPARE(s.BaseQuakeSet, std::string("Beta"));

        // Closing the window writes the ini.
        w.close();
        const QByteArray saved = savedIni();
        // The settings are expected in exactly this order, one after another, in the saved [Main]
        // section.
        QVERIFY2(saved.contains("\r\nSysTray=true\r\nTrayIconPath=" + QFile::encodeName(icon) +
                               "\r\nTrayIconMouseOverText=Frag time\r\nMinimizeOnStartup=true\r\n"
                               "HelpingHead=false\r\nShowCommandLinePreview=false\r\nConfirmQuakeSetDelete=false\r\n"
                               "NukeStyle=1\r\nRunAction=2\r\nBaseQuakeSet=Beta\r\n"), saved.constData());
        QVERIFY(answers.shown().isEmpty());
    }

    void turningTheIconOffRemovesIt() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\nTrayIconMouseOverText=Old tip\n");
        QVERIFY(w.trayIcon->isAdded());
        QCOMPARE(w.trayIcon->shownTip(), QStringLiteral("Old tip"));
        {
            // Built directly rather than exec'd: Okay applies the settings without a modal loop,
            // and the end of the block destroys the dialog.
            fSettings d(w, &w);
            QVERIFY(d.chkSysTray->isChecked());
            retype(d.txtTipText, QStringLiteral("New tip"));
            QTest::mouseClick(d.btnOkay, Qt::LeftButton);
        }
        // Already on: removed and added again with the new tip.
        QVERIFY(w.trayIcon->isAdded());
        QCOMPARE(w.trayIcon->shownTip(), QStringLiteral("New tip"));
        {
            fSettings d(w, &w);
            clickCheck(d.chkSysTray);
            QVERIFY(!d.txtTipText->isEnabled());
            QTest::mouseClick(d.btnOkay, Qt::LeftButton);
        }
        // Unchecking SysTray and pressing Okay removes the icon, clears the setting and unticks
        // the menu entry.
        QVERIFY(!w.trayIcon->isAdded());
        QVERIFY(!ui::App::instance().settings.SysTray);
        QVERIFY(!w.muSysTray->isChecked());
    }

    void cancelKeepsTheChosenIcon() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\n");
        const QString icon = path("mine.png");
        QVERIFY(ui::ProgramPicture(16).save(icon));
        QList<ui::FileDialogRequest> asked;
        int modalDepth = 0;
        // Records each request and the modal depth at the moment the file dialog was asked for.
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest& r) {
            asked << r;
            modalDepth = ui::App::instance().ModalWindowOpen.depth();
            return icon;
        });
        const qint64 shownBefore = w.trayIcon->shownPicture().cacheKey();
        {
            // Marks a modal window as open, as exec() of the dialog would. The file dialog raises
            // the depth to 2.
            const ui::ModalScope modal;
            fSettings d(w, &w);
            // No TrayIconPath is set, so the dialog's preview starts on the built-in icon.
            QCOMPARE(d.shownPicture().cacheKey(), w.defaultTrayIcon.cacheKey());
            QTest::mouseClick(d.btnChangeIcon, Qt::LeftButton);
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].title, QStringLiteral("Select a New Tray Icon"));
            QCOMPARE(asked[0].directory, m_dir.path());
            QVERIFY(asked[0].filter.startsWith(QStringLiteral("Icon Files (*.ico")));
            QVERIFY(asked[0].filter.contains(QStringLiteral(";;All Files (*)")));
            QCOMPARE(modalDepth, 2);
            // The file dialog closing does not end the settings dialog's modal state.
            QVERIFY(ui::App::instance().ModalWindowOpen);
            QVERIFY(d.shownPicture().cacheKey() != w.defaultTrayIcon.cacheKey());
            // The chosen path is stored as soon as it is picked, before Okay or Cancel.
            QCOMPARE(QString::fromStdString(ui::App::instance().settings.TrayIconPath), icon);
            QTest::mouseClick(d.btnCancel, Qt::LeftButton);
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        // Cancel does not undo the stored icon path.
        QCOMPARE(QString::fromStdString(ui::App::instance().settings.TrayIconPath), icon);
        // The notification area shows the new picture only after the next Okay or start.
        QCOMPARE(w.trayIcon->shownPicture().cacheKey(), shownBefore);
        w.close();
        QVERIFY(savedIni().contains("\r\nTrayIconPath=" + QFile::encodeName(icon) + "\r\n"));
        QVERIFY(answers.shown().isEmpty());
    }

    void iconButtonsFallBackToTheBuiltInIcon() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\n");
        const QString notAPicture = path("notes.ico");
        // A file with an .ico name but text contents, so loading it as a picture fails.
        writeFile(notAPicture, "this is no icon");
        auto& s = ui::App::instance().settings;
        fSettings d(w, &w);

        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest&) { return notAPicture; });
        QTest::mouseClick(d.btnChangeIcon, Qt::LeftButton);
        // The invalid picture brings one message with the text, style and script compared below.
        // The path falls back to "**DEFAULT**".
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown()[0].text, QStringLiteral("Invalid Picture File"));
        QCOMPARE(answers.shown()[0].style, 4);
        QCOMPARE(answers.shown()[0].script, QStringLiteral("08 gfahihaf"));
        QCOMPARE(s.TrayIconPath, std::string("**DEFAULT**"));
        QCOMPARE(d.shownPicture().cacheKey(), w.defaultTrayIcon.cacheKey());

        const QString good = path("good.png");
        QVERIFY(ui::ProgramPicture(16).save(good));
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest&) { return good; });
        QTest::mouseClick(d.btnChangeIcon, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(s.TrayIconPath), good);
        // Cancelling the file dialog goes back to the built-in icon.
        ui::SetFileDialogAnswerer([](const ui::FileDialogRequest&) { return QString(); });
        QTest::mouseClick(d.btnChangeIcon, Qt::LeftButton);
        QCOMPARE(s.TrayIconPath, std::string("**DEFAULT**"));
        QCOMPARE(d.shownPicture().cacheKey(), w.defaultTrayIcon.cacheKey());

        // The answerer still returns empty here. Then the good file is picked, and btnDefaultTray
        // resets the path. Neither action shows a message; the count stays at 1.
        QTest::mouseClick(d.btnChangeIcon, Qt::LeftButton);
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest&) { return good; });
        QTest::mouseClick(d.btnChangeIcon, Qt::LeftButton);
        QTest::mouseClick(d.btnDefaultTray, Qt::LeftButton);
        QCOMPARE(s.TrayIconPath, std::string("**DEFAULT**"));
        QCOMPARE(answers.shown().size(), 1);
    }

    // A null `contents` means no file at all. "dir", "fifo" and "png" ask for a directory, a named
    // pipe or a real picture. Any other bytes, including empty ones, are written as the file's
    // contents.
    void missingOrInvalidIconFileAtStart_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("kept");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("not a picture") << QByteArray("GIF89a but not really") << false;
        QTest::newRow("empty file") << QByteArray("") << false;
        QTest::newRow("a directory") << QByteArray("dir") << false;
        QTest::newRow("a named pipe") << QByteArray("fifo") << false;
        QTest::newRow("a picture") << QByteArray("png") << true;
    }
    void missingOrInvalidIconFileAtStart() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, kept);
        const QString file = path("tray.ico");
        // Clears whatever kind of entry an earlier row left at this path.
        QFile::remove(file);
        QDir(file).removeRecursively();
        if (contents == "png") QVERIFY(ui::ProgramPicture(16).save(file, "PNG"));
        else if (contents == "dir") QVERIFY(QDir().mkpath(file));
        else if (contents == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (!contents.isNull()) writeFile(file, contents);

        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\nTrayIconPath=" + QFile::encodeName(file) + "\n");
        // None of these cases shows a message. Only an unreadable file does; see the next test.
        QVERIFY(answers.shown().isEmpty());
        const auto& s = ui::App::instance().settings;
        QVERIFY(w.trayIcon->isAdded());
        if (kept) {
            QCOMPARE(QString::fromStdString(s.TrayIconPath), file);
            QVERIFY(w.trayIcon->shownPicture().cacheKey() != w.defaultTrayIcon.cacheKey());
        } else {
            QCOMPARE(s.TrayIconPath, std::string("**DEFAULT**"));
            QCOMPARE(w.trayIcon->shownPicture().cacheKey(), w.defaultTrayIcon.cacheKey());
            // On fallback the default marker is also written back to the ini.
            w.close();
            QVERIFY(savedIni().contains("\r\nTrayIconPath=**DEFAULT**\r\n"));
        }
        QFile::remove(file);
        QDir(file).removeRecursively();
    }

    void unreadableIconFileIsReported() {
        // root can read the file whatever its permissions, so the unreadable case cannot be made.
        if (::geteuid() == 0) QSKIP("root reads every file");
        const QString file = path("locked.png");
        QVERIFY(ui::ProgramPicture(16).save(file));
        // Leaving only WriteOwner takes away read permission from the owner.
        QFile::setPermissions(file, QFileDevice::WriteOwner);
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\nTrayIconPath=" + QFile::encodeName(file) + "\n");
        QCOMPARE(answers.shown().size(), 1);
        // Unlike an invalid file, an unreadable one keeps its path in the settings. It is reported
        // with a message, and the built-in picture is shown instead.
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("\r<Setting the Tray Icon>\r")));
        QCOMPARE(QString::fromStdString(ui::App::instance().settings.TrayIconPath), file);
        QCOMPARE(w.trayIcon->shownPicture().cacheKey(), w.defaultTrayIcon.cacheKey());
        QFile::remove(file);
    }

    void longTipIsCut() {
        guitest::MessageAnswers answers;
        // 60 "x" characters plus 10 letters make a 70-character tip. The icon shows only its first
        // 63 characters, both in the wrapper and in the platform tray icon.
        const QByteArray tip = QByteArray(60, 'x') + "abcdefghij";
        fMain& w = start("[Main]\nSysTray=true\nTrayIconMouseOverText=" + tip + "\n");
        QCOMPARE(w.trayIcon->shownTip(), QString::fromLatin1(tip.left(63)));
        QCOMPARE(w.trayIcon->platformIcon()->toolTip(), QString::fromLatin1(tip.left(63)));
        // The setting itself keeps the whole text.
        w.close();
        QVERIFY(savedIni().contains("TrayIconMouseOverText=" + tip + "\r\n"));
    }

    void deletedBaseQuakeSetSelectsBlank_data() {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("shown");
        // A missing name and an empty name both select the blank entry. "TUNED" matches "Tuned"
        // without regard to case and is shown with the list's spelling.
        QTest::newRow("deleted") << QByteArray("Gone") << QStringLiteral("New, Blank QuakeSet");
        QTest::newRow("empty") << QByteArray("") << QStringLiteral("New, Blank QuakeSet");
        QTest::newRow("other case") << QByteArray("TUNED") << QStringLiteral("Tuned");
    }
    void deletedBaseQuakeSetSelectsBlank() {
        QFETCH(QByteArray, base);
        QFETCH(QString, shown);
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nQuakeSets=Plain,Tuned\nBaseQuakeSet=" + base +
                         "\n[QuakeSet Tuned]\nGLWidth=1024\n");
        fSettings d(w, &w);
        // The combo holds the blank entry plus the two QuakeSets.
        QCOMPARE(d.cboBaseQuakeSet->count(), 3);
        QCOMPARE(d.cboBaseQuakeSet->currentText(), shown);
        QTest::mouseClick(d.btnOkay, Qt::LeftButton);
        // Okay stores the shown text, so "TUNED" is saved as "Tuned".
        QCOMPARE(QString::fromStdString(ui::App::instance().settings.BaseQuakeSet), shown);

        retype(w.txtSetName, QStringLiteral("Zeta"));
        QTest::mouseClick(w.btnNewQuakeSet, Qt::LeftButton);
        QCOMPARE(listItems(w), QStringList({"Plain", "Tuned", "Zeta"}));
        QCOMPARE(w.QuakeSetTable[2].Name, std::string("Zeta"));
        // A new set copies GLWidth 1024 from a Tuned base. From the blank base it gets 640.
        QCOMPARE(w.QuakeSetTable[2].GLWidth, shown == QStringLiteral("Tuned") ? 1024 : 640);
    }

    void choicesOutsideTheListsAreKept() {
        guitest::MessageAnswers answers;
        // RunAction 7 and NukeStyle −3 fall outside the combo lists. The combos show no selection
        // (−1), and Okay keeps the stored numbers.
        fMain& w = start("[Main]\nRunAction=7\nNukeStyle=-3\n");
        fSettings d(w, &w);
        QCOMPARE(d.cboRunAction->currentIndex(), -1);
        QCOMPARE(d.cboNukeStyle->currentIndex(), -1);
        QTest::mouseClick(d.btnOkay, Qt::LeftButton);
        QCOMPARE(ui::App::instance().settings.RunAction, 7);
        QCOMPARE(ui::App::instance().settings.NukeStyle, -3);
        for (QAction* a : w.muStartupAction) QVERIFY(!a->isChecked());
    }

    void trayMenuFollowsTheQuakeSetList() {
        guitest::MessageAnswers answers(2);
        fMain& w = start("[Main]\nQuakeSets=Beta,Delta,Alpha\nSysTray=true\n");
        QCOMPARE(trayEntries(w), QStringList({"Beta", "Delta", "Alpha"}));
        // The separator comes straight after the three QuakeSet entries, at index 3.
        QCOMPARE(w.muTray->actions().indexOf(w.muSep1), 3);

        retype(w.txtSetName, QStringLiteral("Charlie"));
        QTest::mouseClick(w.btnNewQuakeSet, Qt::LeftButton);
        QCOMPARE(trayEntries(w), listItems(w));
        QVERIFY(trayEntries(w).contains(QStringLiteral("Charlie")));

        // Renames row 0, "Beta", to "Echo". After that the old name must be gone from the tray
        // menu.
        w.lstQuakeSets->setCurrentRow(0);
        retype(w.txtSetName, QStringLiteral("Echo"));
        QTest::mouseClick(w.btnRename, Qt::LeftButton);
        QCOMPARE(trayEntries(w), listItems(w));
        QVERIFY(!trayEntries(w).contains(QStringLiteral("Beta")));

        w.lstQuakeSets->setCurrentRow(1);
        const QString doomed = w.lstQuakeSets->currentItem()->text();
        QTest::mouseClick(w.btnRemoveQuakeSet, Qt::LeftButton);
        QCOMPARE(trayEntries(w), listItems(w));
        QVERIFY(!trayEntries(w).contains(doomed));
        // After the removal, the separator still sits right after the remaining set entries.
        QCOMPARE(w.muTray->actions().indexOf(w.muSep1), w.lstQuakeSets->count());

        // An entry selects its QuakeSet and launches it.
        QStringList launched;
        connect(&w, &fMain::runRequested, &w, [&] { launched << w.lstQuakeSets->currentItem()->text(); });
        w.lstQuakeSets->setCurrentRow(0);
        const int last = w.lstQuakeSets->count() - 1;
        // Triggering the last entry selects that row, sets the window title and asks for a run. A
        // second trigger on the row that is already selected still launches, so the count becomes
        // 2.
        w.muSetsArray[static_cast<std::size_t>(last)]->trigger();
        QCOMPARE(launched, QStringList({w.lstQuakeSets->item(last)->text()}));
        QCOMPARE(w.lstQuakeSets->currentRow(), last);
        QCOMPARE(w.windowTitle(), QStringLiteral("Ignite [%1]").arg(w.lstQuakeSets->item(last)->text()));
        w.muSetsArray[static_cast<std::size_t>(last)]->trigger();
        QCOMPARE(launched.size(), 2);
    }

    void trayEventsDoNothingWhileModal() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\n");
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With the tray on, minimising hides the window into the tray.
        w.showMinimized();
        QTRY_VERIFY(w.isHidden());
        {
            // While a modal window is marked open, double-click and context requests from the tray
            // are ignored.
            const ui::ModalScope modal;
            emit w.trayIcon->doubleClicked();
            emit w.trayIcon->contextRequested();
            QVERIFY(w.isHidden());
            QVERIFY(!w.muTray->isVisible());
        }
        // With the about box open, a right click on the icon does nothing either.
        bool menuShown = true;
        whenModal<QDialog>([&](QDialog* about) {
            emit w.trayIcon->contextRequested();
            menuShown = w.muTray->isVisible();
            about->close();
        });
        w.btnAbout_Click();
        QVERIFY(!menuShown);

        // Once nothing is modal, the same signals work: a context request shows the menu, and a
        // double-click restores the window with its command line preview, which is on by default.
        emit w.trayIcon->contextRequested();
        QTRY_VERIFY(w.muTray->isVisible());
        guitest::saveScreenshot(w.muTray, QStringLiteral("muTray"));
        w.muTray->close();
        emit w.trayIcon->doubleClicked();
        QTRY_VERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
        QVERIFY(w.frameCommandLine->isVisible());
    }

    void minimisedAtStartLivesInTheTray() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\nMinimizeOnStartup=true\nShowCommandLinePreview=false\n");
        // ShowAfterLoad then applies MinimizeOnStartup from a hidden start, which leaves the
        // window in the tray.
        w.hide();
        w.ShowAfterLoad();
        QTRY_VERIFY(w.isHidden());
        // The head stays hidden while the window is in the tray. It appears only after a
        // double-click restores the window.
        QVERIFY(!ui::HeadWindow::IsVisible());
        emit w.trayIcon->doubleClicked();
        QTRY_VERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
        QVERIFY(!w.frameCommandLine->isVisible());
        QVERIFY(!w.muCLPShow->isChecked());
        QTRY_VERIFY(ui::HeadWindow::IsVisible());
    }

    void withoutATrayMinimisingKeepsTheWindow() {
        // Without a tray, the icon is still reported as added, but minimising leaves a minimised
        // window instead of hiding it. The SysTray setting is kept in the ini.
        ui::SystemTray::setAvailableForTests(false);
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=true\n");
        QVERIFY(w.trayIcon->isAdded());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showMinimized();
        QTRY_VERIFY(w.isMinimized());
        QVERIFY(!w.isHidden());
        w.close();
        QVERIFY(savedIni().contains("\r\nSysTray=true\r\n"));
    }

    void quickSettingsMenu() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nSysTray=false\nMinimizeOnStartup=false\nRunAction=0\n");
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy changed(&w, &fMain::settingsChanged);
        const QPoint at = w.btnSettings->mapTo(&w, w.btnSettings->rect().center());
        // The right-click is sent to the window handle at btnSettings' centre, in window
        // coordinates, and opens the quick settings menu.
        QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(w.muSettings->isVisible());
        QCOMPARE(w.muSettings->title(), QStringLiteral("Settings"));
        QCOMPARE(w.muStartupDaddy->title(), QStringLiteral("Action on Run"));
        guitest::saveScreenshot(w.muSettings, QStringLiteral("muSettings"));
        w.muSettings->close();
        const auto& s = ui::App::instance().settings;

        w.muSysTray->trigger();
        // Each trigger flips the setting, the check mark and whether the icon is added.
        QVERIFY(s.SysTray && w.muSysTray->isChecked() && w.trayIcon->isAdded());
        w.muSysTray->trigger();
        QVERIFY(!s.SysTray && !w.muSysTray->isChecked() && !w.trayIcon->isAdded());

        w.muMinOnStartup->trigger();
        QVERIFY(s.MinimizeOnStartup && w.muMinOnStartup->isChecked());

        w.muCLPShow->trigger();
        QVERIFY(!s.ShowCommandLinePreview && !w.muCLPShow->isChecked());
        QVERIFY(!w.frameCommandLine->isVisible());

        for (int pick : {1, 2, 1, 0}) {
            w.muStartupAction[static_cast<std::size_t>(pick)]->trigger();
            QCOMPARE(s.RunAction, pick);
            for (int i = 0; i < 3; ++i) QCOMPARE(w.muStartupAction[static_cast<std::size_t>(i)]->isChecked(), i == pick);
        }
        // Eight changes in all: two tray toggles, one minimise-on-startup, one preview, and four
        // run-action picks.
        QCOMPARE(changed.count(), 8);
        w.close();
        const QByteArray saved = savedIni();
        QVERIFY(saved.contains("\r\nMinimizeOnStartup=true\r\n"));
        QVERIFY(saved.contains("\r\nShowCommandLinePreview=false\r\n"));
        // SysTray ends false after two toggles, and RunAction ends on the last pick, 0.
        QVERIFY(saved.contains("\r\nSysTray=false\r\n"));
        QVERIFY(saved.contains("\r\nRunAction=0\r\n"));
    }

    void closedHelpingHeadComesBackFromTheMenu() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nHelpingHead=true\n");
        QTRY_VERIFY(ui::HeadWindow::IsVisible());
        QVERIFY(w.muHelpOn->isChecked());
        QSignalSpy toggled(w.muHelpOn, &QAction::toggled);
        // Closing the head window turns the setting off and unticks the menu entry.
        ui::HeadWindow::window()->close();
        QTRY_VERIFY(!ui::HeadWindow::IsVisible());
        QVERIFY(!ui::App::instance().settings.HelpingHead);
        QVERIFY(!w.muHelpOn->isChecked());
        QCOMPARE(toggled.count(), 0); // only the check mark changed; the menu's handler did not run

        // A trigger flips the entry and runs its handler, which shows the head again. The second
        // trigger hides it.
        w.muHelpOn->trigger();
        QTRY_VERIFY(ui::HeadWindow::IsVisible());
        QVERIFY(ui::App::instance().settings.HelpingHead);
        QVERIFY(w.muHelpOn->isChecked());

        w.muHelpOn->trigger();
        QTRY_VERIFY(!ui::HeadWindow::IsVisible());
        QVERIFY(!ui::App::instance().settings.HelpingHead);
    }

    void settingsDialogBringsTheHeadBack() {
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nHelpingHead=false\n");
        QVERIFY(!ui::HeadWindow::IsVisible());
        // Ticking the head box and pressing Okay shows the head and ticks the menu entry.
        whenModal<fSettings>([](fSettings* d) {
            QVERIFY(!d->chkYourHead->isChecked());
            clickCheck(d->chkYourHead);
            QTest::mouseClick(d->btnOkay, Qt::LeftButton);
        });
        QTest::mouseClick(w.btnSettings, Qt::LeftButton);
        QTRY_VERIFY(ui::HeadWindow::IsVisible());
        QVERIFY(w.muHelpOn->isChecked());
    }
};

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(tst_fSettings)
#include "tst_fSettings.moc"
