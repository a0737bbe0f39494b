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
#include <QComboBox>
#include <QFile>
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

QString q(const std::string& s) { return QString::fromStdString(s); }

// Runs `step` on the list popup once it is open.
void whenPopupOpens(std::function<void(fMenu*)> step) {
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

QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

} // namespace

class tst_GameData : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<support::GameTree> m_game;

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
        w.cboQuakeLoc->setEditText(path);
        w.ApplyQuakeLocation();
    }
    QStringList patches(fMain& w) {
        QStringList out;
        for (int i = 0; i < w.lstPatches->count(); ++i) out << w.lstPatches->item(i)->text();
        return out;
    }

private slots:
    void init() {
        m_game = std::make_unique<support::GameTree>();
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
        QCOMPARE(w->muNMA[0]->text(), QStringLiteral("Quake Maps (2 Maps)..."));
        QCOMPARE(w->muNMA[1]->text(), QStringLiteral("id1 Maps Directory (1 Maps)..."));
        QCOMPARE(w->muNMA[2]->text(), QStringLiteral("ctf (1 Maps)..."));
        QVERIFY(w->muNMA[2]->isVisible());
        QVERIFY(!w->muNoMaps->isVisible());

        // "[None - id1 only]" hides the patch's maps.
        w->lstPatches->setCurrentRow(0);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string());
        QCOMPARE(w->CurrentPatch, QStringLiteral("ID1"));
        QVERIFY(!w->muNMA[2]->isVisible());
        w->lstPatches->setCurrentRow(2);
        QCOMPARE(w->QuakeSetTable[0].SelectedPatch, std::string("Deathmatch"));
        QVERIFY(!w->muNMA[2]->isVisible());
        QVERIFY(answers.shown().isEmpty());
        w->show();
        guitest::saveScreenshot(w.get(), QStringLiteral("fMain_catalogued"));
    }

    void locationHistoryRules() {
        guitest::MessageAnswers answers;
        auto w = start("[Main]\r\nQuakeLocations=/a/1*/a/2*/a/3*/a/4*/a/5\r\n"
                       "[QuakeSet Default]\r\nQuakeDir=/a\r\nQuakeApp=1\r\n");
        QCOMPARE(items(w->cboQuakeLoc), (QStringList{"/a/1", "/a/2", "/a/3", "/a/4", "/a/5"}));
        applyLocation(*w, QStringLiteral("/a/6"));
        QCOMPARE(items(w->cboQuakeLoc), (QStringList{"/a/6", "/a/1", "/a/2", "/a/3", "/a/4"}));
        applyLocation(*w, QStringLiteral("/A/3"));
        QCOMPARE(w->cboQuakeLoc->count(), 5);
        QCOMPARE(w->cboQuakeLoc->itemText(3), QStringLiteral("/a/3"));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/A"));

        applyLocation(*w, QStringLiteral("quake.exe"));
        QCOMPARE(w->cboQuakeLoc->currentText(), QStringLiteral("/"));
        QCOMPARE(w->cboQuakeLoc->itemText(0), QStringLiteral("/"));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, std::string());
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string());
        QCOMPARE(patches(*w), QStringList{"[None - id1 only]"});
        QVERIFY(w->muNoMaps->isVisible());
        applyLocation(*w, QStringLiteral("/games//quake"));
        QCOMPARE(w->cboQuakeLoc->currentText(), QStringLiteral("/"));
    }

    void enterAndLeavingTheBoxApply() {
        guitest::MessageAnswers answers;
        auto w = start();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->cboQuakeLoc->setFocus();
        w->cboQuakeLoc->lineEdit()->selectAll();
        QTest::keyClicks(w->cboQuakeLoc->lineEdit(), q(m_game->file("quakespasm")));
        QCOMPARE(w->QuakeSetTable[0].QuakeApp, std::string("quake"));
        QTest::keyClick(w->cboQuakeLoc->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(w->QuakeSetTable[0].QuakeApp, std::string("quakespasm"));
        QVERIFY(w->btnQuakeBrowse->hasFocus());
        QVERIFY(!w->cboQuakeLoc->currentText().contains(QLatin1Char('\r')));

        w->cboQuakeLoc->setFocus();
        w->cboQuakeLoc->setEditText(QStringLiteral("/usr/games/quake"));
        w->txtMap->setFocus();
        QTRY_COMPARE(w->QuakeSetTable[0].QuakeDir, std::string("/usr/games"));
    }

    void browseAppliesTheChosenExecutable() {
        guitest::MessageAnswers answers;
        auto w = start();
        ui::FileDialogRequest seen;
        ui::SetFileDialogAnswerer([&](const ui::FileDialogRequest& r) {
            seen = r;
            return q(m_game->file("quakespasm"));
        });
        w->btnQuakeBrowse->click();
        QCOMPARE(seen.title, QStringLiteral("Select Your Quake Executable"));
        QVERIFY(seen.filter.startsWith(QStringLiteral("Quake (quake.exe")));
        QVERIFY(seen.filter.contains(QStringLiteral("quakespasm")));
        QCOMPARE(w->QuakeSetTable[0].QuakeDir, m_game->path());
        QCOMPARE(w->lstPatches->count(), 3);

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
        w->show();

        whenPopupOpens([](fMenu* popup) {
            QCOMPARE(popup->windowTitle(), QStringLiteral("Quake Maps (2 Maps)"));
            QCOMPARE(popup->lstMaps->count(), 2);
            QCOMPARE(popup->lstMaps->item(1)->text(), QStringLiteral("e1m2: Castle of the Damned"));
            guitest::saveScreenshot(popup, QStringLiteral("fMenu"));
            popup->lstMaps->setCurrentRow(1);
            QTest::keyClick(popup->lstMaps, Qt::Key_Return);
        });
        w->muNMA[0]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m2"));
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string("e1m2"));
        QVERIFY(!ui::App::instance().ModalWindowOpen);

        whenPopupOpens([](fMenu* popup) { popup->btnCancel->click(); });
        w->muNMA[1]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("e1m2"));

        whenPopupOpens([](fMenu* popup) {
            const QRect first = popup->lstMaps->visualItemRect(popup->lstMaps->item(0));
            QTest::mouseClick(popup->lstMaps->viewport(), Qt::LeftButton, {}, first.center());
        });
        w->muNMA[1]->trigger();
        QCOMPARE(w->txtMap->text(), QStringLiteral("start"));

        w->muStopDemos->trigger();
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string("*nodemos"));
        w->muDemosOkay->trigger();
        QCOMPARE(w->txtMap->text(), QString());
        QCOMPARE(w->QuakeSetTable[0].SelectedMap, std::string());
    }

    void noMapsFoundTellsAboutTheLocation() {
        guitest::MessageAnswers answers;
        auto w = start();
        applyLocation(*w, QStringLiteral("/nowhere/at/all/quake"));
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
        m_game->add("newmod/pak0.pak", "PACK");
        m_game->add("newmod/~ignite.tmp", "x");
        QFile::remove(m_dir.filePath(QStringLiteral("Ignite.ini")));
        w->btnSuperRefresh->click();
        QCOMPARE(patches(*w), (QStringList{"[None - id1 only]", "ctf", "Deathmatch", "newmod"}));
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("Ignite.ini"))));
        QVERIFY(!QFile::exists(q(m_game->file("newmod/~ignite.tmp"))));
        QVERIFY(!w->SuspendUpdates);
    }
};

QTEST_MAIN(tst_GameData)
#include "tst_GameData.moc"
