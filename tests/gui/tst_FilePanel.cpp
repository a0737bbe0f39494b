/*
 * Tests the config-file, saved-game and demo controls of the main window over a scratch game tree.
 * init builds the tree, start() writes a settings file with one QuakeSet named Files over it and
 * opens the window, and each test then clicks real buttons. List popups (fMenu) are answered by a
 * polling timer from answerPopup, message boxes by guitest::MessageAnswers and file dialogs by
 * ui::SetFileDialogAnswerer. Patch Explorer requests are caught into m_requests instead of opening
 * the explorer, and cleanup destroys the window, drops the file answerer and deletes the settings
 * file.
 */
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/Beep.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/fMain.h"
#include "gui/gamedata/fMenu.h"
#include "gui/launch/OptionPanels.h"
#include "gui/support/GuiTest.h"
#include "support/GameTree.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// Settings are written with CRLF line endings: every \n becomes \r\n.
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// Item texts in row order, for comparing a list against an expected QStringList.
QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

/** What the list popup showed; answers no later popup once it goes out of scope. */
struct PopupAnswer {
    QString title;
    QStringList entries;
    // App::ModalWindowOpen as it stood while the popup was open.
    bool modalFlag = false;
    // Stays false when no popup appeared, which the beep tests check.
    bool opened = false;
    // Owned here so the poller dies with the struct; a new answerPopup call replaces and deletes
    // the previous timer.
    std::unique_ptr<QTimer> timer;
};

/** Answers the next list popup: records what it showed, then picks `choice` (cancels when empty). */
void answerPopup(PopupAnswer& seen, const QString& choice, const QString& screenshot = {}) {
    seen.timer = std::make_unique<QTimer>();
    QTimer* timer = seen.timer.get();
    // `seen` is captured by reference, which holds because the timer it owns cannot outlive it.
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, choice, screenshot] {
        auto* popup = qobject_cast<fMenu*>(QApplication::activeModalWidget());
        // Polls every 10 ms until a popup is the active modal window.
        if (popup == nullptr) return;
        // Stopped before answering so one call answers exactly one popup.
        timer->stop();
        seen.opened = true;
        seen.title = popup->windowTitle();
        seen.entries = names(popup->lstMaps);
        seen.modalFlag = ui::App::instance().ModalWindowOpen;
        if (!screenshot.isEmpty()) guitest::saveScreenshot(popup, screenshot);
        const QList<QListWidgetItem*> found = popup->lstMaps->findItems(choice, Qt::MatchExactly);
        // An empty choice, or one the popup does not list, cancels.
        if (choice.isEmpty() || found.isEmpty()) {
            popup->btnCancel->click();
            return;
        }
        const QRect r = popup->lstMaps->visualItemRect(found.first());
        // The pick is made with a single click on the row's centre, as a user would.
        QTest::mouseClick(popup->lstMaps->viewport(), Qt::LeftButton, {}, r.center());
    });
    timer->start(10);
}

/** A request the panels made of the Patch Explorer, with the modal flag as it stood. */
struct ExplorerRequest {
    QString patch;
    QString file;
    bool mustExist = false;
    // App::ModalWindowOpen read when the request arrived.
    bool modal = false;
};

} // namespace

class tst_FilePanel : public QObject {
    Q_OBJECT

private:
    // Holds the settings and lock files for the whole test object; cleanup deletes only the
    // settings file.
    QTemporaryDir m_dir;
    std::unique_ptr<support::GameTree> m_game;
    // Owns the window; start() replaces any earlier one.
    std::unique_ptr<fMain> m_w;
    QList<ExplorerRequest> m_requests;

    QString iniFile() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }

    /** Starts the program on one QuakeSet of the game tree with `fields` (key=value lines), shown. */
    fMain& start(const QByteArray& fields) {
        QFile f(iniFile());
        // qFatal, since QVERIFY's bare return cannot compile in a function returning fMain&.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the settings file");
        // `fields` become keys of the [QuakeSet Files] section, e.g. "ConfigFiles=a.cfg\n";
        // QuakeApp names the script init puts in the tree.
        f.write(crlf("[Main]\nQuakeSets=Files\n\n[QuakeSet Files]\nQuakeDir=" + QByteArray::fromStdString(m_game->path()) +
                     "\nQuakeApp=quakespasm\n" + fields));
        f.close();
        fMain* w = ui::StartIgnite({m_dir.path(), iniFile(), m_dir.filePath(QStringLiteral("lock"))});
        // m_w owns the window, so it must not delete itself on close.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        w->activateWindow();
        // Only a warning: focus is checked through the window's focus child, not the application's
        // active window.
        if (!QTest::qWaitForWindowActive(w)) qWarning("the main window did not become active");
        auto* panels = w->findChild<OptionPanels*>(QStringLiteral("OptionPanels"));
        // These tests check the request itself; the explorer it opens has tests of its own.
        disconnect(panels, &OptionPanels::patchExplorerRequested, w, nullptr);
        connect(panels, &OptionPanels::patchExplorerRequested, this,
                [this](const QString& patch, const QString& file, bool mustExist) {
                    // The flag is read at the moment of the request, so tests can check the panels
                    // had marked a modal window.
                    m_requests.append({patch, file, mustExist, ui::App::instance().ModalWindowOpen});
                });
        return *w;
    }

    template <typename T = QWidget>
    T* child(const char* name) const {
        T* c = m_w->findChild<T*>(QLatin1String(name));
        // Every caller dereferences the result, so a missing control ends the run with its name.
        if (c == nullptr) qFatal("no control %s", name);
        return c;
    }
    QListWidget* cfgList() const { return child<QListWidget>("lstCfgFiles"); }
    // The one QuakeSet the settings define, as the program now stores it.
    const core::settings::QuakeSet& record() const { return m_w->QuakeSetTable.at(0); }

    static void click(QAbstractButton* b) {
        // A disabled button would ignore the click; failing here names the button instead of
        // leaving a later check to fail.
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    void clickCfgEntry(int row) {
        const QRect r = cfgList()->visualItemRect(cfgList()->item(row));
        QTest::mouseClick(cfgList()->viewport(), Qt::LeftButton, {}, r.center());
    }
    QByteArray read(const std::string& relative) const {
        QFile f(q(m_game->file(relative)));
        // A missing file reads as "<missing>" so it differs from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    // The focus is asserted as the window's focus child: the offscreen platform does not
    // reactivate the main window when the list popup closes.
    void init() {
        m_game = std::make_unique<support::GameTree>();
        // Autoexec.cfg and binds.rc are the config files the popups should list, readme.txt must
        // be left out, and ctf is a patch holding only an empty pak.
        m_game->add("quakespasm", "#!/bin/sh\n")
            .add("id1/Autoexec.cfg", "bind x jump\r\n")
            .add("id1/binds.rc", "bind y attack\r\n")
            .add("id1/readme.txt", "not a config file")
            .addPak("ctf/pak0.pak", {});
        m_requests.clear();
    }
    void cleanup() {
        m_w.reset();
        // The file dialogs go back to the real ones for the next test.
        ui::SetFileDialogAnswerer({});
        QFile::remove(iniFile());
    }

    void addingAConfigFileAlreadyListedInAnotherCase() {
        guitest::MessageAnswers answers;
        fMain& w = start("ConfigFiles=AUTOEXEC.CFG*x.cfg\n");
        // The tests call muFrame_Click(5) before using the config-file controls and
        // muFrame_Click(3) before the saved-game and demo ones.
        w.muFrame_Click(5);
        QCOMPARE(names(cfgList()), (QStringList{"AUTOEXEC.CFG", "x.cfg"}));
        cfgList()->setCurrentRow(0);
        // Spoiling the stored value shows the record is rewritten from the list even when the
        // popup adds nothing.
        m_w->QuakeSetTable[0].ConfigFiles = "stale";

        PopupAnswer seen;
        // Autoexec.cfg matches AUTOEXEC.CFG apart from case, so nothing is added but the selection
        // moves to the last row.
        answerPopup(seen, QStringLiteral("Autoexec.cfg"));
        click(child<QPushButton>("btnAddCfg"));
        QVERIFY(seen.opened);
        QCOMPARE(seen.title, QStringLiteral("id1 Config Files"));
        QCOMPARE(seen.entries, (QStringList{"Autoexec.cfg", "binds.rc"}));
        // Set while the popup ran and cleared once it closed.
        QVERIFY(seen.modalFlag);
        QVERIFY(!ui::App::instance().ModalWindowOpen);
        QCOMPARE(names(cfgList()), (QStringList{"AUTOEXEC.CFG", "x.cfg"}));
        QCOMPARE(cfgList()->currentRow(), 1);
        QCOMPARE(record().ConfigFiles, std::string("AUTOEXEC.CFG*x.cfg"));
        QCOMPARE(m_w->focusWidget(), cfgList());

        // Reusing `seen` replaces its timer, so only one poller runs.
        answerPopup(seen, QStringLiteral("binds.rc"));
        click(child<QPushButton>("btnAddCfg"));
        QCOMPARE(names(cfgList()), (QStringList{"AUTOEXEC.CFG", "x.cfg", "binds.rc"}));
        QCOMPARE(cfgList()->currentRow(), 2);
        // Entries are joined with '*' in list order.
        QCOMPARE(record().ConfigFiles, std::string("AUTOEXEC.CFG*x.cfg*binds.rc"));
        QVERIFY(w.TempConfigText.contains(QStringLiteral("exec binds.rc")));

        // Cancelling adds nothing but still selects the last entry.
        cfgList()->setCurrentRow(0);
        answerPopup(seen, QString());
        click(child<QPushButton>("btnAddCfg"));
        QCOMPARE(cfgList()->count(), 3);
        QCOMPARE(cfgList()->currentRow(), 2);
        QVERIFY(answers.shown().isEmpty());
    }

    void addBeepsWhenThereIsNothingToAdd_data() {
        QTest::addColumn<QByteArray>("patch");
        // ctf has only an empty pak and gone has no directory in the tree; both should beep
        // without a popup.
        QTest::newRow("patch without config files") << QByteArray("ctf");
        QTest::newRow("file directory missing") << QByteArray("gone");
    }
    void addBeepsWhenThereIsNothingToAdd() {
        QFETCH(QByteArray, patch);
        guitest::MessageAnswers answers;
        start("SelectedPatch=" + patch + "\nConfigFiles=a.cfg\n");
        m_w->muFrame_Click(5);
        PopupAnswer seen;
        answerPopup(seen, QString());
        const int beeps = ui::BeepCount();
        click(child<QPushButton>("btnAddCfg"));
        QCOMPARE(ui::BeepCount(), beeps + 1);
        // Gives the 10 ms poller time to find a popup, had one opened.
        QTest::qWait(50);
        QVERIFY(!seen.opened);
        QCOMPARE(names(cfgList()), QStringList{"a.cfg"});
        QVERIFY(answers.shown().isEmpty());
    }

    void removingEntries() {
        guitest::MessageAnswers answers;
        fMain& w = start("ConfigFiles=a.cfg*B.cfg*c.rc\n");
        w.muFrame_Click(5);
        auto* remove = child<QPushButton>("btnRemoveCfg");
        clickCfgEntry(2);
        // Removing the last row selects the new last row.
        click(remove);
        QCOMPARE(names(cfgList()), (QStringList{"a.cfg", "B.cfg"}));
        QCOMPARE(cfgList()->currentRow(), 1);
        QCOMPARE(record().ConfigFiles, std::string("a.cfg*B.cfg"));
        // One CRLF-terminated exec line per remaining entry.
        QCOMPARE(w.TempConfigText, QStringLiteral("exec a.cfg\r\nexec B.cfg\r\n"));
        QCOMPARE(m_w->focusWidget(), cfgList());

        clickCfgEntry(0);
        click(remove);
        QCOMPARE(names(cfgList()), QStringList{"B.cfg"});
        QCOMPARE(cfgList()->currentRow(), 0);
        // Removing the only entry empties both the record and the temporary config text.
        click(remove);
        QCOMPARE(cfgList()->count(), 0);
        QCOMPARE(record().ConfigFiles, std::string());
        QVERIFY(w.TempConfigText.isEmpty());
        // With the list empty the button must still be enabled; clicking it changes nothing and
        // keeps the focus on the list.
        click(remove);
        QCOMPARE(m_w->focusWidget(), cfgList());

        // The Patch Explorer's removal of a listed file.
        cfgList()->addItems({QStringLiteral("x.cfg"), QStringLiteral("y.cfg")});
        // Items added straight to the widget never reached the record; RemoveCfg(0) rebuilds it
        // from the list, giving y.cfg.
        w.RemoveCfg(0);
        QCOMPARE(names(cfgList()), QStringList{"y.cfg"});
        QCOMPARE(record().ConfigFiles, std::string("y.cfg"));
        QCOMPARE(w.TempConfigText, QStringLiteral("exec y.cfg\r\n"));
        // A row of -1 removes nothing.
        w.RemoveCfg(-1);
        QCOMPARE(cfgList()->count(), 1);
    }

    void copyingOntoALongerFileAfterYes() {
        guitest::MessageAnswers answers;
        // 3000 bytes against binds.rc's 15, so a copy that kept the old tail would show trailing
        // L's.
        m_game->add("id1/long.cfg", std::string(3000, 'L'));
        start("ConfigFiles=binds.rc\n");
        m_w->muFrame_Click(5);
        clickCfgEntry(0);

        QList<ui::FileDialogRequest> requests;
        QString target = q(m_game->file("id1/long.cfg"));
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest& r) {
            requests << r;
            return target;
        });
        auto* copy = child<QPushButton>("btnCopyCfg");
        answers.queue(3); // No
        click(copy);
        // One save dialog per click, starting in the source file's directory with its name
        // proposed.
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests[0].save);
        QCOMPARE(requests[0].title, QStringLiteral("Save File As..."));
        QCOMPARE(requests[0].directory, q(m_game->file("id1")));
        QCOMPARE(requests[0].fileName, QStringLiteral("binds.rc"));
        QCOMPARE(requests[0].filter, QStringLiteral("Config Files (*.cfg);;All Files (*)"));
        QCOMPARE(requests[0].defaultSuffix, QStringLiteral("cfg"));
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown()[0].text,
                 QStringLiteral("long.cfg already exists in this location.\rDo you want to overwrite it?"));
        QCOMPARE(answers.shown()[0].style, 2);
        QCOMPARE(answers.shown()[0].script, QStringLiteral("01 a"));
        // After No the target keeps its 3000 L's.
        QCOMPARE(read("id1/long.cfg"), QByteArray(3000, 'L'));

        answers.queue(2); // Yes
        click(copy);
        // After Yes it holds exactly the 15 bytes of binds.rc.
        QCOMPARE(read("id1/long.cfg"), QByteArray("bind y attack\r\n"));

        // A new file (or an empty one) is written without a question; cancelling does nothing.
        ui::MessageSeam::clearShown();
        m_game->add("id1/empty.cfg", "");
        // answers.shown() stays empty through both, as checked after the loop.
        for (const char* name : {"id1/new.cfg", "id1/empty.cfg"}) {
            target = q(m_game->file(name));
            click(copy);
            QCOMPARE(read(name), QByteArray("bind y attack\r\n"));
        }
        // An empty answer from the file dialog cancels the copy.
        target.clear();
        click(copy);
        QVERIFY(answers.shown().isEmpty());
        // Copying never changes the list or the record.
        QCOMPARE(names(cfgList()), QStringList{"binds.rc"});
        QCOMPARE(record().ConfigFiles, std::string("binds.rc"));
    }

    void copyFailuresAreReportedWithTheirContext() {
        guitest::MessageAnswers answers;
        start("ConfigFiles=missing.cfg*binds.rc\n");
        m_w->muFrame_Click(5);
        // missing.cfg is listed but not in the tree, so copying it fails and is reported under its
        // context heading.
        QString target = q(m_game->file("id1/copy.cfg"));
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest&) { return target; });
        clickCfgEntry(0);
        click(child<QPushButton>("btnCopyCfg"));
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("\r<Trying to Copy a Config File>\r")));
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("Number 53")));
        // A failed copy leaves no target file behind.
        QVERIFY(!QFile::exists(target));

        // Looking at the chosen file fails: something that is not a directory is in its path.
        ui::MessageSeam::clearShown();
        clickCfgEntry(1);
        target = q(m_game->file("id1/binds.rc/copy.cfg"));
        click(child<QPushButton>("btnCopyCfg"));
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("<Trying to Copy a Config File - SPECIAL CASE>")));
    }

    void editNewAndInfoAskForThePatchExplorer() {
        guitest::MessageAnswers answers;
        m_game->add("ctf/Binds.RC", "x");
        fMain& w = start("SelectedPatch=ctf\nConfigFiles=Binds.RC\nFileOption=1\nSavedGame=s0\n");
        QCOMPARE(w.CurrentPatch, QStringLiteral("ctf"));
        w.muFrame_Click(5);
        // With no row selected Edit sends no request and only puts the focus on the list.
        cfgList()->setCurrentRow(-1);
        click(child<QPushButton>("btnEditCfg"));
        QVERIFY(m_requests.isEmpty());
        QCOMPARE(m_w->focusWidget(), cfgList());

        clickCfgEntry(0);
        // Edit, a double-click, New and Saved Game Info twice make the five requests checked
        // below, in order.
        click(child<QPushButton>("btnEditCfg"));
        const QRect r = cfgList()->visualItemRect(cfgList()->item(0));
        QTest::mouseDClick(cfgList()->viewport(), Qt::LeftButton, {}, r.center());
        click(child<QPushButton>("btnNewCfg"));
        w.muFrame_Click(3);
        click(child<QPushButton>("btnSavedGameInfo"));
        child<QLineEdit>("txtSavedGame")->setText(QStringLiteral("Quick.SAV"));
        click(child<QPushButton>("btnSavedGameInfo"));

        QCOMPARE(m_requests.size(), 5);
        // New asks for a file that need not exist; Saved Game Info adds .sav to a bare name like
        // s0 but keeps Quick.SAV as typed.
        const QList<std::tuple<QString, QString, bool>> expected = {
            {"ctf", "Binds.RC", true}, {"ctf", "Binds.RC", true}, {"ctf", "zippyfloo", false},
            {"ctf", "s0.sav", true},   {"ctf", "Quick.SAV", true}};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(m_requests[i].patch, std::get<0>(expected[i]));
            QCOMPARE(m_requests[i].file, std::get<1>(expected[i]));
            QCOMPARE(m_requests[i].mustExist, std::get<2>(expected[i]));
            // Each request was made while the modal flag was set.
            QVERIFY(m_requests[i].modal);
        }
        QVERIFY(!ui::App::instance().ModalWindowOpen);

        // With no patch selected the files are the base game's.
        w.lstPatches->setCurrentRow(0);
        click(child<QPushButton>("btnNewCfg"));
        QCOMPARE(m_requests.last().patch, QStringLiteral("id1"));
    }

    void handingFilesToTheFileOptions() {
        guitest::MessageAnswers answers;
        fMain& w = start("FileOption=3\nRecordDemo=rec\n");
        // The file name loses its extension in the text box, and option 2 enables the play-demo
        // box and disables the record one.
        w.UpdateFileOptions(2, QStringLiteral("demo1.dem"));
        QCOMPARE(child<QLineEdit>("txtPlayDemo")->text(), QStringLiteral("demo1"));
        QVERIFY(child<QRadioButton>("opFiles_2")->isChecked());
        QVERIFY(child<QLineEdit>("txtPlayDemo")->isEnabled());
        QVERIFY(!child<QLineEdit>("txtRecordDemo")->isEnabled());
        QCOMPARE(record().FileOption, 2);
        QCOMPARE(record().PlayDemo, std::string("demo1"));
        // The temporary config text holds only the chosen option's command, with no line ending.
        QCOMPARE(w.TempConfigText, QStringLiteral("playdemo demo1"));

        // Option 1 with s0.sav gives s0 and a load command.
        w.UpdateFileOptions(1, QStringLiteral("s0.sav"));
        QCOMPARE(child<QLineEdit>("txtSavedGame")->text(), QStringLiteral("s0"));
        QVERIFY(child<QRadioButton>("opFiles_1")->isChecked());
        QVERIFY(child<QPushButton>("btnSavedGameInfo")->isEnabled());
        QCOMPARE(record().SavedGame, std::string("s0"));
        QCOMPARE(w.TempConfigText, QStringLiteral("load s0"));

        // Another option leaves the texts alone.
        w.UpdateFileOptions(3, QStringLiteral("x.dem"));
        QCOMPARE(child<QLineEdit>("txtRecordDemo")->text(), QStringLiteral("rec"));
        QCOMPARE(child<QLineEdit>("txtPlayDemo")->text(), QStringLiteral("demo1"));
        QCOMPARE(record().FileOption, 3);
    }

    void pickingASavedGame() {
        guitest::MessageAnswers answers;
        // notes.txt must not be listed; both saves are listed by name without extension, Quick
        // before s0.
        m_game->add("ctf/s0.sav", "s").add("ctf/Quick.SAV", "q").add("ctf/notes.txt");
        start("SelectedPatch=ctf\nFileOption=1\n");
        m_w->muFrame_Click(3);
        PopupAnswer seen;
        answerPopup(seen, QStringLiteral("Quick"));
        click(child<QPushButton>("btnSelectSavedGame"));
        QCOMPARE(seen.title, QStringLiteral("ctf Saved Games"));
        QCOMPARE(seen.entries, (QStringList{"Quick", "s0"}));
        QVERIFY(seen.modalFlag);
        QCOMPARE(child<QLineEdit>("txtSavedGame")->text(), QStringLiteral("Quick"));
        QCOMPARE(record().SavedGame, std::string("Quick"));

        // None in the base game: a beep, and the box gets the focus.
        m_w->lstPatches->setCurrentRow(0);
        // Re-applies option 1 after the patch changed.
        m_w->UpdateFileOptions(1);
        const int beeps = ui::BeepCount();
        click(child<QPushButton>("btnSelectSavedGame"));
        QCOMPARE(ui::BeepCount(), beeps + 1);
        QCOMPARE(m_w->focusWidget(), child<QLineEdit>("txtSavedGame"));
        QVERIFY(answers.shown().isEmpty());
    }

    void pickingADemoMergesTheBaseAndPatchLists() {
        guitest::MessageAnswers answers;
        // The patch has demo1 twice (in its pak and as the loose DEMO1.dem) plus ctf1; the popup
        // lists the base game's demos first and each further name once, whatever its case.
        m_game->add("id1/demo1.dem", "b").add("id1/Demo2.dem", "b")
            .addPak("ctf/pak0.pak", {{"demos/demo1.dem", "d"}, {"maps/ctf1.bsp", "m"}})
            .add("ctf/DEMO1.dem", "loose").add("ctf/ctf1.dem", "c");
        start("SelectedPatch=ctf\nFileOption=2\n");
        m_w->muFrame_Click(3);
        PopupAnswer seen;
        // Also saves a picture of the popup as fMenu_demos.
        answerPopup(seen, QStringLiteral("ctf1"), QStringLiteral("fMenu_demos"));
        click(child<QPushButton>("btnSelectDemo"));
        QCOMPARE(seen.title, QStringLiteral("ctf Demos"));
        QCOMPARE(seen.entries, (QStringList{"demo1", "Demo2", "ctf1"}));
        QCOMPARE(child<QLineEdit>("txtPlayDemo")->text(), QStringLiteral("ctf1"));
        QCOMPARE(record().PlayDemo, std::string("ctf1"));

        // Armed before the click so the next popup is cancelled.
        answerPopup(seen, QString());
        m_w->lstPatches->setCurrentRow(0);
        m_w->UpdateFileOptions(2);
        click(child<QPushButton>("btnSelectDemo"));
        // Without a patch the title names the base game as ID1 and only its demos are listed.
        QCOMPARE(seen.title, QStringLiteral("ID1 Demos"));
        QCOMPARE(seen.entries, (QStringList{"demo1", "Demo2"}));
        // Cancelling leaves the earlier pick in the box.
        QCOMPARE(child<QLineEdit>("txtPlayDemo")->text(), QStringLiteral("ctf1"));
        QVERIFY(answers.shown().isEmpty());
    }

    void demoPickerBeepsOrReports() {
        guitest::MessageAnswers answers;
        // A pak the demo listing cannot load, which the second half of the test selects.
        m_game->add("broken/pak0.pak", std::string("PACK\xe8\x03\x00\x00\x40\x00\x00\x00", 12));
        start("FileOption=2\n");
        m_w->muFrame_Click(3);
        const int beeps = ui::BeepCount();
        click(child<QPushButton>("btnSelectDemo"));
        // No patch and no base-game demos: a beep, not a message.
        QCOMPARE(ui::BeepCount(), beeps + 1);
        QVERIFY(answers.shown().isEmpty());

        // Set through the model, bypassing the patch list.
        m_w->model().setCurrentPatch("broken");
        click(child<QPushButton>("btnSelectDemo"));
        QCOMPARE(answers.shown().size(), 1);
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("\r<Loading a Demo List>\r")));
        QVERIFY(answers.shown()[0].text.contains(QStringLiteral("Number 62")));
    }

    void screenshots() {
        guitest::MessageAnswers answers;
        m_game->add("ctf/ctf.cfg");
        fMain& w = start("SelectedPatch=ctf\nConfigFiles=autoexec.cfg*ctf.cfg*binds.rc\nFileOption=2\nPlayDemo=demo1\n"
                         "SavedGame=s0\nRecordDemo=mydemo\n");
        w.muFrame_Click(5);
        cfgList()->setCurrentRow(1);
        // Row 1 is selected for the picture of the config-file panel.
        guitest::saveScreenshot(&w, QStringLiteral("fMain_configFiles"));
        w.muFrame_Click(3);
        guitest::saveScreenshot(&w, QStringLiteral("fMain_savedGamesAndDemos"));
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(tst_FilePanel)
#include "tst_FilePanel.moc"
