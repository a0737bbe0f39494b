/*
 * Qt Test cases for starting, using and closing the main window through ui::StartIgnite. The ini
 * and lock files live in a temporary directory, and init removes both before each test. Each test
 * writes or removes Ignite.ini, starts the program, and checks the QuakeSet list, the visible
 * options frame, hints, the preview, tray behaviour, or the ini text written on close. A
 * guitest::MessageAnswers object is held during each start so that messages are recorded rather
 * than shown, and tests check how many were shown and what they said.
 */
#include "core/settings/QuakeSet.h"
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/HintTable.h"
#include "gui/app/Hints.h"
#include "gui/app/fMain.h"
#include "gui/settings/fSettings.h"
#include "gui/support/GuiTest.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class tst_fMain : public QObject {
    Q_OBJECT

private:
    // One temporary directory serves every test of this object.
    QTemporaryDir m_dir;
    // The three paths are the directory, then the ini file and then the lock file.
    ui::StartPaths paths() const {
        return {m_dir.path(), m_dir.filePath(QStringLiteral("Ignite.ini")), m_dir.filePath(QStringLiteral("lock"))};
    }
    void writeIni(const QByteArray& text) {
        QFile f(paths().iniFile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Gives an empty array when the file is missing.
    QByteArray readIni() {
        QFile f(paths().iniFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns null when start-up is refused. Delete-on-close is turned off so that close() leaves
    // the window for the unique_ptr to delete, and it is not deleted twice.
    std::unique_ptr<fMain> start() {
        fMain* w = ui::StartIgnite(paths());
        if (w != nullptr) w->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<fMain>(w);
    }
    // Returns the index of the only visible frame of the eight, -1 if none is visible, and -2 once
    // a second visible one is found. For example, frames 2 and 5 visible go from -1 to 2 to -2.
    static int visibleFrame(fMain& w) {
        int found = -1;
        for (int i = 0; i < 8; ++i) {
            if (w.frmOptions[static_cast<std::size_t>(i)]->isVisibleTo(&w)) found = found == -1 ? i : -2;
        }
        return found;
    }

private slots:
    void init() {
        QFile::remove(paths().iniFile);
        QFile::remove(paths().lockFile);
    }

    // With no ini file, start-up makes one "Default" QuakeSet, shows frame 0 and the command line
    // preview, offers three mission packs and shows no message.
    void firstStartWithoutSettingsFile() {
        guitest::MessageAnswers answers;
        auto w = start();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* list = w->findChild<QListWidget*>(QStringLiteral("lstQuakeSets"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Default"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ignite [Default]"));
        QCOMPARE(visibleFrame(*w), 0);
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("btnFrameChange"))->text(),
                 QStringLiteral("General (Click to change...)"));
        QVERIFY(w->findChild<QGroupBox*>(QStringLiteral("frameCommandLine"))->isVisible());
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cboMissionPack"))->count(), 3);

        // Centred on the screen (within the rounding of twips).
        const QRect screen = w->screen()->geometry();
        QVERIFY(qAbs(w->x() - (screen.width() - w->width()) / 2) <= 2);
        QVERIFY(qAbs(w->y() - (screen.height() - w->height()) / 2) <= 2);
        guitest::saveScreenshot(w.get(), QStringLiteral("fMain"));

        QVERIFY(answers.shown().isEmpty());
        w->close();
        const QByteArray saved = readIni();
        // Selecting the first QuakeSet applied its game location, which entered the history.
        const QByteArray location = QFile::encodeName(QString::fromStdString(core::settings::DefaultQuakeDir())) + "/quake";
        // The ini is written with CRLF line ends, with the Main section first and each QuakeSet
        // section after a blank line. The last line written is GLFlashblend.
        QVERIFY(saved.startsWith("[Main]\r\nQuakeSets=Default\r\nDefaultQuakeSet=Default\r\nQuakeLocations=" +
                                 location + "\r\nSysTray=false\r\n"));
        QVERIFY(saved.contains("\r\n\r\n[QuakeSet Default]\r\nQuakeDir="));
        QVERIFY(saved.endsWith("GLFlashblend=0\r\n"));
    }

    void fixedHintsReachTheirControls() {
        guitest::MessageAnswers answers;
        auto w = start();
        QVERIFY(w);
        // Every control the table names is there to take its hint.
        QCOMPARE(ui::SetHintsFromTable(w.get()), QStringList());
        // The settings window is built with the main window as its parent, and its hint table is
        // checked the same way.
        fSettings settings(*w, w.get());
        QCOMPARE(ui::SetHintsFromTable(&settings), QStringList());

        struct Case {
            QWidget* widget;
            const char* hint;
        };
        auto named = [&w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };
        const Case cases[] = {
            {w.get(), "01 a2Move your mouse over an area, and I, Helping Head, will give you helpful hints."},
            {named("chkGLshadows"), "01 a2Check this if you have GLQuake.  That is an ORDER!  Shadows are SO COOL!"},
            {named("txtGLPlayerMip"), "01 a2Supposedly you need to have gl_playermip set to 2 when you play GLQuake.  "
                                      "I have no idea what this means, but go for it!"},
            {named("frmOptions_5"), "01 a2Manipulate the config files you want to execute."},
            {named("btnRunQuake"), "08 cbadedab0You FINALLY ready?  Then click here and let's get busy!  I'll see you "
                                   "inside..."},
            {w->findChild<QPlainTextEdit*>(QStringLiteral("lblCommandLine"))->viewport(),
             "01 a2This is the preview area.  It shows the command line Ignite will run when you finally get around to "
             "launching Quake.  It also shows the temporary config file that will be executed, if necessary."},
            {settings.findChild<QWidget*>(QStringLiteral("btnCancel")),
             "08 gfahihaf0Close this window and discard any changes you just made..."},
        };
        // HintOf gives the exact hint strings, including each one's letters and motion.
        for (const Case& c : cases) QCOMPARE(ui::HintOf(c.widget), QString::fromLatin1(c.hint));
        // Hints that depend on the program's state stay with it: no patches here.
        QVERIFY(ui::HintOf(named("framePatches")).startsWith(QStringLiteral("08 gfahihaf0This is where you could")));
        // framePatches has no fixed entry, so its hint comes only from the program's state.
        QVERIFY(ui::FixedHint(QStringLiteral("fMain"), QStringLiteral("framePatches")).isEmpty());
    }

    // Another lock holder makes start return null after one plain message, and no ini file is
    // written. tryLock(0) does not wait.
    void secondCopyIsRefused() {
        QLockFile other(paths().lockFile);
        QVERIFY(other.tryLock(0));
        guitest::MessageAnswers answers;
        auto w = start();
        QVERIFY(!w);
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().at(0).kind, ui::ShownMessage::Kind::Plain);
        QCOMPARE(answers.shown().at(0).text,
                 QStringLiteral("I know you love Ignite, but you may only run one copy at a time."));
        QVERIFY(!QFile::exists(paths().iniFile));
    }

    // The default name is matched ignoring case, so DEATHMATCH selects Deathmatch. An unknown name
    // selects the first set. Frames 8 and -1 fall back to 0, and 7, the last valid frame, is kept.
    void startQuakeSetAndFrame_data() {
        QTest::addColumn<QByteArray>("main");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("frame");
        QTest::newRow("default found ignoring case") << QByteArray("DefaultQuakeSet=DEATHMATCH\r\nLastFrame=2\r\n")
                                                    << QStringLiteral("Deathmatch") << 2;
        QTest::newRow("unknown default selects the first")
            << QByteArray("DefaultQuakeSet=Nope\r\nLastFrame=8\r\n") << QStringLiteral("Alpha") << 0;
        QTest::newRow("negative frame") << QByteArray("LastFrame=-1\r\n") << QStringLiteral("Alpha") << 0;
        QTest::newRow("accented letters are not folded")
            << QByteArray("DefaultQuakeSet=\xc3\xa4rger\r\nLastFrame=7\r\n") << QStringLiteral("Alpha") << 7;
    }
    void startQuakeSetAndFrame() {
        QFETCH(QByteArray, main);
        QFETCH(QString, selected);
        QFETCH(int, frame);
        writeIni("[Main]\r\nQuakeSets=Alpha,Deathmatch,\xc3\x84rger\r\n" + main);
        guitest::MessageAnswers answers;
        auto w = start();
        QVERIFY(w);
        auto* list = w->findChild<QListWidget*>(QStringLiteral("lstQuakeSets"));
        QCOMPARE(list->currentItem()->text(), selected);
        QCOMPARE(visibleFrame(*w), frame);
        // The setting is corrected along with the visible frame, so an out-of-range LastFrame is
        // not saved back.
        QCOMPARE(ui::App::instance().settings.LastFrame, frame);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ignite [%1]").arg(selected));
    }

    // Triggering a frame menu item checks only that item and renames the change button. The loop
    // then shows all eight frames for screenshots.
    void frameMenuSwitchesFrames() {
        guitest::MessageAnswers answers;
        auto w = start();
        w->muFrame[2]->trigger();
        QCOMPARE(visibleFrame(*w), 2);
        QVERIFY(w->muFrame[2]->isChecked());
        QVERIFY(!w->muFrame[0]->isChecked());
        QCOMPARE(w->btnFrameChange->text(), QStringLiteral("Network (Click to change...)"));
        for (int i = 0; i < 8; ++i) {
            w->muFrame_Click(i);
            guitest::saveScreenshot(w.get(), QStringLiteral("fMain_frame%1").arg(i));
        }
    }

    // The preview starts hidden from the ini. SetPreviewVisible(true) shows it, checks its menu
    // item and makes the window taller.
    void previewHidesAndShrinks() {
        writeIni("[Main]\r\nShowCommandLinePreview=false\r\n");
        guitest::MessageAnswers answers;
        auto w = start();
        w->show();
        QVERIFY(!w->frameCommandLine->isVisible());
        QVERIFY(!w->muCLPShow->isChecked());
        const int small = w->height();
        w->SetPreviewVisible(true);
        QVERIFY(w->frameCommandLine->isVisible());
        QVERIFY(w->muCLPShow->isChecked());
        QVERIFY(w->height() > small);
    }

    // With SysTray on, minimising keeps the head setting and its menu check on.
    void minimisingKeepsHelpingHeadOn() {
        writeIni("[Main]\r\nSysTray=true\r\n");
        guitest::MessageAnswers answers;
        auto w = start();
        w->ShowAfterLoad();
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
        QVERIFY(ui::App::instance().settings.HelpingHead);
        QVERIFY(w->muHelpOn->isChecked());
        // This test platform has no notification area, so the window must stay reachable.
        if (!QSystemTrayIcon::isSystemTrayAvailable()) QVERIFY(!w->isHidden());
    }

    // The ini is read loosely: a lower-case section name, bare CR and bare LF line ends, and a
    // default matched in any case. It is written back with CRLF, the default is written in the
    // set's own case, the order B,A is kept, RunAction 1.5 is saved as 2 and the oversized
    // NukeStyle as 0. Within AdditionalCommands, "&&" becomes CRLF in memory and is turned back on
    // save.
    void settingsFileIsWrittenWholeOnClose() {
        writeIni("[main]\rQuakeSets=B,A\rDefaultQuakeSet=a\rRunAction=1.5\rNukeStyle=99999999999\r"
                 "[QuakeSet A]\nAdditionalCommands=bind x jump&&bind y fire\nGLWidth=1024\n");
        guitest::MessageAnswers answers;
        auto w = start();
        QCOMPARE(w->QuakeSetTable.size(), std::size_t(2));
        QCOMPARE(w->QuakeSetTable[1].AdditionalCommands, std::string("bind x jump\r\nbind y fire"));
        w->close();
        const QByteArray saved = readIni();
        QVERIFY(saved.startsWith("[Main]\r\nQuakeSets=B,A\r\nDefaultQuakeSet=A\r\n"));
        QVERIFY(saved.contains("\r\nNukeStyle=0\r\nRunAction=2\r\n"));
        QVERIFY(saved.contains("[QuakeSet A]\r\n"));
        QVERIFY(saved.contains("AdditionalCommands=bind x jump&&bind y fire\r\n"));
        QVERIFY(saved.contains("GLWidth=1024\r\n"));
    }

    // GLWidth 99999 is reported once, as error 6, in a style 4 head box with the script "08
    // gfahihaf". The set is still loaded with its other values, and GLWidth falls back to 640.
    void overflowingQuakeSetIsReportedAndKept() {
        writeIni("[Main]\r\nQuakeSets=Big\r\n[QuakeSet Big]\r\nQuakeDir=/games/q\r\nMouseLook=1\r\nGLWidth=99999\r\n");
        guitest::MessageAnswers answers;
        auto w = start();
        QVERIFY(w);
        QCOMPARE(answers.shown().size(), 1);
        const ui::ShownMessage m = answers.shown().at(0);
        QCOMPARE(m.kind, ui::ShownMessage::Kind::Head);
        QCOMPARE(m.style, 4);
        QCOMPARE(m.script, QStringLiteral("08 gfahihaf"));
        QVERIFY(m.text.startsWith(QStringLiteral("Ignite Error:\rVersion 0.93 Beta\rNumber 6\r")));
        QVERIFY(m.text.contains(QStringLiteral("\r<Loading QuakeSet Big from INI File>\rReport to <")));
        QCOMPARE(w->QuakeSetTable[0].Name, std::string("Big"));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/games/q"));
        QCOMPARE(w->QuakeSetTable[0].MouseLook, 1);
        QCOMPARE(w->QuakeSetTable[0].GLWidth, 640);
    }

    // Pointing the ini at a directory that does not exist makes the save fail. The failure is
    // reported with the "<Saving Settings>" context line.
    void failedSaveIsReported() {
        guitest::MessageAnswers answers;
        auto w = start();
        ui::App::instance().IniFile = m_dir.filePath(QStringLiteral("missing-dir/Ignite.ini"));
        w->SaveSettings();
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY(answers.shown().at(0).text.contains(QStringLiteral("\r<Saving Settings>\r")));
    }
};

QTEST_MAIN(tst_fMain)
#include "tst_fMain.moc"
