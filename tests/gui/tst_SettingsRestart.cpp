// What the player does to the main window survives a restart: pasted line breaks, names
// that must come back, unreadable and empty settings, game directories whose names differ
// only in letter case, a window saved off every screen, a settings file kept as a link.
#include "core/settings/QuakeSet.h"
#include "core/settings/SettingsFile.h"
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/support/GuiTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Turns every LF into CR LF so that test settings written with "\n" get the CR LF line endings the
// settings file is checked for; "[Main]\nA=1\n" becomes "[Main]\r\nA=1\r\n".
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// Returns the whole file, or an empty array when it cannot be opened, so a later contains() check
// fails instead of the test stopping.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything a restart must bring back.
struct Remembered {
    // Row texts of the QuakeSet list, top to bottom.
    QStringList names;
    // Every entry of the Quake location combo box, in order.
    QStringList locations;
    // Text of the list's current row, or an empty string when no row is current.
    QString selected;
    // Copied by value, so the snapshot outlives the window it came from; restartAndCompare
    // compares it record by record with operator==.
    std::vector<core::settings::QuakeSet> table;
    // The application-wide settings held by the App singleton, compared as a whole with
    // operator==.
    core::settings::AppSettings app;
};

} // namespace

// Each slot writes or picks a settings file, starts the main window on it through ui::StartIgnite,
// works the controls with mouse and keyboard as a player would, and usually ends with
// restartAndCompare. cleanup destroys the window after every slot, so no window outlives its test.
class tst_SettingsRestart : public QObject {
    Q_OBJECT

private:
    // Shared by all tests for the whole run: the quake directory, the settings files, the lock
    // file and the game trees all live here, and files one test leaves behind are still there for
    // the next.
    QTemporaryDir m_dir;
    // Owns the main window; startOn switches off WA_DeleteOnClose so that closing it, for example
    // through btnExit, does not delete the object this pointer still owns.
    std::unique_ptr<fMain> m_w;
    // The settings path the current window was started on; restartAndCompare starts the second
    // window on it so that window reads what the first one saved.
    QString m_ini;

    // initTestCase gives this directory an id1 subdirectory; the @DIR@ placeholder in settings
    // text is replaced by this path.
    QString quakeDir() const { return m_dir.filePath(QStringLiteral("quake")); }

    // Passes the base directory, the settings path and a lock path to StartIgnite, then takes
    // ownership and shows the window. A window that never becomes active only produces a warning,
    // and the test goes on.
    fMain& startOn(const QString& ini) {
        m_ini = ini;
        fMain* w = ui::StartIgnite({m_dir.path(), ini, m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("the main window did not become active");
        // The focus starts in the location box, and leaving it for the first time hands the
        // focus to the browse button; start from the list so clicks land where they aim.
        w->lstQuakeSets->setFocus(Qt::OtherFocusReason);
        // Lets the focus change take effect before the first simulated click.
        QCoreApplication::processEvents();
        return *w;
    }
    // Truncates Ignite.ini, so nothing from an earlier test survives, and writes the given text
    // with @DIR@ replaced before LF is turned into CR LF. The window is then started on that file.
    fMain& start(QByteArray text) {
        const QString ini = m_dir.filePath(QStringLiteral("Ignite.ini"));
        QFile f(ini);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(crlf(text.replace("@DIR@", quakeDir().toUtf8())));
        f.close();
        return startOn(ini);
    }

    // Finds a control by object name anywhere under the window. A missing name stops the whole run
    // through qFatal, because every later step would use the null pointer.
    template <typename T = QWidget>
    T* child(const QString& name) const {
        T* c = m_w->findChild<T*>(name);
        if (c == nullptr) qFatal("no control %s", qPrintable(name));
        return c;
    }
    QListWidget* list() const { return child<QListWidget>(QStringLiteral("lstQuakeSets")); }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    // Indexes QuakeSetTable with CurrentQuakeSet; at() throws when that index is outside the
    // table.
    const core::settings::QuakeSet& current() const {
        return m_w->QuakeSetTable.at(static_cast<std::size_t>(m_w->CurrentQuakeSet));
    }
    // Reads everything from the live window and the App singleton, so it must be called while m_w
    // holds a window.
    Remembered remembered() const {
        Remembered r;
        r.names = names();
        for (int i = 0; i < m_w->cboQuakeLoc->count(); ++i) r.locations << m_w->cboQuakeLoc->itemText(i);
        r.selected = list()->currentItem() != nullptr ? list()->currentItem()->text() : QString();
        r.table = m_w->QuakeSetTable;
        r.app = ui::App::instance().settings;
        return r;
    }

    /** Saves, starts a new main window on the same settings file and compares everything. */
    void restartAndCompare() {
        // Saving before the snapshot makes the comparison cover exactly what was written to the
        // file.
        m_w->SaveSettings();
        const Remembered before = remembered();
        // The first window is destroyed before the second starts, so only the new window reads the
        // file.
        m_w.reset();
        startOn(m_ini);
        const Remembered after = remembered();
        QCOMPARE(after.names, before.names);
        QCOMPARE(after.locations, before.locations);
        QCOMPARE(after.selected, before.selected);
        QCOMPARE(after.table.size(), before.table.size());
        for (std::size_t i = 0; i < before.table.size(); ++i) {
            const auto& a = after.table[i];
            const auto& b = before.table[i];
            // The failure message shows directory, program, patch and map on both sides, so a
            // mismatch names the field that changed.
            const std::string what = b.Name + ": " + b.QuakeDir + "/" + b.QuakeApp + " [" + b.SelectedPatch + "] " +
                                     b.SelectedMap + " | after: " + a.QuakeDir + "/" + a.QuakeApp + " [" +
                                     a.SelectedPatch + "] " + a.SelectedMap;
            QVERIFY2(a == b, what.c_str());
        }
        // The App singleton outlives the windows, so this compares what the second start loaded
        // into it against what the first window had.
        QVERIFY(after.app == before.app);
    }

    /** Focuses `field` by a click and pastes `text` over its contents with the keyboard. */
    static void pasteInto(QWidget* field, const QString& text) {
        // A disabled or hidden field would never take the focus from the click; the failure
        // message names the field.
        QVERIFY2(field->isEnabled() && field->isVisible(), qPrintable(field->objectName()));
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
        // Focus moves through queued events, so this waits for it to reach the field.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Ctrl+A selects the old contents so that Ctrl+V replaces them instead of inserting into
        // them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    void press(const char* button) {
        QTest::mouseClick(child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Clicks the centre of the row's rectangle in the viewport, so the selection goes through the
    // list's own mouse handling; the row must exist and be scrolled into view.
    void clickItem(QListWidget* l, int row) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

    // Two QuakeSets sharing quakeDir, with Alpha as the default. Alpha carries the values that
    // later checks expect to survive a copy or a rename (MouseLook=1, PlayerName=1Ranger), and its
    // AdditionalCommands are stored joined by "&&".
    QByteArray twoSets() const {
        return "[Main]\nQuakeSets=Alpha,Beta\nDefaultQuakeSet=Alpha\nQuakeLocations=/usr/games/quake/quakespasm\n"
               "[QuakeSet Alpha]\nQuakeDir=@DIR@\nMouseLook=1\nPlayerName=1Ranger\nServerName=1Arena\n"
               "winmem=0\nAdditionalCommands=bind x jump&&bind y fire\n"
               "[QuakeSet Beta]\nQuakeDir=@DIR@\nGLWidth=800\nskill=2\n";
    }

private slots:
    // Runs once, before any test, so every settings file can point at quakeDir with its id1
    // subdirectory.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(quakeDir() + QStringLiteral("/id1")));
    }
    void cleanup() { m_w.reset(); }

    // No single-line field holds a line break: a pasted one becomes a space.
    void pastedLineBreaksBecomeSpaces_data() {
        // The frame value is passed to muFrame_Click to show the page that holds the field; -1
        // stays on the page shown at start.
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("QuakeSet name, then Copy") << -1 << "txtSetName" << "Line1\nLine2" << "Line1 Line2";
        QTest::newRow("player name") << 6 << "txtPlayerName" << "Line1\nbind x quit" << "Line1 bind x quit";
        QTest::newRow("host name, CR LF") << 6 << "txtServerName" << "Line1\r\nLine2" << "Line1 Line2";
        QTest::newRow("command line") << 4 << "txtAdditionalArgs" << "+map e1m1\n+skill 3" << "+map e1m1 +skill 3";
        QTest::newRow("start map") << -1 << "txtMap" << "e1m1\rstart" << "e1m1 start";
        // A trailing line break turns into a trailing space: "16\n" is shown as "16 ".
        QTest::newRow("number box") << 0 << "txtOps_0" << "16\n" << "16 ";
    }
    void pastedLineBreaksBecomeSpaces() {
        QFETCH(int, frame);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        guitest::MessageAnswers answers;
        fMain& w = start(twoSets());
        // Only rows with a frame switch pages before the paste.
        if (frame >= 0) w.muFrame_Click(frame);
        auto* edit = child<QLineEdit>(field);
        pasteInto(edit, pasted);
        QCOMPARE(edit->text(), shown);
        // For the set name only, Add creates a new QuakeSet with the shown name after Alpha and
        // Beta, and makes it current. Its PlayerName shows that it copied the settings of the set
        // that was current.
        if (field == QLatin1String("txtSetName")) {
            press("btnAddQuakeSet");
            QCOMPARE(names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), shown}));
            QCOMPARE(QString::fromStdString(current().Name), shown);
            QCOMPARE(current().PlayerName, std::string("1Ranger"));
        }
        // None of these five text fields of the stored record may keep a CR or an LF.
        const core::settings::QuakeSet r = current();
        for (const std::string* value : {&r.Name, &r.PlayerName, &r.ServerName, &r.AdditionalArguments, &r.SelectedMap}) {
            QVERIFY2(value->find_first_of("\r\n") == std::string::npos, value->c_str());
        }
        // The config text keeps one command per line: the pasted text is no line of its own.
        for (const QString& line : w.TempConfigText.split(QStringLiteral("\r\n"))) {
            // Had the pasted line break survived, "bind x quit" would begin a line of its own and
            // be run as a command.
            QVERIFY2(!line.startsWith(QStringLiteral("bind x quit")), qPrintable(w.TempConfigText));
            QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
        }
        if (field == QLatin1String("txtPlayerName")) guitest::saveScreenshot(&w, QStringLiteral("fMain_pasted_line_break"));
        // Covers the save and the second start too: the replaced line breaks must come back from
        // the file unchanged.
        restartAndCompare();
        // No message may have been raised at any point in the test, the restart included.
        QVERIFY(answers.shown().isEmpty());
    }

    // The multi-line box keeps its lines, stored joined by "&&".
    void additionalCommandsKeepTheirLines() {
        guitest::MessageAnswers answers;
        fMain& w = start(twoSets());
        // Page 4 holds the multi-line command box.
        w.muFrame_Click(4);
        pasteInto(child<QPlainTextEdit>(QStringLiteral("txtAddCfg")), QStringLiteral("bind a attack\nbind b back"));
        // In memory the pasted LF becomes CR LF between the two commands.
        QCOMPARE(current().AdditionalCommands, std::string("bind a attack\r\nbind b back"));
        restartAndCompare();
        // On disk the lines are joined by "&&"; the CR LF on both sides makes sure this is a whole
        // line of the file.
        QVERIFY(readAll(m_ini).contains("\r\nAdditionalCommands=bind a attack&&bind b back\r\n"));
    }

    // A name that would not come back from the settings file is refused; one that does is kept.
    void namesThatCannotComeBackAreRefused_data() {
        // An empty message means the name must be accepted.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString space = QStringLiteral("A QuakeSet name may not begin or end with a space.");
        QTest::newRow("leading space") << " Alpha 2" << space;
        QTest::newRow("trailing space") << "trailing " << space;
        // The pasted line break turns into a space first, so this row expects the space message
        // and not the control-character one.
        QTest::newRow("pasted line break at the start") << "\nAlpha 2" << space;
        QTest::newRow("bracket") << "Team[X" << "A QuakeSet may not contain a [ in its name.";
        QTest::newRow("tab") << "Team\tX"
                             << "A QuakeSet may not contain a tab, a line break or any other control character in "
                                "its name.";
        // Only the opening bracket is refused.
        QTest::newRow("closing bracket is fine") << "Team]X" << QString();
    }
    // Renames the current set, Alpha, by pasting into the name box and pressing Rename.
    void namesThatCannotComeBackAreRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        guitest::MessageAnswers answers;
        start(twoSets());
        // A copy taken before the rename, to prove that a refused name leaves the table untouched.
        const auto table = m_w->QuakeSetTable;
        pasteInto(child<QLineEdit>(QStringLiteral("txtSetName")), typed);
        press("btnRename");
        if (message.isEmpty()) {
            QVERIFY(answers.shown().isEmpty());
            // The renamed set is listed after Beta and keeps Alpha's settings.
            QCOMPARE(names(), (QStringList{QStringLiteral("Beta"), typed}));
            QCOMPARE(current().MouseLook, 1);
            QCOMPARE(current().PlayerName, std::string("1Ranger"));
        } else {
            QCOMPARE(answers.shown().size(), 1);
            QCOMPARE(answers.shown().at(0).text, message);
            QCOMPARE(answers.shown().at(0).style, 4);
            QCOMPARE(answers.shown().at(0).script, QStringLiteral("08 gfahihaf"));
            QCOMPARE(names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
            QVERIFY(m_w->QuakeSetTable == table);
            // After a refusal the focus returns to the name box.
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(QStringLiteral("txtSetName")));
        }
        // Runs for both kinds of rows: a refused name must leave nothing behind in the file, and
        // an accepted one must come back.
        restartAndCompare();
    }

    // A settings path that is a directory: defaults at start, the failed save is reported.
    void aDirectoryForASettingsFile() {
        guitest::MessageAnswers answers;
        // A directory standing where the settings file should be.
        const QString dir = m_dir.filePath(QStringLiteral("Ignite-dir.ini"));
        QVERIFY(QDir().mkpath(dir));
        // A file inside the directory proves afterwards that the failed save neither replaced nor
        // emptied it.
        QFile keep(dir + QStringLiteral("/keep"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("k");
        keep.close();
        // The start cannot read a directory, so it comes up with the single Default set and no
        // message.
        fMain& w = startOn(dir);
        QCOMPARE(names(), QStringList{QStringLiteral("Default")});
        QCOMPARE(w.windowTitle(), QStringLiteral("Ignite [Default]"));
        QVERIFY(answers.shown().isEmpty());
        // Exit saves the settings; that save fails and raises exactly one message whose text
        // contains "<Saving Settings>" with a CR on each side.
        press("btnExit");
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY2(answers.shown().at(0).text.contains(QStringLiteral("\r<Saving Settings>\r")),
                 qPrintable(answers.shown().at(0).text));
        QVERIFY(QFileInfo(dir).isDir());
        QCOMPARE(readAll(dir + QStringLiteral("/keep")), QByteArray("k"));
    }

    // "QuakeSets=" with nothing in it starts as a first start does, with the default QuakeSet.
    void anEmptyQuakeSetList() {
        guitest::MessageAnswers answers;
        // The other Main values must still load even though the list is empty.
        fMain& w = start("[Main]\nQuakeSets=\nRunAction=1\nLastFrame=3\n");
        QCOMPARE(names(), QStringList{QStringLiteral("Default")});
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(int(w.CurrentQuakeSet), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Ignite [Default]"));
        // The tray menu holds one entry for the Default set.
        QCOMPARE(w.muSetsArray.size(), std::size_t(1));
        QCOMPARE(w.muSetsArray[0]->text(), QStringLiteral("Default"));
        QVERIFY(current() == core::settings::DefaultQuakeSetRecord("Default"));
        QCOMPARE(int(ui::App::instance().settings.RunAction), 1);
        // A command line is built for the default set even though nothing was loaded.
        QVERIFY(!w.QuakeCommandLine.isEmpty());
        restartAndCompare();
        QVERIFY(answers.shown().isEmpty());
    }

    // "/games/GAME" and "/games/game" are two directories: selecting one after the other re-catalogues.
    void gameDirectoriesDifferingInCaseAreDifferent() {
        guitest::MessageAnswers answers;
        const QString lower = m_dir.filePath(QStringLiteral("games/game"));
        const QString upper = m_dir.filePath(QStringLiteral("games/GAME"));
        QVERIFY(QDir().mkpath(lower + QStringLiteral("/id1")));
        // Only the upper-case tree has a ctf directory with a cfg file in it, so the patch list
        // after selecting Upper shows that directory was catalogued afresh and not taken from the
        // lower-case one.
        QVERIFY(QDir().mkpath(upper + QStringLiteral("/ctf")));
        QFile cfg(upper + QStringLiteral("/ctf/ctf.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.close();
        fMain& w = start("[Main]\nQuakeSets=Lower,Upper\nDefaultQuakeSet=Lower\n[QuakeSet Lower]\nQuakeDir=" +
                         lower.toUtf8() + "\n[QuakeSet Upper]\nQuakeDir=" + upper.toUtf8() + "\nSelectedPatch=ctf\n");
        QCOMPARE(w.CurrentQuakeDir, lower);
        // Row 1 is Upper.
        clickItem(list(), 1);
        QCOMPARE(w.CurrentQuakeDir, upper);
        QVERIFY(!w.lstPatches->findItems(QStringLiteral("ctf"), Qt::MatchExactly).isEmpty());
        // Upper's SelectedPatch=ctf must be applied to the command line.
        QVERIFY2(w.QuakeCommandLine.contains(QStringLiteral("-game ctf")), qPrintable(w.QuakeCommandLine));
        restartAndCompare();
        // The patch and the command line built from it must come back after the restart as well.
        QVERIFY2(m_w->QuakeCommandLine.contains(QStringLiteral("-game ctf")), qPrintable(m_w->QuakeCommandLine));
    }

    // A window saved where its title bar is on no screen comes back on the nearest screen.
    void theWindowComesBackWithinReach_data() {
        // The moved column says whether the saved position had to be corrected.
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<bool>("moved");
        QTest::newRow("far left") << QByteArray("MainLeft=-10500\nMainTop=1500\n") << true;
        QTest::newRow("far above") << QByteArray("MainLeft=1500\nMainTop=-9000\n") << true;
        QTest::newRow("both") << QByteArray("MainLeft=-30000\nMainTop=-30000\n") << true;
        QTest::newRow("a little off the left edge stays") << QByteArray("MainLeft=-150\nMainTop=1500\n") << false;
    }
    void theWindowComesBackWithinReach() {
        QFETCH(QByteArray, position);
        QFETCH(bool, moved);
        guitest::MessageAnswers answers;
        fMain& w = start("[Main]\nQuakeSets=A\n" + position + "[QuakeSet A]\nQuakeDir=@DIR@\n");
        const QRect frame = w.frameGeometry();
        // The title bar is taken to be the top 24 pixels of the frame.
        const QRect titleBar(frame.topLeft(), QSize(frame.width(), 24));
        bool reachable = false;
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect grip = s->availableGeometry().intersected(titleBar);
            // The window counts as reachable when some screen's available area overlaps the title
            // bar by at least 48 by 12 pixels; a frame at x = -10500 overlaps no screen, so a row
            // like that only passes after the window was moved.
            reachable = reachable || (grip.width() >= 48 && grip.height() >= 12);
        }
        QVERIFY2(reachable, qPrintable(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y())));
        if (!moved) QCOMPARE(w.pos(), QPoint(-10, 100));
        restartAndCompare();
    }

    // The settings file kept as a link elsewhere stays a link; the file it points to is saved.
    void aLinkedSettingsFileStaysALink() {
        guitest::MessageAnswers answers;
        start(twoSets());
        // The real file lives in a dotfiles subdirectory, and the settings path given to the
        // window is a link to it.
        const QString target = m_dir.filePath(QStringLiteral("dotfiles/Ignite.ini"));
        const QString link = m_dir.filePath(QStringLiteral("Ignite-link.ini"));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("dotfiles"))));
        // QFile::copy and QFile::link both fail when their destination exists, and the shared
        // temporary directory may still hold these files.
        QFile::remove(target);
        QVERIFY(QFile::copy(m_ini, target));
        QFile::remove(link);
        // A relative link target is resolved from the link's own directory, which here is m_dir.
        QVERIFY(QFile::link(QStringLiteral("dotfiles/Ignite.ini"), link));
        // The window started on Ignite.ini is dropped; only its file is used, as the copy behind
        // the link.
        m_w.reset();
        startOn(link);
        QCOMPARE(names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        pasteInto(child<QLineEdit>(QStringLiteral("txtSetName")), QStringLiteral("Gamma"));
        press("btnAddQuakeSet");
        // m_ini is now the link, so the restart also goes through the link.
        restartAndCompare();
        // Exit saves once more before the link and the target are checked.
        press("btnExit");
        QVERIFY(QFileInfo(link).isSymLink());
        // The link still points at the same file, so the save wrote through the link and did not
        // replace it.
        QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        // The added set reached the target file.
        QVERIFY(readAll(target).contains("\r\nQuakeSets=Alpha,Beta,Gamma\r\n"));
        QVERIFY(answers.shown().isEmpty());
    }

    // A hand-edited number too large for its field spoils only that field.
    void aBadNumberSpoilsOnlyItsField() {
        guitest::MessageAnswers answers;
        // GLWidth is far too large; GLHeight and PlayerName in the same set are valid.
        start("[Main]\nQuakeSets=Hand Edited\n[QuakeSet Hand Edited]\nQuakeDir=@DIR@\nGLWidth=99999\nGLHeight=800\n"
              "PlayerName=1Ranger\n");
        // Loading raises exactly one message, and it names the bad line and the QuakeSet being
        // loaded.
        QCOMPARE(answers.shown().size(), 1);
        const QString text = answers.shown().at(0).text;
        QVERIFY2(text.contains(QStringLiteral("\rNumber 6\r")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("GLWidth=99999")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\r<Loading QuakeSet Hand Edited from INI File>\r")), qPrintable(text));
        // The width box shows 640 in place of the bad value, while the fields after it still load.
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtGLWidth"))->text(), QStringLiteral("640"));
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtGLHeight"))->text(), QStringLiteral("800"));
        QCOMPARE(current().PlayerName, std::string("1Ranger"));
        restartAndCompare();
    }
};

// Creates the application object and runs every private slot in order, feeding each _data slot's
// rows into its test.
QTEST_MAIN(tst_SettingsRestart)
#include "tst_SettingsRestart.moc"
