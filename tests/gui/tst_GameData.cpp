/*
 * These tests drive the main window through the player's ways of applying a game location: Enter
 * in the box, a drop-down pick, Shift+Tab, Browse, or a direct apply call. They check the patch
 * list, the map menu and popup, the command-line preview, Explore Directory, error boxes and Super
 * Refresh that follow from it. Qt Test calls init before each test, so each test gets a fresh game
 * tree, while every test shares one settings directory. start rewrites that settings file each
 * time, and the helper functions send clicks to widgets and keys to whatever widget has the focus.
 */
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/fMain.h"
#include "gui/gamedata/fMenu.h"
#include "gui/support/GuiTest.h"
#include "support/BspWriter.h"
#include "support/GameTree.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Runs `step` on the list popup once it is open.
void whenPopupOpens(std::function<void(fMenu*)> step) {
    // The timer has no parent and polls every 10 ms for a modal fMenu. It stops and schedules its
    // own deletion before calling `step`, so `step` runs once, from inside the event loop that
    // keeps the popup open.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (auto* popup = qobject_cast<fMenu*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            step(popup);
        }
    });
    timer->start(10);
}

// Input where a player's goes: clicks on the widget under the pointer, keys to the widget
// that has the focus.
void click(QWidget* widget, QPoint at = {}) {
    // A null point means the widget's centre. Because QPoint(0, 0) counts as null, a click at the
    // top-left corner cannot be asked for.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}
// keyClicks sends the whole string to the widget that has the focus when it starts. press looks
// the focus up again for each key.
void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Clicks into the location box and replaces its text by typing.
void typeLocation(fMain& w, const QString& text) {
    click(w.cboQuakeLoc->lineEdit());
    // The test expects the combo box itself, not its line edit, to be reported as the focus
    // widget.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cboQuakeLoc));
    // Ctrl+A selects the box's text so that typing replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    type(text);
}

// Opens the location box's drop-down by its arrow and clicks the entry `text`.
void pickLocation(fMain& w, const QString& text) {
    QComboBox* box = w.cboQuakeLoc;
    // The option is marked editable so the style's arrow rectangle matches this editable box.
    // Clicking that arrow opens the list, while a click on the text would only place the cursor.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    click(box, arrow.center());
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    // The entry is found by exact text and must be present in the list.
    const int row = box->findText(text, Qt::MatchExactly);
    QVERIFY(row >= 0);
    const QRect item = view->visualRect(view->model()->index(row, 0));
    // A release soon after the press that opened the list is taken as part of that press.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(view->viewport(), item.center());
    click(view->viewport(), item.center());
    // Waits for the list to close, so callers see the state after the pick.
    QTRY_VERIFY(!view->isVisible());
}

void clickPatch(fMain& w, const QString& name) {
    // The name must match exactly one row.
    const QList<QListWidgetItem*> found = w.lstPatches->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    click(w.lstPatches->viewport(), w.lstPatches->visualItemRect(found.first()).center());
}

// The text of the command-line preview.
QString preview(fMain& w) { return w.lblCommandLine->toPlainText(); }

// Catches what would be handed to the file manager.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object for "file" URLs, so opening a local path calls open() here instead of
    // starting the file manager. The destructor removes the handler again.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // URLs in the order they were opened.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

} // namespace

class tst_GameData : public QObject {
    Q_OBJECT

private:
    // Shared by every test: holds the settings file and the lock file.
    QTemporaryDir m_dir;
    // Rebuilt by init before every test, so files one test adds (the byte-named patch, "broken",
    // "newmod", "Id1") do not reach the next one.
    std::unique_ptr<support::GameTree> m_game;

    // The settings file is always rewritten, an empty one by default, so each start begins from
    // exactly `ini`.
    std::unique_ptr<fMain> start(const QByteArray& ini = {}) {
        QFile f(m_dir.filePath(QStringLiteral("Ignite.ini")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the settings file");
        f.write(ini);
        f.close();
        QFile::remove(m_dir.filePath(QStringLiteral("lock")));
        fMain* w = ui::StartIgnite({m_dir.path(), m_dir.filePath(QStringLiteral("Ignite.ini")),
                                    m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<fMain>(w);
    }
    // Puts the game executable's path into the location box and applies it.
    void applyLocation(fMain& w, const QString& path) {
        // Skips the box's keyboard and focus handling and calls the apply step directly.
        w.cboQuakeLoc->setEditText(path);
        w.ApplyQuakeLocation();
    }
    // Clicks "Maps" and the menu entry `action` (in the "No Map" submenu for the demo entries).
    void chooseFromMapsMenu(fMain& w, QAction* action) {
        click(w.btnMaps);
        QTRY_VERIFY(w.muMapMenu->isVisible());
        QMenu* menu = w.muMapMenu;
        // Entries that are not direct items of the Maps menu are reached through its "No Map"
        // submenu, which is opened first.
        if (!menu->actions().contains(action)) {
            click(menu, menu->actionGeometry(w.muNoMap->menuAction()).center());
            QTRY_VERIFY(w.muNoMap->isVisible());
            menu = w.muNoMap;
        }
        click(menu, menu->actionGeometry(action).center());
    }
    QStringList patches(fMain& w) {
        QStringList out;
        for (int i = 0; i < w.lstPatches->count(); ++i) out << w.lstPatches->item(i)->text();
        return out;
    }

private slots:
    void init() {
        m_game = std::make_unique<support::GameTree>();
        // The pak holds two maps, id1/maps one loose map, and ctf one more. The ~ignite.tmp files
        // in id1 and ctf are expected to be deleted when the location is applied. "music" holds
        // only a text file and is not expected as a patch.
        m_game->addPak("id1/pak0.pak", {{"maps/e1m1.bsp", support::makeBsp(support::playableEntities("Slipgate Complex"))},
                                        {"maps/e1m2.bsp", support::makeBsp(support::playableEntities("Castle of the Damned"))}})
            .addMap("id1/maps/start.bsp", "Introduction")
            .add("id1/~ignite.tmp", "exec x.cfg")
            .addMap("ctf/maps/ctf1.bsp", "Capture One")
            .add("ctf/~ignite.tmp", "x")
            .add("Deathmatch/progs.dat", "p")
            .add("music/readme.txt", "not a patch")
            .add("quakespasm", "#!/bin/sh\n");
    }

    void locationCataloguesPatchesAndMaps() {
        guitest::MessageAnswers answers;
        // The saved patch is "CTF". It is expected to match the listed "ctf" regardless of case
        // and to come back selected under the listed spelling.
        auto w = start("[Main]\r\nQuakeSets=Default\r\n[QuakeSet Default]\r\nSelectedPatch=CTF\r\n");
        applyLocation(*w, q(m_game->file("quakespasm")));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, m_game->path());
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string("quakespasm"));
        QCOMPARE(w->CurrentQuakeDir, q(m_game->path()));
        QCOMPARE(patches(*w), (QStringList{"[None - id1 only]", "ctf", "Deathmatch"}));
        QCOMPARE(w->lstPatches->currentItem()->text(), QStringLiteral("ctf"));
        QCOMPARE(w->CurrentPatch, QStringLiteral("ctf"));
        QVERIFY(!QFile::exists(q(m_game->file("id1/~ignite.tmp"))));
        QVERIFY(!QFile::exists(q(m_game->file("ctf/~ignite.tmp"))));

        QVERIFY(w->muNMA[0]->isVisible());
        // The captions count maps separately for the pak, the loose id1/maps files and the
        // selected patch's maps.
        QCOMPARE(w->muNMA[0]->text(), QStringLiteral("Quake Maps (2 Maps)..."));
        QCOMPARE(w->muNMA[1]->text(), QStringLiteral("id1 Maps Directory (1 Maps)..."));
        QCOMPARE(w->muNMA[2]->text(), QStringLiteral("ctf (1 Maps)..."));
        QVERIFY(w->muNMA[2]->isVisible());
        QVERIFY(!w->muNoMaps->isVisible());

        // "[None - id1 only]" hides the patch's maps.
        w->show();
        clickPatch(*w, QStringLiteral("[None - id1 only]"));
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string());
        // Choosing "[None]" stores an empty patch name while CurrentPatch reads "ID1".
        QCOMPARE(w->CurrentPatch, QStringLiteral("ID1"));
        QVERIFY(!w->muNMA[2]->isVisible());
        clickPatch(*w, QStringLiteral("Deathmatch"));
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("Deathmatch"));
        QVERIFY(!w->muNMA[2]->isVisible());
        QVERIFY(answers.shown().isEmpty());
        guitest::saveScreenshot(w.get(), QStringLiteral("fMain_catalogued"));
    }

    void locationHistoryRules() {
        guitest::MessageAnswers answers;
        auto w = start("[Main]\r\nQuakeLocations=/a/1*/a/2*/a/3*/a/4*/a/5\r\n"
                       "[QuakeSet Default]\r\nQuakeDir=/a\r\nQuakeApp=1\r\n");
        QCOMPARE(items(w->cboQuakeLoc), (QStringList{"/a/1", "/a/2", "/a/3", "/a/4", "/a/5"}));
        applyLocation(*w, QStringLiteral("/a/6"));
        // A sixth location goes to the front and pushes the oldest one, /a/5, out of the five.
        QCOMPARE(items(w->cboQuakeLoc), (QStringList{"/a/6", "/a/1", "/a/2", "/a/3", "/a/4"}));
        applyLocation(*w, QStringLiteral("/A/3"));
        QCOMPARE(w->cboQuakeLoc->count(), 5);
        // "/A/3" matches "/a/3" regardless of case. The entry keeps its place and its text, so no
        // entry is added. The applied directory takes the typed case, "/A".
        QCOMPARE(w->cboQuakeLoc->itemText(3), QStringLiteral("/a/3"));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/A"));

        applyLocation(*w, QStringLiteral("quake.exe"));
        // A bare file name with no directory is expected to show as "/" and to leave the directory
        // and executable empty, with only "[None]" in the list and the no-maps entry shown.
        QCOMPARE(w->cboQuakeLoc->currentText(), QStringLiteral("/"));
        QCOMPARE(w->cboQuakeLoc->itemText(0), QStringLiteral("/"));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string());
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string());
        QCOMPARE(patches(*w), QStringList{"[None - id1 only]"});
        QVERIFY(w->muNoMaps->isVisible());
        // A doubled separator is a valid path here: collapsed, not thrown away.
        applyLocation(*w, QStringLiteral("/games//quake"));
        QCOMPARE(w->cboQuakeLoc->currentText(), QStringLiteral("/games/quake"));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/games"));
    }

    // A settings file whose game lies elsewhere; the game's path is in the history.
    QByteArray elsewhere() const {
        // The game's executable comes first in the history, but the applied set points at /nowhere
        // with patch ctf, so applying the game path must bring back the saved ctf selection.
        return "[Main]\r\nQuakeLocations=" + QByteArray::fromStdString(m_game->file("quakespasm")) +
               "*/nowhere/quake\r\n[QuakeSet Default]\r\nQuakeDir=/nowhere\r\nQuakeApp=quake\r\nSelectedPatch=ctf\r\n";
    }
    void showActive(fMain& w) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    void expectGameApplied(fMain& w) {
        QCOMPARE(w.QuakeSetTable[0].QuakeDir, m_game->path());
        QCOMPARE(w.QuakeSetTable[0].QuakeApp, std::string("quakespasm"));
        QCOMPARE(patches(w), (QStringList{"[None - id1 only]", "ctf", "Deathmatch"}));
        QVERIFY(w.muNMA[0]->isVisible());
        // With MultilineOption, "^" matches at any line start. The preview must have a line that
        // begins with quakespasm followed by a space or the line's end.
        QVERIFY2(preview(w).contains(QRegularExpression(QStringLiteral("^quakespasm( |$)"),
                                                        QRegularExpression::MultilineOption)),
                 qPrintable(preview(w)));
        QVERIFY2(preview(w).contains(QStringLiteral("-game ctf")), qPrintable(preview(w)));
    }

    void enterInTheLocationBoxApplies_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Both keys are stored as int so QFETCH can read them. Keypad Enter carries
        // KeypadModifier.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterInTheLocationBoxApplies() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        guitest::MessageAnswers answers;
        // A location new to the history: the combo box itself does nothing with Enter then.
        auto w = start("[Main]\r\nQuakeLocations=/nowhere/quake\r\n[QuakeSet Default]\r\nQuakeDir=/nowhere\r\n"
                       "QuakeApp=quake\r\nSelectedPatch=ctf\r\n");
        showActive(*w);
        typeLocation(*w, q(m_game->file("quakespasm")));
        // Typing alone has not applied anything yet; the executable is still the saved one.
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string("quake"));
        press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        // After Enter the focus moves on to the Browse button.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->btnQuakeBrowse));
        expectGameApplied(*w);
        // The key was consumed and the focus moved on: a letter typed now is not in the box.
        type(QStringLiteral("x"));
        QCOMPARE(w->cboQuakeLoc->currentText(), q(m_game->file("quakespasm")));
        QVERIFY(answers.shown().isEmpty());
    }

    void pickingFromTheDropDownApplies() {
        guitest::MessageAnswers answers;
        auto w = start(elsewhere());
        showActive(*w);
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/nowhere"));
        pickLocation(*w, q(m_game->file("quakespasm")));
        QCOMPARE(w->cboQuakeLoc->currentText(), q(m_game->file("quakespasm")));
        expectGameApplied(*w);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->btnQuakeBrowse));
        QVERIFY(answers.shown().isEmpty());
    }

    void leavingTheBoxKeepsThePlayersFocus() {
        guitest::MessageAnswers answers;
        int dialogs = 0;
        // Counts file dialogs and cancels each one. Leaving the box is expected to open none.
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest&) {
            ++dialogs;
            return QString();
        });
        auto w = start(elsewhere());
        showActive(*w);
        // The box shows a location from its history; a click elsewhere leaves it.
        click(w->cboQuakeLoc->lineEdit());
        click(w->txtMap);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtMap));
        type(QStringLiteral("e1m1 "));
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m1 "));
        // The map text is stored as typed, trailing space included.
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string("e1m1 "));

        // Leaving by Shift+Tab with a location from the history applies it; the focus stays
        // where Shift+Tab put it.
        typeLocation(*w, q(m_game->file("quakespasm")));
        // Shift+Tab moves backward out of the box. The focus must land neither on Browse nor back
        // in the box.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now != w->btnQuakeBrowse && now != w->cboQuakeLoc);
        expectGameApplied(*w);
        QCOMPARE(dialogs, 0);
        // Restores the default file dialog behaviour for later tests.
        ui::SetFileDialogAnswerer({});
        QVERIFY(answers.shown().isEmpty());
    }

    void clickingAPatchPutsItOnTheCommandLine() {
        guitest::MessageAnswers answers;
        auto w = start();
        showActive(*w);
        applyLocation(*w, q(m_game->file("quakespasm")));
        // The settings file is empty, so no patch is selected and the command line has no -game.
        QVERIFY(!preview(*w).contains(QStringLiteral("-game")));
        clickPatch(*w, QStringLiteral("ctf"));
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("ctf"));
        QVERIFY(w->muNMA[2]->isVisible());
        QVERIFY2(preview(*w).contains(QStringLiteral("-game ctf")), qPrintable(preview(*w)));
        clickPatch(*w, QStringLiteral("[None - id1 only]"));
        QVERIFY2(!preview(*w).contains(QStringLiteral("-game")), qPrintable(preview(*w)));
        QVERIFY(!w->muNMA[2]->isVisible());
        // Arrow keys go the same way.
        press(Qt::Key_Down);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("ctf"));
        QVERIFY2(preview(*w).contains(QStringLiteral("-game ctf")), qPrintable(preview(*w)));
    }

    void patchNamesAreBytes() {
        guitest::MessageAnswers answers;
        UrlCatcher files;
        // This directory name holds a byte that is not valid UTF-8. The list is expected to show
        // the UTF-8 string in `shown`, while the stored patch name, the command-line bytes and the
        // saved settings keep the raw bytes.
        const std::string cafe = "caf\xe9";
        m_game->addMap(cafe + "/maps/m1.bsp", "Latin");
        auto w = start();
        showActive(*w);
        applyLocation(*w, q(m_game->file("quakespasm")));
        const QString shown = QString::fromUtf8("caf\xc3\xa9");
        QCOMPARE(patches(*w), (QStringList{"[None - id1 only]", shown, "ctf", "Deathmatch"}));
        clickPatch(*w, shown);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, cafe);
        QCOMPARE(w->CurrentPatch, shown);
        QVERIFY(w->muNMA[2]->isVisible());
        QCOMPARE(w->muNMA[2]->text(), shown + QStringLiteral(" (1 Maps)..."));
        // The preview puts this name in quotes after -game.
        QVERIFY2(preview(*w).contains(QStringLiteral("-game \"") + shown + QLatin1Char('"')), qPrintable(preview(*w)));
        QVERIFY(w->quakeCommandLineBytes().find("-game \"" + cafe + "\"") != std::string::npos);

        click(w->btnExplore);
        QCOMPARE(files.opened.size(), 1);
        // The opened URL carries the raw byte percent-encoded, not its UTF-8 form.
        QVERIFY2(files.opened[0].toEncoded().endsWith("/caf%E9"), files.opened[0].toEncoded().constData());
        guitest::saveScreenshot(w.get(), QStringLiteral("fMain_byte_names"));

        // Closing the window is expected to save the settings file read below.
        w->close();
        QFile ini(m_dir.filePath(QStringLiteral("Ignite.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("\r\nSelectedPatch=caf\xe9\r\n"));
        QVERIFY(answers.shown().isEmpty());
    }

    void exploreWithoutPatchOpensId1() {
        guitest::MessageAnswers answers;
        UrlCatcher files;
        // "Id1" sorts before "id1": the catalogue reads "id1", and so must Explore Directory.
        m_game->addDir("Id1");
        auto w = start();
        showActive(*w);
        applyLocation(*w, q(m_game->file("quakespasm")));
        clickPatch(*w, QStringLiteral("[None - id1 only]"));
        click(w->btnExplore);
        QCOMPARE(files.opened.size(), 1);
        QCOMPARE(files.opened[0].toLocalFile(), q(m_game->file("id1")));
        clickPatch(*w, QStringLiteral("ctf"));
        click(w->btnExplore);
        QCOMPARE(files.opened.size(), 2);
        QCOMPARE(files.opened[1].toLocalFile(), q(m_game->file("ctf")));
    }

    void oneRefreshShowsOneMessageBox() {
        guitest::MessageAnswers answers;
        for (const char* name : {"b1", "b2", "b3"}) {
            // Three maps with the same broken lump in the "broken" patch. Reading them is expected
            // to fail.
            m_game->add(std::string("broken/maps/") + name + ".bsp",
                        support::makeBspWithLump(support::playableEntities("X"), 124, 100000));
        }
        auto w = start();
        showActive(*w);
        applyLocation(*w, q(m_game->file("quakespasm")));
        QVERIFY(answers.shown().isEmpty());
        clickPatch(*w, QStringLiteral("broken"));
        // Selecting the patch refreshes once and shows a single box that lists all three failures,
        // not one box per map.
        QCOMPARE(answers.shown().size(), 1);
        const QString text = answers.shown().at(0).text;
        QCOMPARE(text.count(QStringLiteral("Number 62: ")), 3);
        QVERIFY(text.contains(QStringLiteral("<Trying to Read Map b2.bsp>")));
        QVERIFY(text.startsWith(QStringLiteral("Ignite Error:\r")));

        // Moving through the list: one box for each refresh that meets the broken maps.
        press(Qt::Key_Down);
        press(Qt::Key_Up);
        QCOMPARE(answers.shown().size(), 2);
        // Super Refresh meets them a third time, again in one box with all three errors.
        w->btnSuperRefresh->click();
        QCOMPARE(answers.shown().size(), 3);
        QCOMPARE(answers.shown().at(2).text.count(QStringLiteral("Number 62: ")), 3);
    }

    void browseAppliesTheChosenExecutable() {
        guitest::MessageAnswers answers;
        auto w = start();
        ui::FileDialogRequest seen;
        // Records the request and answers with the game's executable, as if it had been chosen in
        // the dialog.
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest& r) {
            seen = r;
            return q(m_game->file("quakespasm"));
        });
        w->btnQuakeBrowse->click();
        QCOMPARE(seen.title, QStringLiteral("Select Your Quake Executable"));
        QVERIFY(seen.filter.startsWith(QStringLiteral("Quake (quake.exe")));
        QVERIFY(seen.filter.contains(QStringLiteral("quakespasm")));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, m_game->path());
        // Three entries: "[None]", "ctf" and "Deathmatch".
        QCOMPARE(w->lstPatches->count(), 3);

        // An empty answer acts as Cancel, and the location must stay as it was.
        ui::SetFileDialogAnswerer([](const ui::FileDialogRequest&) { return QString(); });
        w->btnQuakeBrowse->click();
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, m_game->path());
        ui::SetFileDialogAnswerer({});
        QVERIFY(answers.shown().isEmpty());
    }

    void mapPopupPutsTheMapName() {
        guitest::MessageAnswers answers;
        auto w = start();
        applyLocation(*w, q(m_game->file("quakespasm")));
        showActive(*w);

        whenPopupOpens([](fMenu* popup) {
            popup->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(popup));
            QCOMPARE(popup->windowTitle(), QStringLiteral("Quake Maps (2 Maps)"));
            QCOMPARE(popup->lstMaps->count(), 2);
            QCOMPARE(popup->lstMaps->item(1)->text(), QStringLiteral("e1m2: Castle of the Damned"));
            guitest::saveScreenshot(popup, QStringLiteral("fMenu"));
            click(popup->lstMaps->viewport(), popup->lstMaps->visualItemRect(popup->lstMaps->item(1)).center());
            // The offscreen platform does not always give the modal list the focus.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : popup->lstMaps, Qt::Key_Return);
        });
        chooseFromMapsMenu(*w, w->muNMA[0]);
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m2"));
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string("e1m2"));
        QVERIFY(!ui::App::instance().ModalWindowOpen);

        // Cancel leaves the map text as it was.
        whenPopupOpens([](fMenu* popup) { click(popup->btnCancel); });
        chooseFromMapsMenu(*w, w->muNMA[1]);
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m2"));

        whenPopupOpens([](fMenu* popup) {
            const QRect first = popup->lstMaps->visualItemRect(popup->lstMaps->item(0));
            // A single click on "start", the only loose map, picks it without Return.
            QTest::mouseClick(popup->lstMaps->viewport(), Qt::LeftButton, {}, first.center());
        });
        chooseFromMapsMenu(*w, w->muNMA[1]);
        QCOMPARE(w->txtMap->text(), QStringLiteral("start"));

        // Both demo entries are in the "No Map" submenu, which chooseFromMapsMenu opens first.
        // Stop Demos stores "*nodemos", and Demos Okay clears the map.
        chooseFromMapsMenu(*w, w->muStopDemos);
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string("*nodemos"));
        chooseFromMapsMenu(*w, w->muDemosOkay);
        QCOMPARE(w->txtMap->text(), QString());
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string());
    }

    void noMapsFoundTellsAboutTheLocation() {
        guitest::MessageAnswers answers;
        auto w = start();
        applyLocation(*w, QStringLiteral("/nowhere/at/all/quake"));
        // A location with no game shows only the no-maps entry and hides every map entry.
        QVERIFY(w->muNoMaps->isVisible());
        for (QAction* a : w->muNMA) QVERIFY(!a->isVisible());
        w->muNoMaps->trigger();
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().at(0).text, QStringLiteral("You probably have an invalid Quake location."));
        QCOMPARE(answers.shown().at(0).style, 4);
        QCOMPARE(answers.shown().at(0).script, QStringLiteral("08 gfahihaf"));
    }

    void superRefreshSavesAndFindsNewPatches() {
        guitest::MessageAnswers answers;
        auto w = start();
        applyLocation(*w, q(m_game->file("quakespasm")));
        QCOMPARE(w->lstPatches->count(), 3);
        // A new patch appears after the window has catalogued the game, along with a temporary
        // file that the refresh is expected to delete.
        m_game->add("newmod/pak0.pak", "PACK");
        m_game->add("newmod/~ignite.tmp", "x");
        // The settings file is removed so that its reappearance shows Super Refresh saves the
        // settings.
        QFile::remove(m_dir.filePath(QStringLiteral("Ignite.ini")));
        w->btnSuperRefresh->click();
        QCOMPARE(patches(*w), (QStringList{"[None - id1 only]", "ctf", "Deathmatch", "newmod"}));
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("Ignite.ini"))));
        QVERIFY(!QFile::exists(q(m_game->file("newmod/~ignite.tmp"))));
        // The window must not stay in its suspended-update state after the refresh.
        QVERIFY(!w->SuspendUpdates);
    }
};

QTEST_MAIN(tst_GameData)
#include "tst_GameData.moc"
