/*
 * GUI tests of managing QuakeSets in the main window: renaming, new, copy, delete, refused names,
 * where new entries go, and switching game directory. start writes a settings file with one
 * section per name, starts the window and finds the list and the name field by object name. Each
 * test types into the name field, presses buttons or keys, then checks the list, the selection and
 * the current record in QuakeSetTable. checkConsistent also checks the title, the default set, the
 * set menu and the tray. MessageAnswers captures message boxes, and cleanup drops the window and
 * the settings file so each test starts fresh.
 */
#include "core/settings/QuakeSet.h"
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/support/GuiTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Turns every "\n" into "\r\n", as the settings files are written with CRLF endings.
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// The three refusal texts are compared in full in refusedNames and
// deleteSelectsTheNextOrTheNewLast.
const QString NoName = QStringLiteral("QuakeSet must have a name!");
const QString Comma = QStringLiteral("A QuakeSet may not contain a comma in its name.");
const QString LastOne = QStringLiteral("You must have at least one QuakeSet.");

} // namespace

class tst_QuakeSets : public QObject {
    Q_OBJECT

private:
    // Holds quake/id1, made once for all tests, plus the settings and lock files of each test.
    QTemporaryDir m_dir;
    std::unique_ptr<fMain> m_w;
    // Both are looked up again on each start; they point into the window m_w owns, so they dangle
    // once cleanup resets it.
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;

    QString quakeDir() const { return m_dir.filePath(QStringLiteral("quake")); }
    QString iniFile() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }

    /** Starts on a settings file: `main` lines of [Main], a section per name with its extra `keys`. */
    fMain& start(const QByteArray& main, const QStringList& names, const QMap<QString, QByteArray>& keys = {}) {
        // For example, start({}, {"A", "B"}, {{"B", "skill=3\n"}}) gives QuakeSets=A,B, then a
        // section for A with only QuakeDir and one for B with QuakeDir and skill=3. QuakeDir is
        // left out only where the extra keys already set it.
        QByteArray text = "[Main]\nQuakeSets=" + names.join(QLatin1Char(',')).toUtf8() + "\n" + main;
        for (const QString& n : names) {
            const QByteArray extra = keys.value(n);
            text += "\n[QuakeSet " + n.toUtf8() + "]\n" + (extra.contains("QuakeDir=") ? "" : "QuakeDir=@DIR@\n") + extra;
        }
        // @DIR@ is replaced only after all sections are joined, so it works in the default line
        // and in caller text alike.
        text.replace("@DIR@", quakeDir().toUtf8());
        QFile f(iniFile());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(crlf(text));
        f.close();
        fMain* w = ui::StartIgnite({m_dir.path(), iniFile(), m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        w->activateWindow();
        // Only a warning: tests that need focus check activation again themselves.
        if (!QTest::qWaitForWindowActive(w)) qWarning("the main window did not become active");
        m_list = w->findChild<QListWidget*>(QStringLiteral("lstQuakeSets"));
        m_name = w->findChild<QLineEdit*>(QStringLiteral("txtSetName"));
        return *w;
    }

    QStringList names() const {
        QStringList out;
        for (int i = 0; i < m_list->count(); ++i) out << m_list->item(i)->text();
        return out;
    }
    // An empty string when nothing is current, so the comparisons fail instead of crashing.
    QString selected() const { return m_list->currentItem() != nullptr ? m_list->currentItem()->text() : QString(); }
    const core::settings::QuakeSet& current() const {
        // The current record is the one CurrentQuakeSet indexes, not the one the list shows, so
        // checkConsistent compares the two.
        return m_w->QuakeSetTable.at(static_cast<std::size_t>(m_w->CurrentQuakeSet));
    }
    void press(const char* button) {
        QTest::mouseClick(m_w->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void typeName(const QString& name) { guitest::typeOver(m_name, name); }

    /** List and table agree item by item, the selection is the current QuakeSet, the tray mirrors the list. */
    void checkConsistent() {
        QCOMPARE(m_w->QuakeSetTable.size(), std::size_t(m_list->count()));
        for (int i = 0; i < m_list->count(); ++i) {
            QCOMPARE(QString::fromStdString(m_w->QuakeSetTable[std::size_t(i)].Name), m_list->item(i)->text());
        }
        QCOMPARE(int(m_w->CurrentQuakeSet), m_list->currentRow());
        QCOMPARE(m_name->text(), selected());
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Ignite [%1]").arg(selected()));
        QCOMPARE(QString::fromStdString(ui::App::instance().settings.DefaultQuakeSet), selected());
        QCOMPARE(m_w->muSetsArray.size(), std::size_t(m_list->count()));
        for (int i = 0; i < m_list->count(); ++i) QCOMPARE(m_w->muSetsArray[std::size_t(i)]->text(), m_list->item(i)->text());
        auto trayEntries = m_w->muTray->actions();
        QCOMPARE(trayEntries.indexOf(m_w->muSep1), m_list->count());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(quakeDir() + QStringLiteral("/id1")));
    }
    void cleanup() {
        m_w.reset();
        QFile::remove(iniFile());
    }

    // A name equal to an existing one, ignoring ASCII case, gets " (2)" in the case as typed; a
    // new name moves to its sorted place, so "Arena" goes before "Coop".
    void renameToTheSameNameAddsACounter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("same name") << "Deathmatch" << "Deathmatch (2)" << QStringList{"Coop", "Deathmatch (2)"};
        QTest::newRow("other ASCII case") << "DEATHMATCH" << "DEATHMATCH (2)" << QStringList{"Coop", "DEATHMATCH (2)"};
        QTest::newRow("new name") << "Arena" << "Arena" << QStringList{"Arena", "Coop"};
    }
    void renameToTheSameNameAddsACounter() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QStringList, after);
        guitest::MessageAnswers answers;
        // Deathmatch starts selected, and its MouseLook and skill values must survive the rename;
        // skill is read into PlusOps[0].
        start(crlf("DefaultQuakeSet=Deathmatch\n"), {QStringLiteral("Coop"), QStringLiteral("Deathmatch")},
              {{QStringLiteral("Deathmatch"), crlf("MouseLook=1\nskill=3\n")}});
        typeName(typed);
        press("btnRename");
        QCOMPARE(names(), after);
        QCOMPARE(selected(), result);
        QCOMPARE(current().MouseLook, 1);
        QCOMPARE(current().PlusOps[0], 3.0);
        checkConsistent();
        QVERIFY(answers.shown().isEmpty());
    }

    void enterInTheNameFieldRenamesAndIsSwallowed() {
        guitest::MessageAnswers answers;
        start({}, {QStringLiteral("Alpha"), QStringLiteral("Beta")});
        // A count of 0 shows the Return key was taken before the line edit could emit
        // returnPressed, while the rename still happened.
        QSignalSpy returns(m_name, &QLineEdit::returnPressed);
        typeName(QStringLiteral("Zulu"));
        guitest::press(Qt::Key_Return);
        QCOMPARE(names(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Zulu")}));
        QCOMPARE(selected(), QStringLiteral("Zulu"));
        QCOMPARE(returns.count(), 0);
        checkConsistent();
    }

    // With no base, or with the dialog's blank entry, or with a base that no longer exists, the
    // new set is blank. The base is matched without regard to case. With nothing typed, the name
    // comes from the base, or "New" without one, and gets " (2)" because both names already exist.
    void newFromBlankOrBase_data() {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("made");
        QTest::addColumn<bool>("blank");
        const QStringList three{QStringLiteral("Coop"), QStringLiteral("Deathmatch"), QStringLiteral("New")};
        QTest::newRow("no base, name unchanged") << QByteArray() << QString() << three << "New (2)" << true;
        QTest::newRow("dialog's blank entry") << QByteArray("BaseQuakeSet=New, Blank QuakeSet\n") << QString()
                                              << three << "New (2)" << true;
        QTest::newRow("base, name unchanged") << QByteArray("BaseQuakeSet=deathmatch\n") << QString() << three
                                              << "Deathmatch (2)" << false;
        QTest::newRow("base, name typed") << QByteArray("BaseQuakeSet=Deathmatch\n") << "Arena" << three << "Arena"
                                          << false;
        QTest::newRow("deleted base") << QByteArray("BaseQuakeSet=Gone\n") << "Fresh" << three << "Fresh" << true;
    }
    void newFromBlankOrBase() {
        QFETCH(QByteArray, base);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QString, made);
        QFETCH(bool, blank);
        guitest::MessageAnswers answers;
        start(crlf(base), {QStringLiteral("Coop"), QStringLiteral("Deathmatch"), QStringLiteral("New")},
              {{QStringLiteral("Deathmatch"), crlf("MouseLook=0\nGLWidth=800\nfraglimit=20\n")}});
        if (!typed.isEmpty()) typeName(typed);
        press("btnNewQuakeSet");
        after << made;
        // The expected list is sorted by the lower-cased UTF-8 bytes, the order the window uses
        // when it places a new entry.
        std::sort(after.begin(), after.end(), [](const QString& a, const QString& b) {
            return a.toLower().toStdString() < b.toLower().toStdString();
        });
        QCOMPARE(names(), after);
        QCOMPARE(selected(), made);
        checkConsistent();
        // A blank set must equal BlankQuakeSet for the game directory with only the name changed;
        // a based one must equal Deathmatch in every field but the name.
        if (blank) {
            core::settings::QuakeSet expected = core::settings::BlankQuakeSet(quakeDir().toStdString());
            expected.Name = made.toStdString();
            QVERIFY(current() == expected);
        } else {
            const auto& deathmatch = m_w->QuakeSetTable[std::size_t(names().indexOf(QStringLiteral("Deathmatch")))];
            auto copy = current();
            copy.Name = deathmatch.Name;
            QVERIFY(copy == deathmatch);
            QCOMPARE(current().GLWidth, 800);
        }
    }

    void insertKeyMakesANewQuakeSet() {
        guitest::MessageAnswers answers;
        start({}, {QStringLiteral("Alpha")});
        guitest::clickRow(m_list, 0);
        // With the list focused, Insert acts like the New button.
        guitest::press(Qt::Key_Insert);
        QCOMPARE(names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("New")}));
        QCOMPARE(selected(), QStringLiteral("New"));
        checkConsistent();
    }

    void copyKeepsFieldsAndCountsOn() {
        guitest::MessageAnswers answers;
        start(crlf("DefaultQuakeSet=Team (2)\n"), {QStringLiteral("Team"), QStringLiteral("Team (2)")},
              {{QStringLiteral("Team (2)"), crlf("winmem=32\nPlayerName=1Ranger\n")}});
        // The copy of "Team (2)" gets another counter, "Team (2) (2)", rather than a higher
        // number; winmem=32 is loaded into OpsX[0].
        press("btnAddQuakeSet");
        QCOMPARE(names(), (QStringList{QStringLiteral("Team"), QStringLiteral("Team (2)"), QStringLiteral("Team (2) (2)")}));
        QCOMPARE(selected(), QStringLiteral("Team (2) (2)"));
        QCOMPARE(current().OpsX[0], 32);
        QCOMPARE(current().PlayerName, std::string("1Ranger"));
        checkConsistent();

        // Editing the copy leaves the original alone.
        QTest::mouseClick(m_w->findChild<QCheckBox*>(QStringLiteral("chkOpsX_0")), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(current().OpsX[0], -33);
        QCOMPARE(m_w->QuakeSetTable[1].OpsX[0], 32);
    }

    void refusedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // An empty name is refused by all three buttons, a comma only by copy and rename.
        QTest::newRow("copy, empty") << "" << "btnAddQuakeSet" << NoName;
        QTest::newRow("rename, empty") << "" << "btnRename" << NoName;
        QTest::newRow("new, empty") << "" << "btnNewQuakeSet" << NoName;
        QTest::newRow("copy, comma") << "Red,Blue" << "btnAddQuakeSet" << Comma;
        QTest::newRow("rename, comma") << "," << "btnRename" << Comma;
    }
    void refusedNames() {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, message);
        guitest::MessageAnswers answers;
        start({}, {QStringLiteral("Alpha"), QStringLiteral("Beta")});
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        // Focus starts on the list, so the final check shows the refusal moved focus to the name
        // field.
        m_list->setFocus();
        // A copy of the table, compared afterwards to show that nothing changed.
        const auto table = m_w->QuakeSetTable;
        typeName(typed);
        press(button.toLatin1().constData());
        QCOMPARE(answers.shown().size(), 1);
        const ui::ShownMessage m = answers.shown().at(0);
        QCOMPARE(m.kind, ui::ShownMessage::Kind::Head);
        QCOMPARE(m.text, message);
        QCOMPARE(m.style, 4);
        QCOMPARE(m.script, QStringLiteral("08 gfahihaf"));
        QCOMPARE(names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QVERIFY(m_w->QuakeSetTable == table);
        QCOMPARE(selected(), QStringLiteral("Alpha"));
        QCOMPARE(QApplication::focusWidget(), m_name);
        // For a comma, the typed text is selected so the next typing replaces it.
        if (message == Comma) QCOMPARE(m_name->selectedText(), typed);
    }

    void deleteSelectsTheNextOrTheNewLast() {
        guitest::MessageAnswers answers;
        // C is selected and is last, so deleting it selects the new last entry, B; deleting A
        // afterwards selects the next entry, B again.
        start(crlf("DefaultQuakeSet=C\n"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        press("btnRemoveQuakeSet");
        QCOMPARE(answers.shown().size(), 1);
        const ui::ShownMessage m = answers.shown().at(0);
        QCOMPARE(m.text, QStringLiteral("Delete QuakeSet C?\rYou may disable this message in the settings window."));
        QCOMPARE(m.style, 3);
        QCOMPARE(m.script, QStringLiteral("01 a"));
        QCOMPARE(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(selected(), QStringLiteral("B"));
        checkConsistent();

        guitest::clickRow(m_list, 0);
        press("btnRemoveQuakeSet");
        QCOMPARE(names(), QStringList{QStringLiteral("B")});
        QCOMPARE(selected(), QStringLiteral("B"));
        checkConsistent();

        press("btnRemoveQuakeSet");
        // Four messages: confirmations for C, A and B, then the refusal. The confirmation for the
        // last set is shown before the refusal, which keeps B.
        QCOMPARE(answers.shown().size(), 4);
        QCOMPARE(answers.shown().at(3).text, LastOne);
        QCOMPARE(answers.shown().at(3).style, 4);
        QCOMPARE(answers.shown().at(3).script, QStringLiteral("08 gfahihaf"));
        QCOMPARE(names(), QStringList{QStringLiteral("B")});
        checkConsistent();
    }

    void cancellingTheConfirmationChangesNothing() {
        guitest::MessageAnswers answers;
        // Reply 0 is queued for the confirmation; the test expects it to cancel the delete.
        answers.queue(0);
        start(crlf("DefaultQuakeSet=B\n"), {QStringLiteral("A"), QStringLiteral("B")});
        const auto table = m_w->QuakeSetTable;
        press("btnRemoveQuakeSet");
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(selected(), QStringLiteral("B"));
        QVERIFY(m_w->QuakeSetTable == table);
        checkConsistent();
    }

    void deleteKeyWithoutConfirmation() {
        guitest::MessageAnswers answers;
        // With confirmation turned off no message appears; deleting the middle entry selects the
        // next one, C.
        start(crlf("ConfirmQuakeSetDelete=false\n"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        guitest::clickRow(m_list, 1);
        guitest::press(Qt::Key_Delete);
        QVERIFY(answers.shown().isEmpty());
        QCOMPARE(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        QCOMPARE(selected(), QStringLiteral("C"));
        checkConsistent();
    }

    void insertPlaceFollowsLowerCasedCharacterCodes() {
        guitest::MessageAnswers answers;
        // Kept in file order; a new name goes before the first entry that sorts after it.
        start({}, {QStringLiteral("zed"), QStringLiteral("Alpha"), QStringLiteral("mid")});
        // Each name goes before the first entry that sorts after it. Beta lands before zed, and
        // _under before Beta, since '_' sorts below the lower-cased letters. The lead byte 0xC3
        // puts Ärger after every entry, and Zz, above mid, lands just before Ärger.
        for (const char* name : {"Beta", "_under", "\xc3\x84rger", "Zz"}) {
            typeName(QString::fromUtf8(name));
            press("btnAddQuakeSet");
            checkConsistent();
        }
        // "_" sorts before the letters, a byte above 127 after them.
        QCOMPARE(names(), (QStringList{QStringLiteral("_under"), QStringLiteral("Beta"), QStringLiteral("zed"),
                                       QStringLiteral("Alpha"), QStringLiteral("mid"), QStringLiteral("Zz"),
                                       QString::fromUtf8("\xc3\x84rger")}));
    }

    void reCataloguesOnlyForAnotherGameDirectory() {
        guitest::MessageAnswers answers;
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("other/id1"))));
        // The game directory in upper case is written into B's section, so B differs from A only
        // in case.
        const QByteArray upper = quakeDir().toUpper().toUtf8();
        fMain& w = start(crlf("DefaultQuakeSet=A\n"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                         {{QStringLiteral("B"), "QuakeDir=" + upper + "\n"},
                          {QStringLiteral("C"), "QuakeDir=" + m_dir.filePath(QStringLiteral("other")).toUtf8() + "\n"}});
        QCOMPARE(w.CurrentQuakeDir, quakeDir());
        // Letter case matters in file names: the upper-case directory is another one.
        guitest::clickRow(m_list, 1);
        QCOMPARE(w.CurrentQuakeDir, QString::fromUtf8(upper));
        // The location box shows the upper-case directory joined with "/quake".
        QCOMPARE(w.cboQuakeLoc->currentText(), QString::fromUtf8(upper) + QStringLiteral("/quake"));
        guitest::clickRow(m_list, 0);
        QCOMPARE(w.CurrentQuakeDir, quakeDir());
        guitest::clickRow(m_list, 2);
        QCOMPARE(w.CurrentQuakeDir, m_dir.filePath(QStringLiteral("other")));
    }
};

QTEST_MAIN(tst_QuakeSets)
#include "tst_QuakeSets.moc"
