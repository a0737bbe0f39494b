// The notification-area icon on a real X server with a real tray host: Xvfb, a window
// manager (openbox, when present) and trayer are started before the application.
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/settings/SystemTray.h"
#include "gui/support/GuiTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

/** The X session the test runs in; `skipReason` says why there is none. */
struct XSession {
    // The X server; its standard output carries the chosen display number.
    QProcess xvfb;
    QProcess windowManager;
    QProcess trayer;
    // For example ":99", once Xvfb has reported its number.
    QString display;
    // Empty when the session is usable; otherwise initTestCase skips every test with this text.
    QString skipReason;
    // True only when openbox was found and started within five seconds; tests that minimise depend
    // on it.
    bool hasWindowManager = false;

    // Checks all tools before starting anything. Each missing tool overwrites skipReason, so the
    // last missing one is the one reported, and no process starts at all.
    void start() {
        const QString xvfbPath = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString trayerPath = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        for (const char* tool : {"xwininfo", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                skipReason = QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(tool);
            }
        }
        if (xvfbPath.isEmpty()) skipReason = QStringLiteral("Xvfb is not installed (scripts/install-deps.sh installs it)");
        if (trayerPath.isEmpty()) skipReason = QStringLiteral("trayer is not installed (scripts/install-deps.sh installs it)");
        if (!skipReason.isEmpty()) return;

        // -displayfd 1: the server picks a free display and writes its number to stdout.
        xvfb.start(xvfbPath, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        // Reads standard output up to 100 times, 100 ms each, about ten seconds in all, until a
        // full line arrives or Xvfb exits.
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains('\n') && xvfb.state() != QProcess::NotRunning; ++i) {
            xvfb.waitForReadyRead(100);
            out += xvfb.readAllStandardOutput();
        }
        bool ok = false;
        // An output of "99\n" gives display ":99"; anything that is not a number means the server
        // failed, and its error output becomes the reason.
        const int number = out.trimmed().toInt(&ok);
        if (!ok) {
            skipReason = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(xvfb.readAllStandardError());
            return;
        }
        display = QStringLiteral(":%1").arg(number);
        // Set in this process, so openbox, trayer, xdotool, xwininfo and the QApplication created
        // later in main all connect to this server.
        qputenv("DISPLAY", display.toLocal8Bit());

        const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (!wm.isEmpty()) {
            windowManager.start(wm, {QStringLiteral("--sm-disable")});
            hasWindowManager = windowManager.waitForStarted(5000);
        }
        // A tray panel docked top right, as wide as its icons ask for and 32 pixels high.
        trayer.start(trayerPath, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                  QStringLiteral("--height"), QStringLiteral("32"), QStringLiteral("--SetDockType"),
                                  QStringLiteral("true"), QStringLiteral("--transparent"), QStringLiteral("false")});
        // Xvfb and openbox keep running when trayer fails; stop still ends them.
        if (!trayer.waitForStarted(5000)) skipReason = QStringLiteral("trayer did not start");
    }

    // Terminates, waits up to three seconds, then kills. It returns at once for a process that is
    // not running, so a process ended by a test can be ended again by stop.
    static void end(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(3000)) p.kill();
        p.waitForFinished(3000);
    }
    // Clients are ended before the X server they are connected to.
    void stop() {
        end(trayer);
        end(windowManager);
        end(xvfb);
    }
};

// Set by main before any test runs and read by the test slots.
XSession* session = nullptr;

// Waits up to ten seconds and returns only standard output; error output and the exit code are
// ignored.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

/** Child windows of trayer's panel, one line each, as xwininfo lists them. */
QStringList panelChildren() {
    // Windows whose name is exactly "panel".
    const QString ids = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                       QStringLiteral("^panel$")});
    QStringList children;
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id.trimmed(), QStringLiteral("-tree")});
        for (const QString& line : tree.split(QLatin1Char('\n'))) {
            // Lines of the tree that begin with 0x are window ids, one per child.
            if (line.trimmed().startsWith(QStringLiteral("0x"))) children << line.trimmed();
        }
    }
    return children;
}

void xdotool(const QStringList& args) { run(QStringLiteral("xdotool"), args); }

// Moves the X pointer, waits, then clicks the X button number repeat times, 60 ms apart. Button 1
// is the left button and 3 the right one; a repeat of 2 is a double click.
void clickAt(const QPoint& global, int button, int repeat = 1) {
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    QTest::qWait(100);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat), QStringLiteral("--delay"),
             QStringLiteral("60"), QString::number(button)});
}

} // namespace

class tst_TrayDock : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The panel's children before any icon exists, used as the baseline for counting ours.
    QStringList m_emptyPanel;

    // Writes the settings verbatim, with CR LF already in the text, and starts the window on them.
    // The result may be null, and WA_DeleteOnClose is switched off so that close() leaves deletion
    // to the unique_ptr.
    std::unique_ptr<fMain> start(const QByteArray& ini) {
        QFile f(m_dir.filePath(QStringLiteral("Ignite.ini")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(ini);
        f.close();
        fMain* w = ui::StartIgnite({m_dir.path(), m_dir.filePath(QStringLiteral("Ignite.ini")),
                                    m_dir.filePath(QStringLiteral("lock"))});
        if (w != nullptr) w->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<fMain>(w);
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase skips every test of the class.
        if (!session->skipReason.isEmpty()) QSKIP(qPrintable(session->skipReason));
        QVERIFY(QGuiApplication::platformName() == QStringLiteral("xcb"));
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        // Taken after the tray is available, so it holds trayer's children without our icon.
        m_emptyPanel = panelChildren();
    }

    void iconDocksAndItsMenuWorks() {
        guitest::MessageAnswers answers;
        auto w = start("[Main]\r\nQuakeSets=Alpha,Beta\r\nSysTray=true\r\nHelpingHead=false\r\n"
                       "TrayIconMouseOverText=Ignite on Xvfb\r\n");
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QSystemTrayIcon* icon = w->trayIcon->platformIcon();
        QVERIFY(icon);
        // The icon gets a nonzero geometry only once the tray host has placed it.
        QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().width() > 0, 10000);
        QCOMPARE(icon->toolTip(), QStringLiteral("Ignite on Xvfb"));
        // The tray host embedded a window of ours: its panel holds one more child.
        QTRY_VERIFY_WITH_TIMEOUT(panelChildren().size() > m_emptyPanel.size(), 10000);
        QTest::qWait(300);
        // IGNITE_SCREENSHOT_DIR is a string macro; it is pasted into the literal next to a file
        // name.
        QDir().mkpath(QStringLiteral(IGNITE_SCREENSHOT_DIR));
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(IGNITE_SCREENSHOT_DIR "/trayDocked.png"));

        // Its right button opens the tray menu; an entry launches that QuakeSet.
        const QPoint centre = icon->geometry().center();
        clickAt(centre, 3);
        QTRY_VERIFY_WITH_TIMEOUT(w->muTray->isVisible(), 10000);
        QCOMPARE(w->muSetsArray.size(), std::size_t(2));
        QCOMPARE(w->muSetsArray[1]->text(), QStringLiteral("Beta"));
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(IGNITE_SCREENSHOT_DIR "/trayMenuOnXvfb.png"));
        // The spy must exist before the click so that the emission is counted.
        QSignalSpy launched(w.get(), &fMain::runRequested);
        // The entry's rectangle is local to the menu; xdotool needs screen coordinates.
        const QRect entry = w->muTray->actionGeometry(w->muSetsArray[1]);
        clickAt(w->muTray->mapToGlobal(entry.center()), 1);
        QTRY_COMPARE_WITH_TIMEOUT(launched.count(), 1, 10000);
        // Launching from the menu also selects that QuakeSet in the main list.
        QCOMPARE(w->lstQuakeSets->currentRow(), 1);
        QTRY_VERIFY(!w->muTray->isVisible());

        // Minimised, the window lives in the tray; a double click brings it back.
        if (!session->hasWindowManager) qInfo("no window manager (openbox): minimising is not tried");
        if (session->hasWindowManager) {
            w->showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(w->isHidden(), 10000);
            // A double left click on the icon.
            clickAt(icon->geometry().center(), 1, 2);
            QTRY_VERIFY_WITH_TIMEOUT(w->isVisible() && !w->isMinimized(), 10000);
        }
        w->close();
        // After close the panel is back to its baseline count, so the icon was removed from the
        // tray.
        QTRY_VERIFY_WITH_TIMEOUT(panelChildren().size() == m_emptyPanel.size(), 10000);
    }

    void withoutATrayHostTheWindowStaysReachable() {
        if (!session->hasWindowManager) QSKIP("no window manager (openbox) to minimise windows");
        // Ends the tray host for good; trayer is not started again, so no test after this one has
        // a tray.
        XSession::end(session->trayer);
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        guitest::MessageAnswers answers;
        auto w = start("[Main]\r\nSysTray=true\r\nHelpingHead=false\r\n");
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(w->isMinimized(), 10000);
        QTest::qWait(200);
        // With no tray to return from, the minimised window must not be hidden, even though
        // SysTray stays on.
        QVERIFY(!w->isHidden());
        QVERIFY(ui::App::instance().settings.SysTray);
        w->close();
    }
};

// The X session is started before QApplication exists, because the platform is chosen from the
// environment when QApplication is constructed.
int main(int argc, char** argv) {
    XSession x;
    session = &x;
    x.start();
    if (x.skipReason.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The icon must dock through the X tray protocol, not a desktop bus this test cannot see.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("WAYLAND_DISPLAY");
    } else {
        // The offscreen platform lets QApplication start without a display, so initTestCase can
        // report the skip reason.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_TrayDock test;
        rc = QTest::qExec(&test, argc, argv);
    }
    x.stop();
    return rc;
}

#include "tst_TrayDock.moc"
