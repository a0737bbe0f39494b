/*
 * GUI tests of the main window's patch removal button. Each test writes a settings file with one
 * QuakeSet, Nuke, whose game directory is a fresh GameTree, and starts the window through
 * ui::StartIgnite. It then clicks btnNukePatch and checks the messages shown, the files left on
 * disk, the patch list and the QuakeSet record. initTestCase points HOME and XDG_DATA_HOME into
 * m_home once, so a move to the trash lands where the tests can inspect it. init builds a new tree
 * before each test, and cleanup drops the window, the settings file and the trash after it, so no
 * test sees another's leftovers.
 */
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/support/GuiTest.h"
#include "support/GameTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Turns the std::string paths that GameTree hands out into QString for the Qt file classes.
QString q(const std::string& s) { return QString::fromStdString(s); }
// Settings files are written with CRLF endings: every "\n" becomes "\r\n", so "a\nb" is written as
// "a\r\nb".
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// Replies queued into MessageAnswers: tests that queue Yes expect the removal to go ahead, and the
// one that queues No expects nothing to change.
constexpr int Yes = 2;
constexpr int No = 3;

// Compared in full, so any change to the window's wording for the base game fails
// theBaseGameIsRefused.
const QString Refusal =
    QStringLiteral("Oh yeah... like I'm REALLY gonna let you delete your ID1 directory.  Gimme a break, llamaboy.");

// Reads the rows top to bottom, so a comparison checks both the entries and their order.
QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// symlink_status does not follow links, so a link whose target is gone still counts as present;
// only a not_found result counts as absent.
bool present(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

} // namespace

class tst_PatchRemoval : public QObject {
    Q_OBJECT

private:
    // HOME and the desktop's data directory (and so the trash) live in here, on the same
    // file system as the game trees, which GameTree makes under the temporary directory.
    QTemporaryDir m_home;
    // Holds the settings file and the lock file; it lives as long as the test object, and cleanup
    // removes the settings file between tests.
    QTemporaryDir m_dir;
    // Replaced in init before every test, so each test removes from a tree nobody else has
    // touched.
    std::unique_ptr<support::GameTree> m_game;
    // Owns the window; start turns off WA_DeleteOnClose so that Qt never deletes what this pointer
    // will delete.
    std::unique_ptr<fMain> m_w;

    QString iniFile() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }
    // XDG_DATA_HOME is m_home/data (set in initTestCase), so the trash the window uses is
    // data/Trash inside it.
    QString trash() const { return m_home.filePath(QStringLiteral("data/Trash")); }

    // For example, start("NukeStyle=1", "SelectedPatch=mod\n") puts NukeStyle=1 under [Main] and
    // SelectedPatch=mod under [QuakeSet Nuke], next to the QuakeDir and QuakeApp lines. Any window
    // already held in m_w is destroyed when the new one replaces it.
    fMain& start(const QByteArray& main, const QByteArray& fields) {
        QFile f(iniFile());
        // qFatal stops the whole run: without the settings file no test here can start a window.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the settings file");
        f.write(crlf("[Main]\nQuakeSets=Nuke\n" + main + "\n[QuakeSet Nuke]\nQuakeDir=" +
                     QByteArray::fromStdString(m_game->path()) + "\nQuakeApp=quakespasm\n" + fields));
        f.close();
        fMain* w = ui::StartIgnite({m_dir.path(), iniFile(), m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        return *w;
    }
    // Nuke is the only QuakeSet, so index 0 is the record the window changed.
    const core::settings::QuakeSet& record() const { return m_w->QuakeSetTable.at(0); }
    void nuke() {
        // A failed QVERIFY returns only from nuke, but the test is already marked failed by then.
        QVERIFY(m_w->btnNukePatch->isEnabled());
        QTest::mouseClick(m_w->btnNukePatch, Qt::LeftButton, {}, m_w->btnNukePatch->rect().center());
    }
    /** The game tree's files that a removal must never touch, with links out of the patch "mod". */
    void addLinksOutOfThePatch() {
        // mod gets its own files, one of them nested, and outside/keep.txt is a file that must
        // survive any removal of mod.
        m_game->add("outside/keep.txt", "keep").add("mod/own.cfg", "own").add("mod/sub/deep.cfg", "deep");
        // Four links leave mod: to a file, to a directory, from a nested directory to the whole
        // game root, and a relative one. A removal that followed any of them would delete what
        // verifyNothingOutsideTouched checks.
        fs::create_symlink(m_game->file("outside/keep.txt"), m_game->file("mod/file-link"));
        fs::create_symlink(m_game->file("outside"), m_game->file("mod/dir-link"));
        fs::create_symlink(m_game->path(), m_game->file("mod/sub/game-link"));
        // The relative target ".." is resolved from mod, so this link also points at the game
        // root.
        fs::create_symlink("..", m_game->file("mod/parent-link"));
    }
    void verifyNothingOutsideTouched() {
        QVERIFY(fs::is_regular_file(m_game->file("outside/keep.txt")));
        // Four bytes is the length of "keep", so the file was neither emptied nor replaced.
        QCOMPARE(QFile(q(m_game->file("outside/keep.txt"))).size(), 4);
        QVERIFY(fs::is_regular_file(m_game->file("id1/pak0.pak")));
        QVERIFY(fs::is_regular_file(m_game->file("ctf/ctf.cfg")));
        QVERIFY(fs::is_regular_file(m_game->file("quakespasm")));
    }
    // After a removal, mod is no longer listed and row 0, the no-patch entry, is current.
    // SelectedPatch is empty, CurrentPatch falls back to "ID1", and the command line no longer
    // carries -game.
    void verifyDeselected(fMain& w) {
        QVERIFY(!names(w.lstPatches).contains(QStringLiteral("mod")));
        QCOMPARE(w.lstPatches->currentRow(), 0);
        QCOMPARE(w.lstPatches->currentItem()->text(), QStringLiteral("[None - id1 only]"));
        QCOMPARE(record().SelectedPatch, std::string());
        QCOMPARE(w.CurrentPatch, QStringLiteral("ID1"));
        QVERIFY(!w.QuakeCommandLine.contains(QStringLiteral("-game")));
    }

private slots:
    // Both variables are set before any window starts, so every test's trash is under m_home.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    }
    void init() {
        m_game = std::make_unique<support::GameTree>();
        // The tree holds the game program, the base pak, a ctf patch and the mod patch that most
        // tests remove.
        m_game->add("quakespasm", "#!/bin/sh\n").addPak("id1/pak0.pak", {}).add("ctf/ctf.cfg", "ctf")
            .addPak("mod/pak0.pak", {});
    }
    void cleanup() {
        // The window goes first, and the trash is wiped afterwards so the next test's checks that
        // the trash is absent hold.
        m_w.reset();
        QFile::remove(iniFile());
        QDir(trash()).removeRecursively();
    }

    // With no SelectedPatch the base game is current: even though Yes is queued, only the refusal
    // is shown, the pak stays and the list is unchanged.
    void theBaseGameIsRefused() {
        guitest::MessageAnswers answers(Yes);
        fMain& w = start({}, {});
        nuke();
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown()[0].text, Refusal);
        QCOMPARE(answers.shown()[0].style, 4);
        QCOMPARE(answers.shown()[0].script, QStringLiteral("08 gfahihaf"));
        QVERIFY(present(m_game->file("id1/pak0.pak")));
        QCOMPARE(names(w.lstPatches), (QStringList{"[None - id1 only]", "ctf", "mod"}));

        // A settings file naming the base game in another case is refused the same way.
        m_w.reset();
        // Clearing the record of shown messages makes the count of 1 below cover only the second
        // window.
        ui::MessageSeam::clearShown();
        // The file names the base game in upper case and the model is set to lower case, so both
        // spellings meet the refusal.
        fMain& again = start({}, "SelectedPatch=ID1\n");
        again.model().setCurrentPatch("id1");
        nuke();
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown()[0].text, Refusal);
        QVERIFY(present(m_game->file("id1/pak0.pak")));
    }

    // ".." and "../outside" leave the game directory; in the third row the listed name is fine,
    // but the current name "mod/.." resolves to the game root.
    void namesOutsideTheGameDirectoryAreRefused_data() {
        QTest::addColumn<QByteArray>("selected");
        QTest::addColumn<QString>("current");
        QTest::newRow("parent") << QByteArray("..") << QStringLiteral("..");
        QTest::newRow("separator") << QByteArray("../outside") << QStringLiteral("../outside");
        QTest::newRow("listed name, hand-edited current") << QByteArray("mod") << QStringLiteral("mod/..");
    }
    void namesOutsideTheGameDirectoryAreRefused() {
        QFETCH(QByteArray, selected);
        QFETCH(QString, current);
        guitest::MessageAnswers answers(Yes);
        addLinksOutOfThePatch();
        fMain& w = start({}, "SelectedPatch=" + selected + "\n");
        // The name is set in the table as well, so the record and the current patch both carry it,
        // whatever the window made of the file.
        m_w->QuakeSetTable[0].SelectedPatch = selected.toStdString();
        w.model().setCurrentPatch(current.toStdString());
        nuke();
        QCOMPARE(answers.shown().size(), 1);
        // Only part of the refusal text is matched, because it differs from row to row.
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("won't delete it")));
        QCOMPARE(answers.shown()[0].style, 4);
        // mod itself must also stay, even in the row where the current name passes through it.
        QVERIFY(present(m_game->file("mod/own.cfg")));
        verifyNothingOutsideTouched();
    }

    // NukeStyle 0 moves the patch into the trash and 1 removes it for good; each style ends the
    // question in its own way.
    void answeringNoChangesNothing_data() {
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<QString>("ending");
        QTest::newRow("trash") << QByteArray("0") << QStringLiteral("?  This will move the patch directory into the Recycle Bin.");
        QTest::newRow("permanent")
            << QByteArray("1") << QStringLiteral("?  This will permanently remove this patch directory from your hard drive.");
    }
    void answeringNoChangesNothing() {
        QFETCH(QByteArray, style);
        QFETCH(QString, ending);
        guitest::MessageAnswers answers(No);
        fMain& w = start("NukeStyle=" + style, "SelectedPatch=mod\n");
        QCOMPARE(w.CurrentPatch, QStringLiteral("mod"));
        // Saved so the check after the No answer shows that the command line was left as it was.
        const QString commandLine = w.QuakeCommandLine;
        nuke();
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown()[0].text,
                 QStringLiteral("Are you absolutely sure you want to delete the patch \"mod\"") + ending);
        QCOMPARE(answers.shown()[0].style, 2);
        QCOMPARE(answers.shown()[0].script, QStringLiteral("08 gfahihaf"));
        QVERIFY(present(m_game->file("mod/pak0.pak")));
        QCOMPARE(names(w.lstPatches), (QStringList{"[None - id1 only]", "ctf", "mod"}));
        QCOMPARE(w.lstPatches->currentItem()->text(), QStringLiteral("mod"));
        QCOMPARE(record().SelectedPatch, std::string("mod"));
        QCOMPARE(w.QuakeCommandLine, commandLine);
        // Answering No never creates the trash, not even under style 0.
        QVERIFY(!QDir(trash()).exists());
    }

    void permanentRemovalLeavesEverythingOutsideThePatch() {
        guitest::MessageAnswers answers(Yes);
        addLinksOutOfThePatch();
        fMain& w = start("NukeStyle=1", "SelectedPatch=mod\n");
        // Checked before the click so that verifyDeselected's check that -game is absent shows a
        // real change.
        QVERIFY(w.QuakeCommandLine.contains(QStringLiteral("-game mod")));
        nuke();
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY(!present(m_game->file("mod")));
        verifyNothingOutsideTouched();
        verifyDeselected(w);
        // A permanent removal never creates the trash.
        QVERIFY(!QDir(trash()).exists());
    }

    void trashRemovalCanBeRestored() {
        guitest::MessageAnswers answers(Yes);
        addLinksOutOfThePatch();
        fMain& w = start("NukeStyle=0", "SelectedPatch=mod\n");
        nuke();
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY(!present(m_game->file("mod")));
        verifyNothingOutsideTouched();
        verifyDeselected(w);

        // The trash holds the directory, links as links, and its info file names the old path.
        const QString inTrash = trash() + QStringLiteral("/files/mod");
        QVERIFY(QFileInfo(inTrash + QStringLiteral("/own.cfg")).isFile());
        QVERIFY(QFileInfo(inTrash + QStringLiteral("/dir-link")).isSymLink());
        QVERIFY(QFileInfo(inTrash + QStringLiteral("/sub/game-link")).isSymLink());
        const std::string info = support::readFile((trash() + QStringLiteral("/info/mod.trashinfo")).toStdString());
        QVERIFY(info.starts_with("[Trash Info]\n"));
        // From "[Trash Info]\nPath=/g/mod\n...", find gives 12, the value starts at 12 + 6 = 18,
        // just past the six characters "\nPath=", and its length runs to the next newline.
        const std::size_t start = info.find("\nPath=");
        QVERIFY(start != std::string::npos);
        const std::string oldPath = info.substr(start + 6, info.find('\n', start + 1) - start - 6);
        QCOMPARE(oldPath, m_game->file("mod"));

        // Restoring is moving it back to that path: the patch is whole again.
        fs::rename(inTrash.toStdString(), oldPath);
        // Reading file-link goes through the link to keep.txt, so its content shows the link
        // survived the round trip as a link.
        QCOMPARE(support::readFile(m_game->file("mod/sub/deep.cfg")), std::string("deep"));
        QCOMPARE(support::readFile(m_game->file("mod/file-link")), std::string("keep"));
        // The refresh rescans the game directory, so mod is listed again without a restart.
        w.btnSuperRefresh->click();
        QVERIFY(names(w.lstPatches).contains(QStringLiteral("mod")));
    }

    void aPatchThatIsALinkRemovesOnlyTheLink_data() {
        QTest::addColumn<QByteArray>("style");
        QTest::newRow("trash") << QByteArray("0");
        QTest::newRow("permanent") << QByteArray("1");
    }
    // Each style must remove only the link named as the patch; the directory it points to, in
    // another tree, keeps its files.
    void aPatchThatIsALinkRemovesOnlyTheLink() {
        QFETCH(QByteArray, style);
        guitest::MessageAnswers answers(Yes);
        // A separate GameTree, so the link's target lies outside m_game's directory.
        support::GameTree elsewhere;
        elsewhere.addPak("real/pak0.pak", {}).add("real/own.cfg", "own");
        fs::create_symlink(elsewhere.file("real"), m_game->file("linked"));
        fMain& w = start("NukeStyle=" + style, "SelectedPatch=linked\n");
        QCOMPARE(w.CurrentPatch, QStringLiteral("linked"));
        nuke();
        QVERIFY(!present(m_game->file("linked")));
        QVERIFY(fs::is_regular_file(elsewhere.file("real/own.cfg")));
        QVERIFY(fs::is_regular_file(elsewhere.file("real/pak0.pak")));
        QVERIFY(!names(w.lstPatches).contains(QStringLiteral("linked")));
        QCOMPARE(w.lstPatches->currentRow(), 0);
    }

    void aFailedRemovalIsReported() {
        guitest::MessageAnswers answers(Yes);
        // A data directory that is a file: there is no trash to move the patch into.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QString blocked = m_home.filePath(QStringLiteral("not-a-directory"));
        QFile block(blocked);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
        fMain& w = start("NukeStyle=0", "SelectedPatch=mod\n");
        nuke();
        // Restored straight after the click, before any check can return early, so later tests get
        // the real data directory back.
        qputenv("XDG_DATA_HOME", dataHome);
        // Two messages: the confirmation answered Yes, then the error, whose first line ends in
        // "\r".
        QCOMPARE(answers.shown().size(), 2);
        QVERIFY2(answers.shown()[1].text.startsWith(QStringLiteral("The patch \"mod\" could not be deleted.\r")),
                 qPrintable(answers.shown()[1].text));
        QCOMPARE(answers.shown()[1].style, 4);
        QVERIFY(present(m_game->file("mod/pak0.pak")));
        QVERIFY(names(w.lstPatches).contains(QStringLiteral("mod")));
        // The patch stays listed while the selection is back on row 0.
        QCOMPARE(w.lstPatches->currentRow(), 0);
        // Saves an image of the window in this state under the name fMain_patchArea.
        guitest::saveScreenshot(&w, QStringLiteral("fMain_patchArea"));
    }
};

QTEST_MAIN(tst_PatchRemoval)
#include "tst_PatchRemoval.moc"
