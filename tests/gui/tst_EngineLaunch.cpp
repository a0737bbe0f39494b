// The "Run Quake!" button against real engines: what they print shows what they were given.
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/support/GuiTest.h"
#include "support/EngineGame.h"
#include "support/RealData.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Each data row drives one launch through the main window and reads back what the named engine
// printed.
class tst_EngineLaunch : public QObject {
    Q_OBJECT

private slots:
    void runQuakeButton_data() {
        QTest::addColumn<QString>("engine");
        QTest::newRow("quakespasm") << QStringLiteral("quakespasm");
        QTest::newRow("darkplaces") << QStringLiteral("darkplaces-server");
    }
    void runQuakeButton() {
        QFETCH(QString, engine);
        if (!support::realDataAvailable()) {
            const std::string why = "real game files not found at " + support::realDataDir();
            // Missing game data skips the test unless a real-data run is required; QFAIL returns,
            // so QSKIP is then never reached.
            if (support::realDataRequired()) QFAIL(why.c_str());
            QSKIP(why.c_str());
        }
        support::EngineGame game(engine.toStdString(), IGNITE_REALDATA_DIR);
        if (!game.skipReason().empty()) QSKIP(game.skipReason().c_str());

        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Ignite.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The settings use CRLF line endings, set by the replace below; the checks further down
        // expect the QuakeSet name, Mine.cfg, host name, map and patch given here.
        f.write(QByteArray("[Main]\nQuakeSets=Engine Test\nHelpingHead=false\n\n[QuakeSet Engine Test]\nQuakeDir=" +
                           QByteArray::fromStdString(game.gameDir()) + "\nQuakeApp=" +
                           QByteArray::fromStdString(support::EngineGame::wrapperName()) +
                           "\nSelectedPatch=mymod\nConfigFiles=Mine.cfg\nServerName=1My Host\nSelectedMap=e1m1\n"
                           "AdditionalCommands=path\n")
                    .replace("\n", "\r\n"));
        f.close();

        // Created before startup so every message from starting or launching is answered and kept;
        // the check below fails with the first one's text.
        guitest::MessageAnswers answers;
        std::unique_ptr<fMain> w(ui::StartIgnite({dir.path(), ini, dir.filePath(QStringLiteral("lock"))}));
        QVERIFY(w);
        // The unique_ptr owns the window; with delete-on-close the close() at the end would delete
        // it a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnRunQuake")), Qt::LeftButton);
        QVERIFY2(answers.shown().isEmpty(), qPrintable(answers.shown().value(0).text));

        // Empty when the engine did not finish.
        const auto printed = game.waitForOutput();
        QVERIFY2(printed, "the engine did not finish");
        const QString out = QString::fromLocal8Bit(QByteArray::fromStdString(*printed));
        qInfo().noquote() << "engine output:\n" << out;
        QVERIFY(out.contains(QStringLiteral("execing ~ignite.tmp")));
        QVERIFY(out.contains(QStringLiteral("** QuakeSet Engine Test")));
        QVERIFY(out.contains(QStringLiteral("** Ignite Version 0.93 Beta")));
        QVERIFY(out.contains(QLatin1String(support::EngineGame::MineCfgMarker)));
        QVERIFY(!out.contains(QLatin1String(support::EngineGame::DecoyMarker)));
        // ' +' accepts one or more spaces between the label and the value.
        QVERIFY(out.contains(QRegularExpression(QStringLiteral("\nhost: +My Host\n"))));
        QVERIFY(out.contains(QRegularExpression(QStringLiteral("\nmap: +e1m1\n"))));
        // The line after the heading must end in MyMod, with or without a trailing slash.
        QVERIFY(out.contains(QRegularExpression(QStringLiteral("Current search path:\n[^\n]*MyMod/?\n"))));
        w->close();
    }
};

QTEST_MAIN(tst_EngineLaunch)
#include "tst_EngineLaunch.moc"
