/*
 * GUI tests for launching the game from the main window. Each test writes a settings file with
 * CRLF line ends into a temporary directory, starts the window through ui::StartIgnite and clicks
 * the run button. It then checks what the fake game recorded (working directory, arguments and
 * config file text), together with the temp-file list kept in ui::App and any message-box text
 * caught by guitest::MessageAnswers. StarterScope swaps the real start for a lambda, so a test can
 * see the window at the moment of the start or make the start throw. initTestCase builds the game
 * tree once, init removes the previous run record, and cleanup destroys the window and deletes the
 * settings and temp config files.
 */
#include "core/app/RunTimeError.h"
#include "core/launch/LaunchPlan.h"
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/launch/StartGame.h"
#include "gui/support/GuiTest.h"
#include "support/FakeGame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Settings files use CRLF line ends, so every "\n" becomes "\r\n": "a\nb" turns into "a\r\nb". The
// argument is taken by value, so the caller's array is left unchanged.
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// These three texts are compared exactly against the message boxes the failing launches show, so
// they must match the program's wording character for character.
const QString WrongExecutable = QStringLiteral("Sorry, Dude.  There's somethin' wrong with your executable name.");
const QString WrongDirectory = QStringLiteral("Sorry, Dude.  That's not a valid directory.");
const QString DriveUnavailable = QStringLiteral("I'm sorry, that drive is unavailable right now.");

// Stands in for the real start while it lives, and lets a test see the window at that moment.
class StarterScope {
public:
    // The record of earlier starts is cleared before the replacement is installed, so started()
    // counts only the starts made while this scope lives.
    explicit StarterScope(ui::StartGameSeam::Starter starter) {
        ui::StartGameSeam::clearStarted();
        ui::StartGameSeam::setStarter(std::move(starter));
    }
    // An empty starter puts the real start back when the scope ends, even when a failed QCOMPARE
    // returns from the test early.
    ~StarterScope() { ui::StartGameSeam::setStarter({}); }
    // Copying is deleted because each copy would reset the starter again when it is destroyed.
    StarterScope(const StarterScope&) = delete;
    StarterScope& operator=(const StarterScope&) = delete;
};

} // namespace

class tst_Launch : public QObject {
    Q_OBJECT

private:
    // One temporary directory serves the whole test case: the game tree, the settings file, the
    // lock file and the fake game's record all live in it.
    QTemporaryDir m_dir;
    // WA_DeleteOnClose is switched off in start(), so closing the window in a test leaves this
    // pointer as its only owner.
    std::unique_ptr<fMain> m_w;

    QString game() const { return m_dir.filePath(QStringLiteral("game")); }
    QString iniFile() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }
    // The fake game writes its record to this path, which initTestCase passes to it through
    // IGNITE_FAKEGAME_OUT.
    std::string record() const { return m_dir.filePath(QStringLiteral("fakegame.record")).toStdString(); }
    // The config file a launch writes into the chosen game subdirectory; for example,
    // tempFile("MyMod") is "<tmp>/game/MyMod/~ignite.tmp".
    QString tempFile(const QString& dir) const { return game() + QLatin1Char('/') + dir + QStringLiteral("/~ignite.tmp"); }

    /** Starts the program on `quakeSets` (sections, "@GAME@" standing for the game directory), shown and active. */
    fMain& start(const QByteArray& main, QByteArray quakeSets) {
        QFile f(iniFile());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // HelpingHead=false always opens [Main], and the caller's main keys follow it. The
            // sections come after that, with @GAME@ replaced by the absolute game path.
            f.write(crlf("[Main]\nHelpingHead=false\n" + main + "\n" + quakeSets.replace("@GAME@", game().toUtf8())));
            f.close();
        }
        fMain* w = ui::StartIgnite({m_dir.path(), iniFile(), m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        w->activateWindow();
        // A failed wait only warns; any check that depends on focus fails later instead.
        if (!QTest::qWaitForWindowActive(w)) qWarning("the main window did not become active");
        return *w;
    }
    /** One QuakeSet "Run Set" on the test's game directory, with `extra` keys. */
    fMain& startRunSet(int runAction, const QByteArray& extra) {
        QByteArray section = "[QuakeSet Run Set]\n" + extra;
        // A default is added only when the row lacks that key, so a data row can point QuakeDir or
        // QuakeApp somewhere else.
        if (!extra.contains("QuakeDir=")) section += "QuakeDir=@GAME@\n";
        if (!extra.contains("QuakeApp=")) section += "QuakeApp=Fake Game\n";
        return start("QuakeSets=Run Set\nRunAction=" + QByteArray::number(runAction) + "\n", section);
    }
    template <typename T = QWidget>
    T* child(const QString& name) const {
        T* c = m_w->findChild<T*>(name);
        // qFatal ends the whole run and names the missing control, rather than letting a null
        // pointer crash later.
        if (c == nullptr) qFatal("no control %s", qPrintable(name));
        return c;
    }
    void clickRun() { QTest::mouseClick(child<QPushButton>(QStringLiteral("btnRunQuake")), Qt::LeftButton); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(game() + QStringLiteral("/id1")));
        QVERIFY(QDir().mkpath(game() + QStringLiteral("/MyMod/maps")));
        QFile map(game() + QStringLiteral("/MyMod/maps/start.bsp"));
        QVERIFY(map.open(QIODevice::WriteOnly));
        map.close();
        // FAKEGAME is a path given at build time; the copy's name contains a blank.
        QVERIFY(QFile::copy(QStringLiteral(FAKEGAME), game() + QStringLiteral("/Fake Game")));
        // A plain data file with no execute permission, used by the "file that cannot be executed"
        // row.
        QFile notes(game() + QStringLiteral("/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a program");
        notes.close();
        qputenv("IGNITE_FAKEGAME_OUT", QByteArray::fromStdString(record()));
    }
    // Removing the record before each test lets waitForFakeGameRun tell this test's run apart from
    // an earlier one.
    void init() { QFile::remove(QString::fromStdString(record())); }
    void cleanup() {
        // The temp config files in id1 and MyMod are removed as well, so the fileWritten checks in
        // the next test start from nothing.
        m_w.reset();
        QFile::remove(iniFile());
        QFile::remove(tempFile(QStringLiteral("id1")));
        QFile::remove(tempFile(QStringLiteral("MyMod")));
    }

    void splitterIsTheLaunchersOwn_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("blanks") << QStringLiteral("  a \t b\r\nc ");
        QTest::newRow("quotes") << QStringLiteral("\"a b\" x\"y z\"w \"\" \"\"\" \"My \"\"\"Pit\"\"\" x\"");
        QTest::newRow("unclosed") << QStringLiteral("a \"b c");
        QTest::newRow("shell characters") << QStringLiteral("x;y $HOME 'q r' back\\slash `id` a|b &");
        QTest::newRow("unicode separators") << QString::fromUtf8("a\xC2\xA0" "b\xE2\x80\x83" "c\xE3\x80\x80" "d caf\xC3\xA9");
        QTest::newRow("quoted unicode blank") << QString::fromUtf8("\"a\xC2\xA0" "b\"");
    }
    // For every row, the launcher's splitter must give the same list of arguments as
    // QProcess::splitCommand.
    void splitterIsTheLaunchersOwn() {
        QFETCH(QString, command);
        QStringList core;
        for (const std::string& a : core::launch::SplitCommand(command.toStdString())) core.append(QString::fromStdString(a));
        QCOMPARE(core, QProcess::splitCommand(command));
    }

    void runQuakeStartsTheGameAndRecordsTheFile() {
        guitest::MessageAnswers answers;
        fMain& w = startRunSet(0, "SelectedPatch=mymod\nConfigFiles=Mine.cfg\nServerName=1My Host\nSelectedMap=e1m1\n"
                                  "AdditionalArguments=+set a \"b c\" x;y $HOME 'q' \"say \"\"\"hi\"\"\" now\" `id`\n");
        // The settings file is deleted after the window starts, so finding it again after the
        // click proves the click saved it before launching.
        QFile::remove(iniFile());
        clickRun();
        QVERIFY2(answers.shown().isEmpty(), qPrintable(answers.shown().value(0).text));
        // Saved before the start.
        QVERIFY(QFile::exists(iniFile()));

        auto run = support::waitForFakeGameRun(record());
        QVERIFY(run);
        QCOMPARE(QString::fromStdString(run->workingDirectory), game());
        // "mymod" becomes "-game MyMod", spelled as the directory is on disk. Quotes are dropped,
        // a tripled quote gives one literal quote, and shell characters pass through unchanged.
        // "+exec ~ignite.tmp" comes last because there are config lines.
        const std::vector<std::string> args{"-game", "MyMod", "+set", "a", "b c", "x;y", "$HOME", "'q'",
                                            "say \"hi\" now", "`id`", "+exec", "~ignite.tmp"};
        QCOMPARE(run->arguments, args);
        QVERIFY(run->config);
        QCOMPARE(QByteArray::fromStdString(*run->config),
                 QByteArray("echo **\r\necho ** QuakeSet Run Set\r\necho ** Ignite Version 0.93 Beta\r\necho **\r\n"
                            "exec Mine.cfg\r\nhostname \"My Host\"\r\nmap e1m1\r\n"));
        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());

        // Each launch records the file; leaving the program deletes it.
        ui::App& app = ui::App::instance();
        // TempFileLast indexes the last entry of TempFiles: 0 after the first launch and 1 after
        // the second. Each launch appends its path, even when the path repeats.
        QCOMPARE(app.TempFileLast, std::int16_t(0));
        QCOMPARE(app.TempFiles, QStringList{tempFile(QStringLiteral("MyMod"))});
        QFile::remove(QString::fromStdString(record()));
        clickRun();
        QVERIFY(support::waitForFakeGameRun(record()));
        QCOMPARE(app.TempFileLast, std::int16_t(1));
        QCOMPARE(app.TempFiles, QStringList(2, tempFile(QStringLiteral("MyMod"))));
        QVERIFY(QFile::exists(tempFile(QStringLiteral("MyMod"))));
        w.close();
        QVERIFY(!QFile::exists(tempFile(QStringLiteral("MyMod"))));
    }

    // An empty SelectedMap and no other config keys leave no config lines, so no temp file is
    // written, no +exec is added and TempFileLast stays -1.
    void withoutConfigLinesNothingIsWritten() {
        guitest::MessageAnswers answers;
        startRunSet(0, "SelectedMap=\n");
        clickRun();
        auto run = support::waitForFakeGameRun(record());
        QVERIFY(run);
        QVERIFY(run->arguments.empty());
        QVERIFY(!QFile::exists(tempFile(QStringLiteral("id1"))));
        QCOMPARE(ui::App::instance().TempFileLast, std::int16_t(-1));
        QVERIFY(answers.shown().isEmpty());
    }

    void minimiseComesBeforeTheStart() {
        guitest::MessageAnswers answers;
        fMain& w = startRunSet(1, "SelectedMap=e1m1\n");
        bool minimisedAtStart = false;
        // The starter reads the minimised state when it is called, which proves that RunAction 1
        // minimises before the start.
        StarterScope starter([&](const core::launch::LaunchPlan&) { minimisedAtStart = w.isMinimized(); });
        clickRun();
        QCOMPARE(ui::StartGameSeam::started().size(), 1);
        QVERIFY(minimisedAtStart);
        QCOMPARE(ui::App::instance().TempFileLast, std::int16_t(0));
    }

    void minimisedAlsoWhenTheStartFails() {
        guitest::MessageAnswers answers;
        fMain& w = startRunSet(1, "SelectedMap=e1m1\n");
        // The player types a wrong location; leaving the box for the button applies it.
        auto* location = child<QComboBox>(QStringLiteral("cboQuakeLoc"));
        location->setFocus();
        // Ctrl+A selects the current text, so the typed path replaces it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), game() + QStringLiteral("/No Such Game"));
        clickRun();
        // Only the file-name part of the typed path is stored as QuakeApp, even though that file
        // does not exist.
        QCOMPARE(w.QuakeSetTable[0].QuakeApp, std::string("No Such Game"));
        QVERIFY(w.isMinimized());
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().at(0).text, WrongExecutable);
    }

    void exitLeavesTheFileForTheGame() {
        guitest::MessageAnswers answers;
        fMain& w = startRunSet(0, "SelectedMap=e1m1\n");
        ui::App& app = ui::App::instance();
        clickRun();
        QVERIFY(support::waitForFakeGameRun(record()));
        QCOMPARE(app.TempFiles, QStringList{tempFile(QStringLiteral("id1"))});

        QFile::remove(QString::fromStdString(record()));
        // RunAction 2 is set directly on the settings, so the second launch closes the window
        // after starting the game.
        app.settings.RunAction = 2;
        clickRun();
        QVERIFY(support::waitForFakeGameRun(record()));
        // The earlier record is blanked, nothing is added, and the window is gone.
        QCOMPARE(app.TempFileLast, std::int16_t(0));
        // The earlier entry is blanked rather than deleted, so its file stays on disk for the game
        // to read.
        QCOMPARE(app.TempFiles, QStringList{QString()});
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(tempFile(QStringLiteral("id1"))));
        QVERIFY(answers.shown().isEmpty());
    }

    void doubleClickLaunchesThatQuakeSet() {
        guitest::MessageAnswers answers;
        fMain& w = start("QuakeSets=Alpha,Beta\nDefaultQuakeSet=Alpha\n",
                         "[QuakeSet Alpha]\nQuakeDir=@GAME@\nQuakeApp=Fake Game\nAdditionalArguments=-alpha\n\n"
                         "[QuakeSet Beta]\nQuakeDir=@GAME@\nQuakeApp=Fake Game\nAdditionalArguments=-beta\n");
        auto* list = child<QListWidget>(QStringLiteral("lstQuakeSets"));
        const QPoint at = list->visualItemRect(list->item(1)).center();
        // The single click selects row 1 before the double-click, so Beta's arguments are launched
        // and its name appears in the title.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        auto run = support::waitForFakeGameRun(record());
        QVERIFY(run);
        QCOMPARE(run->arguments, std::vector<std::string>{"-beta"});
        QCOMPARE(w.windowTitle(), QStringLiteral("Ignite [Beta]"));
        QVERIFY(answers.shown().isEmpty());
    }

    void failuresPutTheCursorInTheLocation_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("thrown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fileWritten");
        // A non-zero thrown value makes the starter throw RunTimeError with that number; 68 gives
        // the drive message. fileWritten is true only for the row that has config lines and fails
        // after the file is written.
        QTest::newRow("missing executable") << QByteArray("QuakeApp=No Such Game\nSelectedMap=e1m1\n") << 0
                                            << WrongExecutable << true;
        QTest::newRow("file that cannot be executed") << QByteArray("QuakeApp=notes.txt\n") << 0 << WrongExecutable
                                                      << false;
        QTest::newRow("missing game directory")
            << QByteArray("QuakeDir=@GAME@/gone\nSelectedMap=e1m1\n") << 0 << WrongDirectory << false;
        QTest::newRow("missing patch directory with config lines")
            << QByteArray("SelectedPatch=Gone\nSelectedMap=e1m1\n") << 0 << WrongDirectory << false;
        QTest::newRow("device gone at the start") << QByteArray() << 68 << DriveUnavailable << false;
    }
    void failuresPutTheCursorInTheLocation() {
        QFETCH(QByteArray, keys);
        QFETCH(int, thrown);
        QFETCH(QString, message);
        QFETCH(bool, fileWritten);
        guitest::MessageAnswers answers;
        std::unique_ptr<StarterScope> starter;
        // Without a thrown value, the real start runs and meets the broken settings itself.
        if (thrown != 0) {
            starter = std::make_unique<StarterScope>([thrown](const core::launch::LaunchPlan&) {
                throw core::RunTimeError(thrown, "gone");
            });
        }
        fMain& w = startRunSet(0, keys);
        // The focus is placed on the run button first, so the later focus check proves that the
        // failure moved it to the location box.
        child<QPushButton>(QStringLiteral("btnRunQuake"))->setFocus();
        clickRun();

        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().at(0).text, message);
        QCOMPARE(answers.shown().at(0).style, 4);
        // The style and the script are compared exactly as MessageAnswers recorded them.
        QCOMPARE(answers.shown().at(0).script, QStringLiteral("08 gfahihaf"));
        auto* location = child<QComboBox>(QStringLiteral("cboQuakeLoc"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(location));
        QVERIFY(!location->currentText().isEmpty());
        // The whole location text is selected from position 0, so the next keystroke replaces it.
        QCOMPARE(location->lineEdit()->selectedText(), location->currentText());
        QCOMPARE(location->lineEdit()->selectionStart(), 0);
        // A file already written stays; nothing was started.
        QCOMPARE(QFile::exists(tempFile(QStringLiteral("id1"))), fileWritten);
        // The game must leave no record within 200 ms, which proves nothing was started.
        QVERIFY(!support::waitForFakeGameRun(record(), 200));
        guitest::saveScreenshot(&w, QStringLiteral("fMain_LaunchFailed"));
    }

    void otherFailuresAreTheCommonReport() {
        guitest::MessageAnswers answers;
        // A directory sitting at the temp file's path makes writing the file fail. That failure is
        // none of the known ones, so the common report names the step and the path, and the focus
        // stays on the button.
        QVERIFY(QDir().mkpath(game() + QStringLiteral("/id1/~ignite.tmp")));
        startRunSet(0, "SelectedMap=e1m1\n");
        auto* run = child<QPushButton>(QStringLiteral("btnRunQuake"));
        run->setFocus();
        clickRun();
        // rmdir succeeds only if the directory is still there and empty; removing it here keeps
        // later tests working.
        QVERIFY(QDir().rmdir(tempFile(QStringLiteral("id1"))));
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY2(answers.shown().at(0).text.contains(QStringLiteral("<Trying to run Quake>")),
                 qPrintable(answers.shown().at(0).text));
        QVERIFY2(answers.shown().at(0).text.contains(QStringLiteral("~ignite.tmp")), qPrintable(answers.shown().at(0).text));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(run));
        QVERIFY(!support::waitForFakeGameRun(record(), 200));
    }
};

QTEST_MAIN(tst_Launch)
#include "tst_Launch.moc"
