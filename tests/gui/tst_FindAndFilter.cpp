// Finding the game on a first start, today's map formats in the map popup, and filtering
// the map popup and the patch list by typing, driven as a player drives them.
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/gamedata/LocationDetection.h"
#include "gui/gamedata/fMenu.h"
#include "gui/support/GuiTest.h"
#include "support/BspWriter.h"
#include "support/GameTree.h"
#include "support/PakWriter.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Converts a std::string path so it can be compared with the text the Qt widgets show.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Runs `step` on the list popup once it is open.
void whenPopupOpens(std::function<void(fMenu*)> step) {
    // The timer has no parent and polls every 10 ms until the active modal widget is an fMenu. It
    // stops and schedules its own deletion before running `step`, so `step` runs exactly once. It
    // runs from inside the event loop that keeps the popup open, so the checks after each
    // trigger() can rely on the popup having been closed by `step`.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (auto* popup = qobject_cast<fMenu*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            step(popup);
            // A failed check inside the step must not leave the popup waiting for the player.
            if (QTest::currentTestFailed() && popup->isVisible()) popup->reject();
        }
    });
    timer->start(10);
}

// By default every row is listed, hidden or not. With `shownOnly` set, rows hidden by a filter are
// skipped. The map popup's filter changes its row count, while the patch list's filter hides rows,
// so the patch checks pass true.
QStringList entries(const QListWidget* list, bool shownOnly = false) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        if (!shownOnly || !list->isRowHidden(i)) out << list->item(i)->text();
    }
    return out;
}

// Each key goes to whichever widget has the focus when it is pressed.
void typeIntoFocus(const QString& text) {
    // Each character goes through toLatin1, so this is only good for Latin-1 text; every string
    // typed here is plain ASCII.
    for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void keyIntoFocus(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// Writes a one-line shell script and gives it mode 0755 so the owner's execute bit is set, which
// is what makes it count as a game executable in Machine.
void executable(const std::string& path) {
    support::writeFile(path, "#!/bin/sh\n");
    ::chmod(path.c_str(), 0755);
}

} // namespace

class tst_FindAndFilter : public QObject {
    Q_OBJECT

private:
    // One temporary directory is shared by every test in this class and holds the settings file
    // and the lock file.
    QTemporaryDir m_dir;

    QString iniPath() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }

    // A null `ini` leaves no settings file at all, which is how a first start is simulated.
    // Otherwise the file is truncated and holds exactly the given bytes.
    std::unique_ptr<fMain> start(const QByteArray* ini) {
        QFile::remove(iniPath());
        if (ini != nullptr) {
            QFile f(iniPath());
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the settings file");
            f.write(*ini);
        }
        // The lock file is removed before each start because every test starts the program in the
        // same directory.
        QFile::remove(m_dir.filePath(QStringLiteral("lock")));
        fMain* w = ui::StartIgnite({m_dir.path(), iniPath(), m_dir.filePath(QStringLiteral("lock"))});
        // With WA_DeleteOnClose off, closing the window does not delete it, so the unique_ptr
        // stays its only owner and no double delete can happen.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<fMain>(w);
    }
    std::unique_ptr<fMain> startWithGame(const support::GameTree& game) {
        // The settings use CRLF line ends and point the single "Default" set at the game tree with
        // quakespasm as its executable.
        const QByteArray ini = "[Main]\r\nQuakeSets=Default\r\n[QuakeSet Default]\r\nQuakeDir=" +
                               QByteArray::fromStdString(game.path()) + "\r\nQuakeApp=quakespasm\r\n";
        return start(&ini);
    }

    // A machine with the game in ~/quake (ironwail beside it), Steam's copy in a library on
    // a second drive, and quakespasm on the search path.
    struct Machine {
        // Every path of the fake machine lives under this temporary directory, and it is removed
        // when the Machine goes away.
        support::TempDir dir;
        std::string home() const { return dir.file("home"); }
        std::string drive() const { return dir.file("root/mnt/games/SteamLibrary"); }
        std::string steamQuake() const { return drive() + "/steamapps/common/Quake"; }
        Machine() {
            support::writeFile(home() + "/quake/id1/pak0.pak", support::makePak({}));
            executable(home() + "/quake/ironwail");
            // Steam's copy uses an upper-case Id1/PAK0.PAK, so it is only found if the letter case
            // of these names is ignored.
            support::writeFile(steamQuake() + "/Id1/PAK0.PAK", support::makePak({}));
            // The library file names "/mnt/games/SteamLibrary". The test expects that path to be
            // found under `dir.file("root")`, the last field of the environment given below.
            support::writeFile(home() + "/.local/share/Steam/steamapps/libraryfolders.vdf",
                               "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n");
            executable(dir.file("root/usr/bin/quakespasm"));
            // The search path is given as "/usr/bin", and quakespasm is written to root/usr/bin.
            ui::SetDetectionEnvironment(core::gamedata::DetectionEnvironment{home(), "/usr/bin", dir.file("root")});
        }
        // Clears the fake environment so that starts in later tests do not see this machine.
        ~Machine() { ui::SetDetectionEnvironment(std::nullopt); }
    };

private slots:
    void firstStartTakesTheBestFoundGame() {
        guitest::MessageAnswers answers;
        Machine m;
        // There is no settings file, so the location comes only from detection.
        auto w = start(nullptr);
        const QString best = q(m.home() + "/quake/ironwail");
        // The test expects ironwail in ~/quake to be chosen ahead of quakespasm in the same
        // directory and ahead of Steam's copy.
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, m.home() + "/quake");
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string("ironwail"));
        QCOMPARE(w->cboQuakeLoc->currentText(), best);
        QStringList shown;
        for (int i = 0; i < w->cboQuakeLoc->count(); ++i) shown << w->cboQuakeLoc->itemText(i);
        // The list holds the applied location, then the found directory paired with quakespasm
        // from the search path, then Steam's copy.
        QCOMPARE(shown, (QStringList{best, q(m.home() + "/quake/quakespasm"), q(m.steamQuake() + "/quakespasm")}));
        // Row 0 is the applied choice and counts as history, not as a found entry. Row 2 is still
        // only a found entry.
        QVERIFY(!ui::IsDetectedLocation(w->cboQuakeLoc, 0));
        QVERIFY(ui::IsDetectedLocation(w->cboQuakeLoc, 2));
        QCOMPARE(w->CurrentQuakeDir, q(m.home() + "/quake"));

        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->cboQuakeLoc->showPopup();
        QAbstractItemView* view = w->cboQuakeLoc->view();
        QTRY_VERIFY(view->isVisible());
        {
            // The location frame with its open drop-down below it, as the player sees them.
            const QPixmap frame = w->frameLocation->grab();
            const QPixmap list = view->window()->grab();
            // The offset of the drop-down relative to the frame, in global coordinates. The canvas
            // grows to cover whichever of the two reaches further right and further down. Any
            // corner covered by neither stays white.
            const QPoint at = view->window()->mapToGlobal(QPoint()) - w->frameLocation->mapToGlobal(QPoint());
            QPixmap both(std::max(frame.width(), at.x() + list.width()), std::max(frame.height(), at.y() + list.height()));
            both.fill(Qt::white);
            QPainter painter(&both);
            painter.drawPixmap(0, 0, frame);
            painter.drawPixmap(at, list);
            painter.end();
            both.save(QStringLiteral(IGNITE_SCREENSHOT_DIR "/cboQuakeLoc_detected.png"));
        }
        // The drop-down ignores a release that follows its opening too closely.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        // Pick Steam's copy from the drop-down: it is applied and joins the history.
        const QRect steam = view->visualRect(view->model()->index(2, 0));
        // Row 2 is Steam's copy, as the list check above shows.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, steam.center());
        QTRY_COMPARE(w->QuakeSetTable[0].QuakeDir, m.steamQuake());
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string("quakespasm"));
        // The picked entry moves to the front as a history entry. The count stays at 3, so its
        // found twin is not kept as well.
        QCOMPARE(w->cboQuakeLoc->itemText(0), q(m.steamQuake() + "/quakespasm"));
        QVERIFY(!ui::IsDetectedLocation(w->cboQuakeLoc, 0));
        QCOMPARE(w->cboQuakeLoc->count(), 3);

        // Only used locations are saved; found ones are found again at the next start.
        w->SaveSettings();
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray saved = ini.readAll();
        // History entries are saved most recent first, joined by '*'. The found-only entry
        // ~/quake/quakespasm is absent.
        QVERIFY(saved.contains("QuakeLocations=" + (m.steamQuake() + "/quakespasm*" + m.home() + "/quake/ironwail\r\n")));
        QVERIFY(answers.shown().isEmpty());
    }

    void laterStartKeepsTheSavedLocation() {
        guitest::MessageAnswers answers;
        Machine m;
        // The history has two entries. The second names the ironwail file found in ~/quake, but in
        // upper case.
        const QByteArray ini = "[Main]\r\nQuakeSets=Default\r\nQuakeLocations=/games/q/quake*" +
                               QByteArray::fromStdString(m.home()) + "/quake/IRONWAIL\r\n[QuakeSet Default]\r\n"
                               "QuakeDir=/games/q\r\nQuakeApp=quake\r\n";
        auto w = start(&ini);
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/games/q"));
        QStringList shown;
        for (int i = 0; i < w->cboQuakeLoc->count(); ++i) shown << w->cboQuakeLoc->itemText(i);
        // The history first; a found pair it already holds (in another letter case) is not repeated.
        QCOMPARE(shown, (QStringList{"/games/q/quake", q(m.home() + "/quake/IRONWAIL"), q(m.home() + "/quake/quakespasm"),
                                     q(m.steamQuake() + "/quakespasm")}));

        // The history keeps its five entries; the found ones stay after it and never push one out.
        for (const char* typed : {"/a/quake", "/b/quake", "/c/quake", "/d/quake"}) {
            // Each applied location is put at the front of the history. 2 saved entries plus 4 new
            // ones make 6, so the cap of 5 drops the oldest one, the upper-case ironwail entry.
            w->cboQuakeLoc->setEditText(QString::fromLatin1(typed));
            w->ApplyQuakeLocation();
        }
        shown.clear();
        for (int i = 0; i < w->cboQuakeLoc->count(); ++i) shown << w->cboQuakeLoc->itemText(i);
        // Only the two found entries that are not in the history follow it, so the dropped
        // ironwail entry does not come back as a found entry.
        QCOMPARE(shown, (QStringList{"/d/quake", "/c/quake", "/b/quake", "/a/quake", "/games/q/quake",
                                     q(m.home() + "/quake/quakespasm"), q(m.steamQuake() + "/quakespasm")}));
        QCOMPARE(ui::LocationHistory(w->cboQuakeLoc).size(), std::size_t(5));
        QVERIFY(answers.shown().isEmpty());
    }

    void largeMapsShowTheirFormatAndPickByName() {
        guitest::MessageAnswers answers;
        support::GameTree game;
        // Three maps are built with different format markers, and "hl.bsp" with a different
        // version number. The expected list below leaves "hl" out.
        game.addMap("id1/maps/e1m1.bsp", "Slipgate Complex")
            .add("id1/maps/Clay.bsp", support::makeBspWithMagic(support::playableEntities("Clay Draft"), "BSP2"))
            .add("id1/maps/wide.bsp", support::makeBspWithMagic(support::playableEntities(), "2PSB"))
            .add("id1/maps/hl.bsp", support::makeBsp(support::playableEntities("Half-Life"), 30));
        auto w = startWithGame(game);
        w->show();
        whenPopupOpens([](fMenu* popup) {
            QCOMPARE(entries(popup->lstMaps),
                     (QStringList{"Clay: Clay Draft  [BSP2]", "e1m1: Slipgate Complex", "wide  [2PSB]"}));
            guitest::saveScreenshot(popup, QStringLiteral("fMenu_formats"));
            const QRect first = popup->lstMaps->visualItemRect(popup->lstMaps->item(0));
            // A single click on a row is enough to pick it; no Return follows.
            QTest::mouseClick(popup->lstMaps->viewport(), Qt::LeftButton, {}, first.center());
        });
        // muNMA[1] is the entry for the loose maps in id1/maps.
        w->muNMA[1]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("Clay"));

        whenPopupOpens([](fMenu* popup) {
            popup->lstMaps->setFocus();
            // End moves to the last row, "wide", and Return picks it.
            keyIntoFocus(Qt::Key_End);
            keyIntoFocus(Qt::Key_Return);
        });
        w->muNMA[1]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("wide"));
        QVERIFY(answers.shown().isEmpty());
    }

    void mapPopupFilterBox() {
        guitest::MessageAnswers answers;
        support::GameTree game;
        std::vector<support::PakFileSpec> maps;
        const char* names[] = {"Slipgate Complex", "Castle of the Damned", "the Necropolis", "Grisly Grotto",
                               "Gloom Keep", "Gate of Death", "the Installation", "the Ogre Citadel",
                               "the Crypt of Decay", "the Ebon Fortress", "the Wizard's Manse", "the Dismal Oubliette"};
        int n = 0;
        for (const char* name : names) {
            // The map index runs from 0 to 11. Episode is 1 + n/8 and map is 1 + n%8, so n = 8
            // gives "e2m1" for "the Crypt of Decay". The extra map with a long name makes 13 in
            // all.
            maps.push_back({"maps/e" + std::to_string(1 + n / 8) + "m" + std::to_string(1 + n % 8) + ".bsp",
                            support::makeBsp(support::playableEntities(name))});
            ++n;
        }
        maps.push_back({"maps/an_unusually_long_map_file_name_for_width.bsp",
                        support::makeBsp(support::playableEntities("A Very Long Message To Be Cut Off"))});
        game.addPak("id1/pak0.pak", maps);
        auto w = startWithGame(game);
        w->txtMap->setText(QStringLiteral("before"));
        w->show();

        // Typing narrows; Enter picks the first entry left.
        whenPopupOpens([](fMenu* popup) {
            QVERIFY(popup->windowFlags().testFlag(Qt::Popup));
            QVERIFY(!popup->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
            // The count in the caption includes the long-named map, 12 + 1 = 13.
            QCOMPARE(popup->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
                     QStringLiteral("Quake Maps (13 Maps)"));
            // The filter box has the focus as soon as the popup opens, so typing goes straight
            // into it.
            QCOMPARE(QApplication::focusWidget(), popup->txtFilter);
            // As wide as the longest entry, not a fixed width.
            const QString longest = QStringLiteral("an_unusually_long_map_file_name_for_width: A Very Long Message To Be Cut ...");
            QCOMPARE(popup->lstMaps->item(12)->text(), longest);
            QVERIFY(popup->lstMaps->viewport()->width() >= popup->fontMetrics().horizontalAdvance(longest));
            QVERIFY(popup->width() > 200);

            // Matching ignores case and takes each word on its own. "the" and "c" must both
            // appear, which keeps four maps. "Gate of Death" has neither word, and "the
            // Installation" has no "c".
            typeIntoFocus(QStringLiteral("THE c"));
            QCOMPARE(entries(popup->lstMaps), (QStringList{"e1m2: Castle of the Damned", "e1m3: the Necropolis",
                                                           "e1m8: the Ogre Citadel", "e2m1: the Crypt of Decay"}));
            // The filter becomes "THE c cit". Only "the Ogre Citadel" contains all three words.
            typeIntoFocus(QStringLiteral(" cit"));
            QCOMPARE(entries(popup->lstMaps), (QStringList{"e1m8: the Ogre Citadel"}));
            // Three backspaces take off "cit" and leave "THE c ", which matches the same four maps
            // again.
            keyIntoFocus(Qt::Key_Backspace);
            keyIntoFocus(Qt::Key_Backspace);
            keyIntoFocus(Qt::Key_Backspace);
            QCOMPARE(popup->lstMaps->count(), 4);
            guitest::saveScreenshot(popup, QStringLiteral("fMenu_filtered"));
            // Enter with nothing selected in the list picks the first row left, "e1m2".
            keyIntoFocus(Qt::Key_Return);
        });
        w->muNMA[0]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m2"));

        // Escape clears the box first, then cancels.
        whenPopupOpens([](fMenu* popup) {
            typeIntoFocus(QStringLiteral("grotto"));
            QCOMPARE(popup->lstMaps->count(), 1);
            // The first Escape only empties the filter and brings back all 13 rows. The second
            // Escape cancels, so the map text stays unchanged.
            keyIntoFocus(Qt::Key_Escape);
            QCOMPARE(popup->txtFilter->text(), QString());
            QCOMPARE(popup->lstMaps->count(), 13);
            QVERIFY(popup->isVisible());
            keyIntoFocus(Qt::Key_Escape);
        });
        w->muNMA[0]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m2"));

        // Down moves into the list; typing there goes on filtering; Up from the top goes back.
        whenPopupOpens([](fMenu* popup) {
            typeIntoFocus(QStringLiteral("gate"));
            QCOMPARE(entries(popup->lstMaps), (QStringList{"e1m1: Slipgate Complex", "e1m6: Gate of Death"}));
            // Down from the filter box moves the focus into the list at row 0. Up from row 0 moves
            // it back to the box.
            keyIntoFocus(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), popup->lstMaps);
            QCOMPARE(popup->lstMaps->currentRow(), 0);
            keyIntoFocus(Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), popup->txtFilter);
            keyIntoFocus(Qt::Key_Down);
            // The first Down enters the list at row 0 and the second moves to row 1, "e1m6".
            keyIntoFocus(Qt::Key_Down);
            QCOMPARE(popup->lstMaps->currentRow(), 1);
            keyIntoFocus(Qt::Key_Return);
        });
        w->muNMA[0]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m6"));

        // A filter that keeps nothing: Enter picks nothing; Escape twice cancels.
        whenPopupOpens([](fMenu* popup) {
            typeIntoFocus(QStringLiteral("zzz"));
            QCOMPARE(popup->lstMaps->count(), 0);
            // With no rows left, Enter has nothing to pick and the popup stays open.
            keyIntoFocus(Qt::Key_Return);
            QVERIFY(popup->isVisible());
            // The first Escape clears "zzz" and the second closes the popup without a choice.
            keyIntoFocus(Qt::Key_Escape);
            keyIntoFocus(Qt::Key_Escape);
        });
        w->muNMA[0]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m6"));
        // Checks that cancelling leaves the application's modal flag cleared.
        QVERIFY(!ui::App::instance().ModalWindowOpen);
        QVERIFY(answers.shown().isEmpty());
    }

    void patchListTypeToFilter() {
        guitest::MessageAnswers answers;
        support::GameTree game;
        // "hipnotic" holds only an empty pak0.pak and is still expected among the patches.
        game.addMap("id1/maps/start.bsp")
            .add("ctf/progs.dat", "p")
            .add("Deathmatch/progs.dat", "p")
            .add("dmsp/progs.dat", "p")
            .add("hipnotic/pak0.pak", "")
            .add("rogue/progs.dat", "p");
        auto w = startWithGame(game);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QListWidget* list = w->lstPatches;
        QCOMPARE(entries(list), (QStringList{"[None - id1 only]", "ctf", "Deathmatch", "dmsp", "hipnotic", "rogue"}));
        // Click the first entry to focus the list. The first click leaves the location box,
        // which applies the location; the second finds the list as it then is.
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(QApplication::focusWidget(), list);
        // Typing while the list has the focus opens the filter box, and the typed text lands in
        // it.
        typeIntoFocus(QStringLiteral("DM"));
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtPatchFilter"));
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("DM"));
        // Matching ignores case, and "Deathmatch" has no "dm" in a row, so only "dmsp" stays
        // shown. Rows are hidden here, not removed.
        QCOMPARE(entries(list, true), (QStringList{"dmsp"}));
        // Hiding entries leaves the selected patch alone.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string());
        guitest::saveScreenshot(w->framePatches, QStringLiteral("lstPatches_filtered"));
        // Enter selects the first shown patch. It then closes the box and shows every row again.
        keyIntoFocus(Qt::Key_Return);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("dmsp"));
        QVERIFY(!box->isVisible());
        QCOMPARE(entries(list, true).size(), 6);
        QCOMPARE(QApplication::focusWidget(), list);

        // Escape clears; Down moves into the list at the first entry left.
        typeIntoFocus(QStringLiteral("zzz"));
        // "zzz" hides every row, and Escape closes the box without changing the selected patch.
        QCOMPARE(entries(list, true), QStringList());
        keyIntoFocus(Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(entries(list, true).size(), 6);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("dmsp"));
        typeIntoFocus(QStringLiteral("o"));
        // "o" keeps "[None - id1 only]" (because of "only"), "hipnotic" and "rogue".
        QCOMPARE(entries(list, true), (QStringList{"[None - id1 only]", "hipnotic", "rogue"}));
        keyIntoFocus(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), list);
        // Down lands on the first shown row, "[None]", which selects the empty patch. The next
        // Down skips the hidden rows and goes to "hipnotic".
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string());
        keyIntoFocus(Qt::Key_Down);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("hipnotic"));
        QVERIFY(answers.shown().isEmpty());
    }
};

QTEST_MAIN(tst_FindAndFilter)
#include "tst_FindAndFilter.moc"
