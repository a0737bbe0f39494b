/*
 * GUI tests of the option panels that edit a QuakeSet record. Each test writes a CRLF settings
 * file, starts the main window, and drives check boxes, text boxes, popup menus and list rows the
 * way a player would. It then checks that three things stay in step: the current record in
 * fMain::QuakeSetTable, the QuakeCommandLine and TempConfigText the window builds, and the enabled
 * and checked states of the controls. Many rows check that a switched-off number n is stored as
 * -(n + 1), so it returns when the box is checked again. selectionFillsEveryControl ties the
 * panels to SnapshotFromQuakeSet, BuildCommandLine and QuakeSetAfterSelection, while
 * panelsStandAlone drives OptionPanels with no window through load, store and its changed signal.
 */
#include "core/launch/CommandLine.h"
#include "core/launch/SnapshotFromQuakeSet.h"
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/launch/ConfigFilesPanel.h"
#include "gui/launch/DeathmatchPanel.h"
#include "gui/launch/FilesPanel.h"
#include "gui/launch/GLQuakePanel.h"
#include "gui/launch/GeneralPanel.h"
#include "gui/launch/MultiplayerPanel.h"
#include "gui/launch/NetworkPanel.h"
#include "gui/launch/OptionPanels.h"
#include "gui/support/GuiTest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Takes a C string and returns a copy with each "\n" turned into "\r\n", the line end the settings
// files use.
QByteArray crlf(const char* text) { return QByteArray(text).replace("\n", "\r\n"); }

/** Runs, as plain calls, the click handlers of every control whose value the selection shows. */
void runEveryClickHandler(OptionPanels& p, const core::launch::OptionSnapshot& shown) {
    // The index ranges follow how the panels split the controls: Options 0–3 sit in general and
    // 4–7 in network; OpsX 0 in general and 1–2 in network; PlusOp 0 in general and 1–4 in
    // deathmatch. The menu, option-button and combo handlers are given the choice the snapshot
    // shows, so each handler stores the value already on screen.
    for (int i = 0; i < 4; ++i) p.general->chkOptions_Click(i);
    for (int i = 4; i < 8; ++i) p.network->chkOptions_Click(i);
    p.general->chkOpsX_Click(0);
    for (int i : {1, 2}) p.network->chkOpsX_Click(i);
    p.general->chkPlusOp_Click(0);
    for (int i = 1; i < 5; ++i) p.deathmatch->chkPlusOp_Click(i);
    p.general->chkMlook_Click();
    p.files->opFiles_Click(shown.opFiles);
    p.general->muMemOps_Click(shown.muMemOps);
    p.deathmatch->muServerOps_Click(shown.muServerOps);
    p.general->cboMissionPack_Click(shown.cboMissionPack);
    p.multiplayer->chkServerName_Click();
    p.multiplayer->chkPlayerName_Click();
    p.multiplayer->chkPickColors_Click();
    GLQuakePanel& gl = *p.glQuake;
    gl.chkGLVideo_Click();
    gl.chkGLshadows_Click();
    gl.chkGLnovis_Click();
    gl.chkGLWindowed_Click();
    gl.chkGLflashblend_Click();
    gl.chkGLpolyblend_Click();
    gl.chkGLmirror_Click();
    gl.chkGLwater_Click();
    gl.chkGLPlayerMip_Click();
}

} // namespace

class tst_OptionPanels : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<fMain> m_w;

    // initTestCase creates only id1 under this directory; a test that needs a patch makes its
    // directory and removes it afterwards.
    QString quakeDir() const { return m_dir.filePath(QStringLiteral("quake")); }
    QString iniFile() const { return m_dir.filePath(QStringLiteral("Ignite.ini")); }

    /** Starts the program on a settings file holding `quakeSets` (sections), shown. */
    fMain& start(const QByteArray& main, QByteArray quakeSets) {
        QFile f(iniFile());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // Only the section header is converted here. Callers pass main and quakeSets already
            // converted, and @DIR@ is replaced with the absolute directory after conversion.
            f.write(crlf("[Main]\n") + main + quakeSets.replace("@DIR@", quakeDir().toUtf8()));
            f.close();
        }
        fMain* w = ui::StartIgnite({m_dir.path(), iniFile(), m_dir.filePath(QStringLiteral("lock"))});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_w.reset(w);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("the main window did not become active");
        return *w;
    }

    template <typename T = QWidget>
    T* child(const QString& name) const {
        T* c = m_w->findChild<T*>(name);
        if (c == nullptr) qFatal("no control %s", qPrintable(name));
        return c;
    }
    QCheckBox* box(const QString& name) const { return child<QCheckBox>(name); }
    QLineEdit* edit(const QString& name) const { return child<QLineEdit>(name); }
    const core::settings::QuakeSet& current() const {
        // CurrentQuakeSet indexes QuakeSetTable; at() throws when the index is out of range,
        // instead of reading past the table.
        return m_w->QuakeSetTable.at(static_cast<std::size_t>(m_w->CurrentQuakeSet));
    }

    /** A real click on the button's indicator (check boxes, option buttons) or middle. */
    static void click(QAbstractButton* b) {
        // In this helper, a failed check returns from the helper only. The failure is already
        // recorded, but the calling test goes on.
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        const bool indicator = qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr;
        // Check boxes and option buttons are clicked 8 pixels from their left edge, at mid height,
        // which aims at the indicator; other buttons are clicked in the middle.
        QTest::mouseClick(b, Qt::LeftButton, {}, indicator ? QPoint(8, b->height() / 2) : b->rect().center());
    }
    /** Replaces the text of a box as a player does: click into it, select all, then type (or delete). */
    static void type(QLineEdit* e, const QString& text) {
        QVERIFY2(e->isEnabled(), qPrintable(e->objectName()));
        guitest::typeOver(e, text);
    }
    /** Opens a popup menu through its button and clicks the entry. */
    void chooseFromMenu(QPushButton* button, const QString& menuName, const QString& actionName) {
        click(button);
        auto* menu = child<QMenu>(menuName);
        // The popup opens through the event loop, so the check polls until the menu is visible.
        QTRY_VERIFY(menu->isVisible());
        auto* action = child<QAction>(actionName);
        // The entry is clicked with the mouse at the centre of its place in the menu rather than
        // by trigger(), so the menu's own handling runs.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!menu->isVisible());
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

    void workedExampleByClicksAndKeys() {
        guitest::MessageAnswers answers;
        // A real patch: leaving the location box (the first click elsewhere) re-reads the list from the disk.
        QVERIFY(QDir().mkpath(quakeDir() + QStringLiteral("/CTF")));
        QFile patchConfig(quakeDir() + QStringLiteral("/CTF/server.cfg"));
        QVERIFY(patchConfig.open(QIODevice::WriteOnly));
        patchConfig.close();
        auto removePatch = qScopeGuard([this] { QDir(quakeDir() + QStringLiteral("/CTF")).removeRecursively(); });
        fMain& w = start({}, crlf("QuakeSets=Example\n\n[QuakeSet Example]\nQuakeDir=@DIR@\nQuakeApp=glquake.exe\n"
                                  "ConfigFiles=Autoexec.cfg\n"));
        auto* patches = child<QListWidget>(QStringLiteral("lstPatches"));
        // The patch list read from disk has two rows, with CTF at row 1.
        QCOMPARE(patches->count(), 2);
        guitest::clickRow(patches, 1);

        // muFrame_Click(n) brings up panel frame n. The controls used after each call show that 7
        // holds the GL options, 0 the general ones, 1 deathmatch and 3 files.
        w.muFrame_Click(7);
        click(box(QStringLiteral("chkGLWindowed")));
        w.muFrame_Click(0);
        click(box(QStringLiteral("chkOptions_1")));
        click(box(QStringLiteral("chkOpsX_0")));
        type(edit(QStringLiteral("txtOps_0")), QStringLiteral("16"));
        chooseFromMenu(child<QPushButton>(QStringLiteral("btnMenu_1")), QStringLiteral("muBtnMenu_1"),
                       QStringLiteral("muMemOps_1"));
        QCOMPARE(child<QPushButton>(QStringLiteral("btnMenu_1"))->text(), QStringLiteral("Locked ->"));
        w.muFrame_Click(1);
        // chkMaxPlayers stays disabled while no server type is chosen.
        QVERIFY(!box(QStringLiteral("chkMaxPlayers"))->isEnabled());
        chooseFromMenu(child<QPushButton>(QStringLiteral("btnMenu_2")), QStringLiteral("muBtnMenu_2"),
                       QStringLiteral("muServerOps_1"));
        QCOMPARE(child<QPushButton>(QStringLiteral("btnMenu_2"))->text(), QStringLiteral("Listen Server ->"));
        click(box(QStringLiteral("chkMaxPlayers")));
        type(edit(QStringLiteral("txtMaxPlayers")), QStringLiteral("8"));
        click(box(QStringLiteral("chkPlusOp_1")));
        type(edit(QStringLiteral("txtPlusOp_1")), QStringLiteral("1"));
        w.muFrame_Click(3);
        click(child<QRadioButton>(QStringLiteral("opFiles_0")));
        type(edit(QStringLiteral("txtMap")), QStringLiteral("e1m1"));

        // Trace: glquake.exe is QuakeApp, -game CTF is the selected patch, -window comes from
        // GLWindowed and -nosound from chkOptions_1. Then -winmem 16 comes from OpsX 0, -winlock
        // from the Locked menu, -listen 8 from Listen Server with 8 players, and +exec because
        // config lines exist.
        QCOMPARE(w.QuakeCommandLine,
                 QStringLiteral("glquake.exe -game CTF -window -nosound -winmem 16 -winlock -listen 8 +exec ~ignite.tmp"));
        // The config lines run in this order: the config files, deathmatch 1 from PlusOp 1, the
        // windowed mouse line, and the map last with no CRLF after it.
        QCOMPARE(w.TempConfigText, QStringLiteral("exec Autoexec.cfg\r\ndeathmatch 1\r\n_windowed_mouse 1\r\nmap e1m1"));
        // The preview shows both texts with plain "\n" line ends under their headings.
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("lblCommandLine"))->toPlainText(),
                 QStringLiteral("Command Line:\n") + w.QuakeCommandLine + QStringLiteral("\n\nConfig File:\n") +
                     QString(w.TempConfigText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        const auto& r = current();
        QCOMPARE(r.GLWindowed, 1);
        QCOMPARE(r.Options[1], 1);
        QCOMPARE(r.OpsX[0], 16);
        QCOMPARE(r.MemoryType, 1);
        QCOMPARE(r.ServerType, 1);
        QCOMPARE(r.MaxPlayers, 8);
        QCOMPARE(r.PlusOps[1], 1.0);
        QCOMPARE(r.SelectedPatch, std::string("CTF"));
        QCOMPARE(r.SelectedMap, std::string("e1m1"));
        QVERIFY(answers.shown().isEmpty());
    }

    void keystrokeRebuildsPreviewWithoutTouchingTheDisk() {
        guitest::MessageAnswers answers;
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nskill=2\n"));
        // The settings file is deleted before typing, and it is still absent at the end: a
        // keystroke changes only the record in memory and the preview.
        QFile::remove(iniFile());
        auto* skill = edit(QStringLiteral("txtPlusOp_0"));
        // skill=2 appears twice in the built text, and the typed 5 changes both places to 25.
        QCOMPARE(w.TempConfigText, QStringLiteral("skill 2\r\n\r\nskill 2"));
        guitest::click(skill);
        guitest::press(Qt::Key_End);
        guitest::press(Qt::Key_5);
        QCOMPARE(w.TempConfigText, QStringLiteral("skill 25\r\n\r\nskill 25"));
        QVERIFY(child<QPlainTextEdit>(QStringLiteral("lblCommandLine"))->toPlainText().endsWith(QStringLiteral("skill 25")));
        QCOMPARE(current().PlusOps[0], 25.0);
        QVERIFY(!QFile::exists(iniFile()));
    }

    void uncheckingAndRecheckingKeepsTheValue_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("off");
        QTest::addColumn<double>("on");
        QTest::addColumn<QString>("again");
        // "off" is -(on + 1): 16 gives -17, 2.5 gives -3.5 with no rounding, and 0.4 gives -1.4.
        // PlayerMip 2.5 rounds half to even to 2, so off is -3 and the box shows "2" again. Max
        // Players off always stores -1.
        QTest::newRow("winmem") << "chkOpsX_0" << "txtOps_0" << "16" << -17.0 << 16.0 << "16";
        QTest::newRow("udp port") << "chkOpsX_1" << "txtOps_1" << "27500" << -27501.0 << 27500.0 << "27500";
        QTest::newRow("skill rounds nothing") << "chkPlusOp_0" << "txtPlusOp_0" << "2.5" << -3.5 << 2.5 << "2.5";
        QTest::newRow("fraglimit") << "chkPlusOp_3" << "txtPlusOp_3" << "50" << -51.0 << 50.0 << "50";
        QTest::newRow("water alpha") << "chkGLwater" << "txtGLwater" << "0.4" << -1.4 << 0.4 << "0.4";
        QTest::newRow("mirror alpha") << "chkGLmirror" << "txtGLmirror" << "0.3" << -1.3 << 0.3 << "0.3";
        QTest::newRow("playermip rounds half to even") << "chkGLPlayerMip" << "txtGLPlayerMip" << "2.5" << -3.0 << 2.0 << "2";
        QTest::newRow("video group") << "chkGLVideo" << "txtGLbpp" << "32" << -33.0 << 32.0 << "32";
        QTest::newRow("max players") << "chkMaxPlayers" << "txtMaxPlayers" << "12" << -1.0 << 12.0 << "12";
    }
    void uncheckingAndRecheckingKeepsTheValue() {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(double, off);
        QFETCH(double, on);
        QFETCH(QString, again);
        guitest::MessageAnswers answers;
        // ServerType=2 in A enables the Max Players box; B exists only so A can be selected again.
        fMain& w = start({}, crlf("QuakeSets=A,B\n\n[QuakeSet A]\nQuakeDir=@DIR@\nServerType=2\n\n"
                                  "[QuakeSet B]\nQuakeDir=@DIR@\n"));
        // Maps the text box under test to the record field it stores into; any other name reads
        // MaxPlayers.
        auto field = [&]() -> double {
            const auto& r = current();
            if (text == QLatin1String("txtOps_0")) return r.OpsX[0];
            if (text == QLatin1String("txtOps_1")) return r.OpsX[1];
            if (text == QLatin1String("txtPlusOp_0")) return r.PlusOps[0];
            if (text == QLatin1String("txtPlusOp_3")) return r.PlusOps[3];
            if (text == QLatin1String("txtGLwater")) return r.GLWaterAlpha;
            if (text == QLatin1String("txtGLmirror")) return r.GLMirrorAlpha;
            if (text == QLatin1String("txtGLPlayerMip")) return r.GLPlayerMip;
            if (text == QLatin1String("txtGLbpp")) return r.GLBPP;
            return r.MaxPlayers;
        };
        QCheckBox* c = box(check);
        QLineEdit* t = edit(text);
        QVERIFY(!c->isChecked());
        QVERIFY(!t->isEnabled());
        click(c);
        QVERIFY(t->isEnabled());
        type(t, typed);
        QCOMPARE(field(), on);
        click(c);
        QVERIFY(!t->isEnabled());
        // Unchecking disables the box but leaves the typed text in it.
        QCOMPARE(t->text(), typed);
        QCOMPARE(field(), off);

        // Shown again later: unchecked, and the text as it was (Max Players keeps its box's text).
        auto* list = child<QListWidget>(QStringLiteral("lstQuakeSets"));
        // Selecting B and then A reloads A from its record, so the controls show what was stored,
        // not what was left on screen.
        list->setCurrentRow(1);
        list->setCurrentRow(0);
        QVERIFY(!c->isChecked());
        QCOMPARE(t->text(), again);
        QCOMPARE(field(), off);
        click(c);
        QCOMPARE(field(), on);
        // Only a winmem value enables the memory menu, and only the video group enables the width,
        // height, resolution and colour depth controls.
        if (check == QLatin1String("chkOpsX_0")) QVERIFY(child<QPushButton>(QStringLiteral("btnMenu_1"))->isEnabled());
        if (check == QLatin1String("chkGLVideo")) {
            for (const char* name : {"txtGLWidth", "txtGLHeight", "btnResolution", "btnColorDepth"}) {
                QVERIFY(child(QString::fromLatin1(name))->isEnabled());
            }
            // With the group on, the command line carries -width 640 and -height 480 next to the
            // typed -bpp 32.
            QVERIFY(w.QuakeCommandLine.contains(QStringLiteral(" -width 640 -height 480 -bpp 32")));
        }
    }

    void networkRules() {
        guitest::MessageAnswers answers;
        // Net turns noipx on and sets both ports, with a check on each; Plain sets no network
        // keys.
        fMain& w = start({}, crlf("QuakeSets=Net,Plain\n\n[QuakeSet Net]\nQuakeDir=@DIR@\nnoipx=1\nudpport=26001\n"
                                  "ipxport=26002\n\n[QuakeSet Plain]\nQuakeDir=@DIR@\n"));
        w.muFrame_Click(2);
        auto* noNet = box(QStringLiteral("chkOptions_4"));
        auto* udp = box(QStringLiteral("chkOpsX_1"));
        auto* ipx = box(QStringLiteral("chkOpsX_2"));
        QVERIFY(udp->isEnabled() && edit(QStringLiteral("txtOps_1"))->isEnabled());
        // With noipx on, the IPX port controls are disabled and ipxport is left off the command
        // line, even though its box stays checked.
        QVERIFY(!ipx->isEnabled() && !edit(QStringLiteral("txtOps_2"))->isEnabled());
        QVERIFY(ipx->isChecked());
        QVERIFY(w.QuakeCommandLine.contains(QStringLiteral(" -noipx -udpport 26001")));
        QVERIFY(!w.QuakeCommandLine.contains(QStringLiteral("ipxport")));

        // nonet disables every other network control but keeps their checks and port values; the
        // command line then holds only the app and -nonet.
        click(noNet);
        for (const char* name : {"chkOptions_5", "chkOptions_6", "chkOptions_7", "chkOpsX_1", "chkOpsX_2", "txtOps_1",
                                 "txtOps_2"}) {
            QVERIFY2(!child(QString::fromLatin1(name))->isEnabled(), name);
        }
        QVERIFY(box(QStringLiteral("chkOptions_6"))->isChecked());
        QVERIFY(udp->isChecked() && ipx->isChecked());
        QCOMPARE(current().OpsX[1], 26001);
        QCOMPARE(current().OpsX[2], 26002);
        // No QuakeApp key was given, so the command line starts with "quake".
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake -nonet"));

        click(noNet);
        QVERIFY(box(QStringLiteral("chkOptions_6"))->isEnabled());
        QVERIFY(udp->isEnabled() && edit(QStringLiteral("txtOps_1"))->isEnabled());
        QVERIFY(!ipx->isEnabled() && !edit(QStringLiteral("txtOps_2"))->isEnabled());

        // Emptying a checked port stores -1; the switch is still written, with nothing after it.
        type(edit(QStringLiteral("txtOps_1")), QString());
        // An empty text in a checked port box stores -1, and the switch is still written, followed
        // by a blank.
        QCOMPARE(current().OpsX[1], -1);
        QVERIFY(w.QuakeCommandLine.endsWith(QStringLiteral(" -noipx -udpport ")));

        // Another QuakeSet shown after this one gets its own enabled states.
        click(noNet);
        child<QListWidget>(QStringLiteral("lstQuakeSets"))->setCurrentRow(1);
        QVERIFY(box(QStringLiteral("chkOptions_6"))->isEnabled());
        QVERIFY(udp->isEnabled() && ipx->isEnabled());
        QVERIFY(!udp->isChecked() && !edit(QStringLiteral("txtOps_1"))->isEnabled());
        QCOMPARE(edit(QStringLiteral("txtOps_1"))->text(), QStringLiteral("0"));
    }

    void serverChoiceAndMaxPlayers() {
        guitest::MessageAnswers answers;
        // ServerType=2 with MaxPlayers=16 writes -dedicated 16.
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nServerType=2\nMaxPlayers=16\n"));
        auto* maxPlayers = box(QStringLiteral("chkMaxPlayers"));
        QVERIFY(maxPlayers->isEnabled() && maxPlayers->isChecked());
        QVERIFY(w.QuakeCommandLine.contains(QStringLiteral(" -dedicated 16")));
        child<QAction>(QStringLiteral("muServerOps_0"))->trigger();
        QVERIFY(!maxPlayers->isEnabled());
        // Choosing no server disables Max Players but keeps 16 in the record, and drops the server
        // switch from the command line.
        QCOMPARE(current().MaxPlayers, 16);
        QCOMPARE(current().ServerType, 0);
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake"));
        child<QAction>(QStringLiteral("muServerOps_1"))->trigger();
        click(maxPlayers);
        // Unchecking Max Players stores -1 while its box keeps "16", so -listen is written with no
        // number.
        QCOMPARE(current().MaxPlayers, -1);
        QCOMPARE(edit(QStringLiteral("txtMaxPlayers"))->text(), QStringLiteral("16"));
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake -listen"));

        // Locked memory without winmem writes neither switch.
        child<QAction>(QStringLiteral("muMemOps_1"))->trigger();
        // MemoryType 1 is stored, but with winmem off neither -winmem nor -winlock is written.
        QCOMPARE(current().MemoryType, 1);
        QVERIFY(!w.QuakeCommandLine.contains(QStringLiteral("win")));
    }

    void namesAndFlags() {
        guitest::MessageAnswers answers;
        // The first character of a name field is its check flag and the rest is the name, so
        // "1Slayer" shows as a checked box holding Slayer.
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nPlayerName=1Slayer\nServerName=0\n"));
        w.muFrame_Click(6);
        auto* player = box(QStringLiteral("chkPlayerName"));
        QVERIFY(player->isChecked());
        QCOMPARE(edit(QStringLiteral("txtPlayerName"))->text(), QStringLiteral("Slayer"));
        QCOMPARE(w.TempConfigText, QStringLiteral("name Slayer\r\n"));
        click(player);
        // Unchecking rewrites the flag as 0 and keeps the name.
        QCOMPARE(current().PlayerName, std::string("0Slayer"));
        QVERIFY(!edit(QStringLiteral("txtPlayerName"))->isEnabled());
        edit(QStringLiteral("txtPlayerName"))->setText(QStringLiteral("Ranger"));
        // Edits made while the box is off are still stored, behind a 0 flag, but no name line is
        // written.
        QCOMPARE(current().PlayerName, std::string("0Ranger"));
        QVERIFY(w.TempConfigText.isEmpty());

        // A host name field of one character: the box clear, an empty name; checking keeps the name empty.
        auto* host = box(QStringLiteral("chkServerName"));
        QVERIFY(!host->isChecked());
        QCOMPARE(edit(QStringLiteral("txtServerName"))->text(), QString());
        click(host);
        // Checking an empty name stores just the flag "1".
        QCOMPARE(current().ServerName, std::string("1"));
        type(edit(QStringLiteral("txtServerName")), QStringLiteral("Frag Hall"));
        QCOMPARE(current().ServerName, std::string("1Frag Hall"));
        // The host name, which contains a blank, is written in quotes.
        QCOMPARE(w.TempConfigText, QStringLiteral("hostname \"Frag Hall\"\r\n"));
    }

    void resolutionAndDepthMenus() {
        guitest::MessageAnswers answers;
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nGLBPP=16\n"));
        w.muFrame_Click(7);
        chooseFromMenu(child<QPushButton>(QStringLiteral("btnResolution")), QStringLiteral("muVideoResolutions"),
                       QStringLiteral("muResolution_0"));
        // muResolution_0 fills in 400 by 300.
        QCOMPARE(edit(QStringLiteral("txtGLWidth"))->text(), QStringLiteral("400"));
        QCOMPARE(edit(QStringLiteral("txtGLHeight"))->text(), QStringLiteral("300"));
        // muResolution_6 is triggered directly; together with muBPP_2 it leaves 1280 by 1024 at 32
        // bits.
        child<QAction>(QStringLiteral("muResolution_6"))->trigger();
        chooseFromMenu(child<QPushButton>(QStringLiteral("btnColorDepth")), QStringLiteral("muColorDepth"),
                       QStringLiteral("muBPP_2"));
        QCOMPARE(current().GLWidth, 1280);
        QCOMPARE(current().GLHeight, 1024);
        QCOMPARE(current().GLBPP, 32);
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake -width 1280 -height 1024 -bpp 32"));
    }

    void integerBoxesRefuseNumbersOutOfRange_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // Boxes refuse a keystroke that would leave a number outside -32768..32767. In "99999" the
        // last 9 is refused, and in "-32769" the 9 is. "3e4x5" is read as 3e4, with the rest
        // ignored, giving 30000.
        QTest::newRow("width") << "chkGLVideo" << "txtGLWidth" << "99999" << "9999" << 9999;
        QTest::newRow("negative") << "chkOpsX_0" << "txtOps_0" << "-32769" << "-3276" << -3276;
        QTest::newRow("lowest") << "chkOpsX_0" << "txtOps_0" << "-32768" << "-32768" << -32768;
        QTest::newRow("highest") << "chkGLPlayerMip" << "txtGLPlayerMip" << "32767" << "32767" << 32767;
        QTest::newRow("exponent") << "chkMaxPlayers" << "txtMaxPlayers" << "3e4x5" << "3e4x5" << 30000;
        // After "4e", both a 4 (4e4 = 40000) and a 5 (4e5) are out of range, so only "4e" remains,
        // which stores 4.
        QTest::newRow("exponent too big") << "chkMaxPlayers" << "txtMaxPlayers" << "4e45" << "4e" << 4;
        QTest::newRow("rounded into range") << "chkMaxPlayers" << "txtMaxPlayers" << "32767.4" << "32767.4" << 32767;
        // 32767.5 would round to 32768, so the last 5 is refused, leaving "32767." which stores
        // 32767.
        QTest::newRow("rounded out of range") << "chkMaxPlayers" << "txtMaxPlayers" << "32767.5" << "32767." << 32767;
        QTest::newRow("text after a number") << "chkGLVideo" << "txtGLbpp" << "16bit" << "16bit" << 16;
    }
    void integerBoxesRefuseNumbersOutOfRange() {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        guitest::MessageAnswers answers;
        // ServerType=1 enables Max Players.
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nServerType=1\n"));
        auto field = [&] {
            const auto& r = current();
            if (text == QLatin1String("txtGLWidth")) return int(r.GLWidth);
            if (text == QLatin1String("txtOps_0")) return int(r.OpsX[0]);
            if (text == QLatin1String("txtGLPlayerMip")) return int(r.GLPlayerMip);
            if (text == QLatin1String("txtMaxPlayers")) return int(r.MaxPlayers);
            return int(r.GLBPP);
        };
        // The box is clicked only when it starts clear, so typing always goes into an enabled box.
        if (!box(check)->isChecked()) click(box(check));
        type(edit(text), typed);
        QCOMPARE(edit(text)->text(), shown);
        QCOMPARE(field(), stored);
        click(box(check));
        // Off, the value is kept as -(n + 1), which is a 16-bit value for every n in range.
        if (text != QLatin1String("txtMaxPlayers") && text != QLatin1String("txtGLWidth")) {
            QCOMPARE(field(), -(stored + 1));
        }
        if (text == QLatin1String("txtGLWidth")) {
            // Checking the video group again writes the kept width of 9999.
            click(box(check));
            QVERIFY(w.QuakeCommandLine.contains(QStringLiteral("-width 9999 ")));
        }
    }

    void additionalCommandsKeepCrLf() {
        guitest::MessageAnswers answers;
        // The settings line holds one command.
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nAdditionalCommands=bind x jump\n"));
        w.muFrame_Click(4);
        auto* cfg = child<QPlainTextEdit>(QStringLiteral("txtAddCfg"));
        QCOMPARE(cfg->toPlainText(), QStringLiteral("bind x jump"));
        guitest::click(cfg->viewport());
        guitest::press(Qt::Key_End, Qt::ControlModifier);
        guitest::press(Qt::Key_Return);
        guitest::type(QStringLiteral("bind y fire"));
        // Lines typed in the editor are stored joined by CRLF.
        QCOMPARE(current().AdditionalCommands, std::string("bind x jump\r\nbind y fire"));
        // Each additional command becomes its own config line, each one ended by CRLF.
        QCOMPARE(w.TempConfigText, QStringLiteral("bind x jump\r\nbind y fire\r\n"));
        type(edit(QStringLiteral("txtAdditionalArgs")), QStringLiteral("-condebug"));
        QCOMPARE(current().AdditionalArguments, std::string("-condebug"));
        // Additional arguments come before +exec, which is written because config lines exist.
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake -condebug +exec ~ignite.tmp"));
    }

    void fileOptionsEnableTheirBoxes() {
        guitest::MessageAnswers answers;
        // FileOption=3 selects demo recording.
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nFileOption=3\nRecordDemo=demo1\n"
                                  "PlayDemo=demo2\n"));
        w.muFrame_Click(3);
        QVERIFY(edit(QStringLiteral("txtRecordDemo"))->isEnabled());
        QVERIFY(!edit(QStringLiteral("txtPlayDemo"))->isEnabled());
        // The recording line ends in a blank after the demo name.
        QCOMPARE(w.TempConfigText, QStringLiteral("record demo1 "));
        click(child<QRadioButton>(QStringLiteral("opFiles_2")));
        QCOMPARE(current().FileOption, 2);
        QVERIFY(edit(QStringLiteral("txtPlayDemo"))->isEnabled());
        QVERIFY(child(QStringLiteral("btnSelectDemo"))->isEnabled());
        QVERIFY(!child(QStringLiteral("btnSavedGameInfo"))->isEnabled());
        QVERIFY(!edit(QStringLiteral("txtRecordDemo"))->isEnabled());
        // Switching to playback disables the record box but keeps its text.
        QCOMPARE(edit(QStringLiteral("txtRecordDemo"))->text(), QStringLiteral("demo1"));
        QCOMPARE(w.TempConfigText, QStringLiteral("playdemo demo2"));
        type(edit(QStringLiteral("txtPlayDemo")), QString());
        QCOMPARE(current().PlayDemo, std::string());
        // An empty demo name writes no config line at all.
        QVERIFY(w.TempConfigText.isEmpty());
    }

    void missionPackIsTheUsersChoice() {
        guitest::MessageAnswers answers;
        fMain& w = start({}, crlf("QuakeSets=A\n\n[QuakeSet A]\nQuakeDir=@DIR@\nMissionPackSupport=2\n"));
        auto* pack = child<QComboBox>(QStringLiteral("cboMissionPack"));
        // Index 2 writes -rogue and index 1 writes -hipnotic.
        QCOMPARE(pack->currentIndex(), 2);
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake -rogue"));
        pack->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the test emits it itself to run the choice
        // handler the way a user's choice does.
        emit pack->activated(1);
        QCOMPARE(current().MissionPackSupport, 1);
        QCOMPARE(w.QuakeCommandLine, QStringLiteral("quake -hipnotic"));
    }

    // Selecting puts every field into its control: the preview equals what the builder makes
    // of the QuakeSet, and the record is rewritten exactly as the panels' click handlers store
    // it when they run on the controls as shown.
    void selectionFillsEveryControl() {
        // Odd holds values outside their ranges (MouseLook 5, ShirtColor 99); Full sets every key,
        // some with negative values that mean switched off. DefaultQuakeSet picks Full at start.
        guitest::MessageAnswers answers;
        fMain& w = start(crlf("DefaultQuakeSet=Full\n"), crlf("QuakeSets=Odd,Full\n\n[QuakeSet Odd]\nQuakeDir=@DIR@\nMouseLook=5\nnonet=1\n"
                                  "udpport=12\nGLWidth=800\nShirtColor=99\n\n"
                                  "[QuakeSet Full]\nQuakeDir=@DIR@\nQuakeApp=glquake\nstdvid=1\nnosound=1\nnoudp=1\n"
                                  "winmem=24\nudpport=27001\nipxport=-5\nskill=3\ndeathmatch=-2\nteamplay=2.5\n"
                                  "fraglimit=30\ntimelimit=-21\nMouseLook=1\nMemoryType=2\nServerType=1\nMaxPlayers=6\n"
                                  "AdditionalArguments=-zone 512\nAdditionalCommands=bind a b&&bind c d\n"
                                  "FileOption=1\nSavedGame=s1\nPlayDemo=d1\nRecordDemo=r1\nSelectedMap=dm3\n"
                                  "MissionPackSupport=1\nServerName=1Box\nPlayerName=0Ogre\nSpecifyColors=true\n"
                                  "ShirtColor=13\nPantsColor=4\nConfigFiles=a.cfg*B.RC\nGLWidth=1024\nGLHeight=768\n"
                                  "GLBPP=32\nGLWaterAlpha=0.5\nGLMirrorAlpha=-1.25\nGLNoVis=1\nGLShadows=1\n"
                                  "GLPlayerMip=0\nGLWindowed=1\nGLPolyblend=1\nGLFlashblend=1\n"));
        auto* list = child<QListWidget>(QStringLiteral("lstQuakeSets"));
        auto* patches = child<QListWidget>(QStringLiteral("lstPatches"));
        for (int row : {0, 1}) {
            // A copy taken before selecting, because selecting rewrites the record in the table.
            const auto original = w.QuakeSetTable.at(static_cast<std::size_t>(row));
            list->setCurrentRow(row);
            core::StringList patchList;
            for (int i = 0; i < patches->count(); ++i) patchList.push_back(patches->item(i)->text().toStdString());
            // The snapshot is built from the unselected record and the patch list as the widget
            // shows it.
            const auto shown = core::launch::SnapshotFromQuakeSet(original, patchList, "");
            const auto built = core::launch::BuildCommandLine(shown);
            QCOMPARE(w.QuakeCommandLine, QString::fromStdString(built.QuakeCommandLine));
            QCOMPARE(w.TempConfigText, QString::fromStdString(built.TempConfigText));
            auto expected = core::launch::QuakeSetAfterSelection(original, shown);
            // SelectedPatch is taken from the window, so it is left out of the comparison.
            expected.SelectedPatch = current().SelectedPatch;
            QVERIFY(current() == expected);

            // The panels hold exactly what the QuakeSet shows as (with Max Players off its box
            // keeps the text it had).
            auto* panels = w.findChild<OptionPanels*>(QStringLiteral("OptionPanels"));
            QVERIFY(panels);
            core::launch::OptionSnapshot held = shown;
            panels->store(held);
            // With Max Players off, its box keeps the text it already had, so that one field is
            // taken from the snapshot before comparing.
            if (shown.chkMaxPlayers == 0) held.txtMaxPlayers = shown.txtMaxPlayers;
            QVERIFY(held == shown);

            // Each handler, run on those controls, stores into the QuakeSet as stored on disk
            // what the selection wrote.
            w.QuakeSetTable.at(static_cast<std::size_t>(row)) = original;
            runEveryClickHandler(*panels, shown);
            QVERIFY(current() == expected);
        }
        // A flag of 5 shows as a clear box, and is stored so.
        QCOMPARE(w.QuakeSetTable.at(0).MouseLook, 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Ignite [Full]"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblShirtColorNum"))->text(), QStringLiteral("13"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblPantsColorNum"))->text(), QStringLiteral("4"));
        QVERIFY(child<QLabel>(QStringLiteral("lblShirt"))->isEnabled());
        // MemoryType=2 labels the memory menu button "Lock/Unlock ->".
        QCOMPARE(child<QPushButton>(QStringLiteral("btnMenu_1"))->text(), QStringLiteral("Lock/Unlock ->"));
        // ConfigFiles is split on "*", so "a.cfg*B.RC" gives two entries.
        QCOMPARE(child<QListWidget>(QStringLiteral("lstCfgFiles"))->count(), 2);

        // A colour number outside 0..13 is shown as it is, over an empty swatch.
        list->setCurrentRow(0);
        // ShirtColor 99 is shown and kept as it is.
        QCOMPARE(child<QLabel>(QStringLiteral("lblShirtColorNum"))->text(), QStringLiteral("99"));
        QCOMPARE(current().ShirtColor, std::string("99"));
        QCOMPARE(current().MouseLook, 0);
    }

    // The panels need no main window: they show and give back a snapshot, and their handlers
    // report the control that changed by its object name.
    void panelsStandAlone() {
        QWidget host;
        std::array<QGroupBox*, 8> frames{};
        // Eight plain group boxes parented to host serve as the panels' frames, and host owns them
        // all.
        for (QGroupBox*& f : frames) f = new QGroupBox(&host);
        OptionPanels panels(frames, &host);
        QSignalSpy spy(&panels, &OptionPanels::changed);
        // Returns the object name carried by the latest changed signal, or an empty string when
        // there has been none.
        auto last = [&spy] { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); };

        core::settings::QuakeSet r = core::settings::DefaultQuakeSetRecord("A");
        r.OpsX[1] = 26001;
        r.Options[6] = 1;
        r.ServerType = 1;
        r.MaxPlayers = 8;
        r.GLWaterAlpha = 0.4;
        r.PlayerName = "1Slayer";
        r.ConfigFiles = "a.cfg*b.rc";
        r.FileOption = 3;
        r.MissionPackSupport = 1;
        const core::launch::OptionSnapshot shown = core::launch::SnapshotFromQuakeSet(r, {}, "");
        panels.load(shown);
        // load fills the controls without emitting changed.
        QCOMPARE(spy.count(), 0);
        core::launch::OptionSnapshot held;
        // QuakeApp is copied from the snapshot because store does not set it, so the equality
        // check below covers only the panel fields.
        held.QuakeApp = shown.QuakeApp;
        panels.store(held);
        QVERIFY(held == shown);
        auto* udp = host.findChild<QLineEdit*>(QStringLiteral("txtOps_1"));
        QVERIFY(udp->isEnabled());
        // Options[6] switched on disables the IPX port box, as in networkRules, while ServerType 1
        // enables Max Players.
        QVERIFY(!host.findChild<QLineEdit*>(QStringLiteral("txtOps_2"))->isEnabled());
        QVERIFY(host.findChild<QCheckBox*>(QStringLiteral("chkMaxPlayers"))->isEnabled());

        panels.network->chkOpsX_Click(1);
        QCOMPARE(last(), QStringLiteral("chkOpsX_1"));
        udp->setText(QStringLiteral("27000"));
        QCOMPARE(last(), QStringLiteral("txtOps_1"));
        panels.glQuake->txtGLwater->setText(QStringLiteral("0.5"));
        QCOMPARE(last(), QStringLiteral("txtGLwater"));
        panels.deathmatch->muServerOps_Click(2);
        QCOMPARE(last(), QStringLiteral("muServerOps_2"));
        QCOMPARE(panels.deathmatch->btnMenu[2]->text(), QStringLiteral("Dedicated Server ->"));
        panels.general->muMemOps_Click(1);
        QCOMPARE(last(), QStringLiteral("muMemOps_1"));
        QCOMPARE(panels.general->btnMenu[1]->text(), QStringLiteral("Locked ->"));
        panels.files->opFiles_Click(1);
        QCOMPARE(last(), QStringLiteral("opFiles_1"));
        QVERIFY(panels.files->opFiles[1]->isChecked());
        panels.general->cboMissionPack_Click(2);
        QCOMPARE(last(), QStringLiteral("cboMissionPack"));
        QCOMPARE(panels.general->cboMissionPack->currentIndex(), 2);
        panels.configFiles->RemoveCfg(0);
        QCOMPARE(last(), QStringLiteral("lstCfgFiles"));
        const qsizetype before = spy.count();
        // One resolution choice sets two boxes, so changed fires twice: the width first, then the
        // height.
        panels.glQuake->muResolution_Click(0);
        QCOMPARE(spy.count(), before + 2);
        QCOMPARE(spy.at(before).at(0).toString(), QStringLiteral("txtGLWidth"));
        QCOMPARE(last(), QStringLiteral("txtGLHeight"));

        // What the handlers left is what the panels give back.
        panels.store(held);
        QCOMPARE(held.txtOps[1], std::string("27000"));
        QCOMPARE(held.muServerOps, 2);
        QCOMPARE(held.muMemOps, 1);
        QCOMPARE(held.opFiles, 1);
        QCOMPARE(held.cboMissionPack, 2);
        // RemoveCfg(0) took out a.cfg, leaving b.rc.
        QCOMPARE(held.lstCfgFiles, core::StringList{"b.rc"});
        QCOMPARE(held.txtGLWidth, std::string("400"));
        QCOMPARE(held.txtGLHeight, std::string("300"));
    }

    void screenshotsOfEveryFrame() {
        guitest::MessageAnswers answers;
        fMain& w = start(crlf("DefaultQuakeSet=Capture the Flag\n"),
                         crlf("QuakeSets=Capture the Flag,Coop,Deathmatch\n\n"
                              "[QuakeSet Capture the Flag]\nQuakeDir=@DIR@\nQuakeApp=glquake\nnocdaudio=1\nnoipx=1\n"
                              "winmem=16\nudpport=26000\nipxport=-26001\nskill=-3\ndeathmatch=1\nteamplay=1\n"
                              "fraglimit=50\ntimelimit=-16\nMouseLook=1\nMemoryType=1\nServerType=1\nMaxPlayers=8\n"
                              "AdditionalArguments=-zone 512 -heapsize 32768\n"
                              "AdditionalCommands=bind MOUSE2 +jump&&bind q \"impulse 22\"&&sensitivity 7\n"
                              "FileOption=3\nSavedGame=s0\nPlayDemo=demo1\nRecordDemo=ctf-night\nSelectedMap=e1m1\n"
                              "ServerName=1Friday Night Frags\nPlayerName=1Ranger\nSpecifyColors=true\nShirtColor=13\n"
                              "PantsColor=4\nConfigFiles=autoexec.cfg*ctf.cfg*binds.rc\nGLWidth=1024\nGLHeight=768\n"
                              "GLBPP=32\nGLWaterAlpha=0.4\nGLMirrorAlpha=-1.3\nGLNoVis=1\nGLShadows=1\nGLPlayerMip=2\n"
                              "GLWindowed=0\nGLPolyblend=1\nGLFlashblend=0\n"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each of the eight frames is shown and saved in turn; the test fails only if a message
        // box appears.
        for (int i = 0; i < 8; ++i) {
            w.muFrame_Click(i);
            guitest::saveScreenshot(&w, QStringLiteral("OptionPanels_frame%1").arg(i));
        }
        QVERIFY(answers.shown().isEmpty());
    }
};

QTEST_MAIN(tst_OptionPanels)
#include "tst_OptionPanels.moc"
