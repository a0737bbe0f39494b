// ignite-cli preview and the window come to the same preview for every QuakeSet of a
// settings file, odd locations included: both select through the launcher model.
#include "gui/app/ApplicationLayer.h"
#include "gui/app/FileNames.h"
#include "gui/app/fMain.h"
#include "gui/support/GuiTest.h"
#include "support/BspWriter.h"
#include "support/CliRunner.h"
#include "support/GameTree.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Turns every "\n" into "\r\n", as the settings files are written with CRLF endings.
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

} // namespace

// One settings file with seven QuakeSets covers the odd cases: game directories with a trailing or
// doubled slash, a missing or empty one, an app in a subdirectory, a patch name with a space or a
// byte above 127, and many options at once.
class tst_PreviewMatchesCli : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    support::GameTree m_game;

    // defaultSet picks which QuakeSet the window opens on; the CLI is handed the same name, so
    // both preview one set.
    QByteArray settingsFile(const QByteArray& defaultSet) const {
        const QByteArray game = QByteArray::fromStdString(m_game.path());
        return crlf("[Main]\n"
                    "DefaultQuakeSet=" + defaultSet + "\n"
                    "QuakeSets=Plain,Bin,Trailing,Latin,Missing,Empty,Busy\n"
                    "QuakeLocations=" + game + "/quakespasm\n"
                    "[QuakeSet Plain]\nQuakeDir=" + game + "\nQuakeApp=quakespasm\nSelectedPatch=ctf\nskill=2\n"
                    "[QuakeSet Bin]\nQuakeDir=" + game + "\nQuakeApp=bin/glquake\nSelectedMap=e1m1\n"
                    "[QuakeSet Trailing]\nQuakeDir=" + game + "/\nQuakeApp=quakespasm\nSelectedPatch=My Patch\n"
                    "FileOption=2\nPlayDemo=demo1\n"
                    "[QuakeSet Latin]\nQuakeDir=" + game + "\nQuakeApp=quakespasm\nSelectedPatch=Caf\xe9\n"
                    "ConfigFiles=autoexec.cfg*My Binds.cfg\n"
                    "[QuakeSet Missing]\nQuakeDir=/nonexistent/quake\nQuakeApp=quake\nSelectedPatch=ctf\n"
                    "[QuakeSet Empty]\nQuakeDir=\nQuakeApp=quake\n"
                    "[QuakeSet Busy]\nQuakeDir=" + game + "//\nQuakeApp=./quakespasm\nServerType=2\nMaxPlayers=8\n"
                    "ServerName=1Frag Fest\nPlayerName=1Ranger\nSpecifyColors=True\nShirtColor=4\nPantsColor=12\n"
                    "AdditionalArguments=-heapsize 64000\nAdditionalCommands=bind x jump&&echo hi\n"
                    "GLBPP=32\nGLWaterAlpha=0.4\nudpport=26001\nnonet=1\n");
    }

private slots:
    void initTestCase() {
        // Built once for all rows: a map inside the base pak, a map in CTF, a packed map in a
        // patch whose name has a space, a Latin-1 named patch, and two game programs.
        m_game.addPak("id1/pak0.pak", {{"maps/e1m1.bsp", support::makeBsp(support::playableEntities("Slipgate"))}})
            .addMap("CTF/maps/ctf1.bsp", "Capture")
            .addPak("My Patch/pak0.pak", {{"maps/mine.bsp", support::makeBsp(support::playableEntities("Mine"))}})
            .add("Caf\xe9/progs.dat", "p")
            .add("bin/glquake", "#!/bin/sh\n")
            .add("quakespasm", "#!/bin/sh\n");
    }

    void everyQuakeSetPreviewsAlike_data() {
        QTest::addColumn<QByteArray>("name");
        // One row per section in settingsFile, in the same order as QuakeSets.
        for (const char* name : {"Plain", "Bin", "Trailing", "Latin", "Missing", "Empty", "Busy"}) {
            QTest::newRow(name) << QByteArray(name);
        }
    }
    void everyQuakeSetPreviewsAlike() {
        QFETCH(QByteArray, name);
        // No reply is queued: the test expects no message at all while the window opens.
        guitest::MessageAnswers answers;
        const QString ini = m_dir.filePath(QStringLiteral("Ignite.ini"));
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(settingsFile(name));
        }
        // The command line reads the file as the window found it.
        const support::CliResult cli = support::runProgram(IGNITE_CLI, {"preview", ini.toStdString(), name.toStdString()});
        QCOMPARE(cli.status, 0);

        // Each row starts without the lock file that the previous row's window left.
        QFile::remove(m_dir.filePath(QStringLiteral("lock")));
        std::unique_ptr<fMain> w(ui::StartIgnite({m_dir.path(), ini, m_dir.filePath(QStringLiteral("lock"))}));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The title shows the window opened on the set named by DefaultQuakeSet.
        QCOMPARE(w->windowTitle(), QStringLiteral("Ignite [%1]").arg(QString::fromLatin1(name)));

        QString shown = w->lblCommandLine->toPlainText();
        // The CLI output ends in a newline and the label's text may not, so one is added before
        // comparing; ShowFileName is applied to the CLI side only.
        if (!shown.endsWith(QLatin1Char('\n'))) shown += QLatin1Char('\n');
        QCOMPARE(ui::ShowFileName(cli.out), shown);
        QVERIFY(answers.shown().isEmpty());
        w->close();
    }

    // The odd locations come out split as the location box splits them.
    void oddLocationsAreApplied() {
        const QString ini = m_dir.filePath(QStringLiteral("Ignite.ini"));
        // Reads the settings file that everyQuakeSetPreviewsAlike left in m_dir, so this test
        // depends on running after it. rfind(..., 0) == 0 checks that the output starts with
        // "Command Line:\n" followed by the expected start of the line.
        for (const auto& [name, app] : std::vector<std::pair<std::string, std::string>>{
                 {"Bin", "glquake +"}, {"Trailing", "quakespasm -game "}, {"Busy", "quakespasm -"}}) {
            const support::CliResult cli = support::runProgram(IGNITE_CLI, {"preview", ini.toStdString(), name});
            QVERIFY2(cli.out.rfind("Command Line:\n" + app, 0) == 0, cli.out.c_str());
        }
    }
};

QTEST_MAIN(tst_PreviewMatchesCli)
#include "tst_PreviewMatchesCli.moc"
