/*
 * Tests the about box: its credit text is rebuilt the same on every load, with CR between its
 * lines; the notice label alternates between two texts on clicks; a click on the credit or on bare
 * background closes the box; and the main window's About button opens it modally. Each test builds
 * its own fAbout on the stack, and the last one starts a main window on an empty temporary
 * directory.
 */
#include "gui/about/fAbout.h"
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/support/GuiTest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

class tst_fAbout : public QObject {
    Q_OBJECT

private slots:
    void creditTextIsRebuiltTheSameOnEveryLoad() {
        QString first;
        for (int i = 0; i < 2; ++i) {
            fAbout about;
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            if (i == 0) first = about.creditText();
            QCOMPARE(about.creditText(), first);
            // The label shows the same text with each CR turned into LF.
            QCOMPARE(about.lblCredit->text(), QString(first).replace(QLatin1Char('\r'), QLatin1Char('\n')));
            if (i == 1) guitest::saveScreenshot(&about, QStringLiteral("fAbout"));
        }
        const QStringList lines = first.split(QLatin1Char('\r'));
        QCOMPARE(lines.first(), QStringLiteral("Version 0.93 Beta"));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" 1997")));
        QVERIFY(lines.contains(QStringLiteral("Thanks to the Beta Testers:")));
        QVERIFY(lines.contains(QStringLiteral("Get the Latest Ignite News and Info at:")));
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("Additional Support by ")); }));
        // An empty line between the groups; the text neither starts nor ends with one.
        QVERIFY(lines.count(QString()) >= 3);
        QVERIFY(!lines.last().isEmpty());
        // The text uses only CR between its lines, never LF.
        QVERIFY(!first.contains(QLatin1Char('\n')));
    }

    void noticeAlternatesOnClicks() {
        fAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The starting text must equal what fAbout::TrademarkNotice returns.
        const QString notice = about.lblCopyright->text();
        QCOMPARE(notice, fAbout::TrademarkNotice());
        QVERIFY(notice.contains(QStringLiteral("Quake is a registered trademark")));
        // Each click swaps the text: notice, then "Quake is Beautiful", then the notice again.
        QTest::mouseClick(about.lblCopyright, Qt::LeftButton);
        QCOMPARE(about.lblCopyright->text(), QStringLiteral("Quake is Beautiful"));
        QTest::mouseClick(about.lblCopyright, Qt::LeftButton);
        QCOMPARE(about.lblCopyright->text(), notice);
        QTest::mouseClick(about.lblCopyright, Qt::LeftButton);
        QCOMPARE(about.lblCopyright->text(), QStringLiteral("Quake is Beautiful"));
        QVERIFY(about.isVisible());
        // The picture has no click of its own.
        QTest::mouseClick(about.Image1, Qt::LeftButton);
        QVERIFY(about.isVisible());
    }

    void clickingCloses_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("credit") << QStringLiteral("lblCredit");
        QTest::newRow("background") << QStringLiteral("fAbout");
    }
    void clickingCloses() {
        QFETCH(QString, where);
        fAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The "fAbout" row means the dialog itself, matched through its object name; any other row
        // names a label.
        QWidget* target = where == about.objectName() ? static_cast<QWidget*>(&about) : about.findChild<QLabel*>(where);
        QVERIFY(target);
        // A point of the window that no control covers.
        const QPoint at = target == &about ? QPoint(2, about.height() - 2) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTRY_VERIFY(!about.isVisible());
    }

    // The modal dialog runs its own event loop inside mouseClick, so the checks run from a 20 ms
    // timer while it is open. Clicking the credit closes it and lets mouseClick return.
    void mainWindowOpensItModally() {
        QTemporaryDir dir;
        guitest::MessageAnswers answers;
        fMain* w = ui::StartIgnite({dir.path(), dir.filePath(QStringLiteral("Ignite.ini")),
                                    dir.filePath(QStringLiteral("lock"))});
        QVERIFY(w);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<fMain> owner(w);
        w->show();
        bool modal = false;
        bool busy = true;
        QString title;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* about = qobject_cast<fAbout*>(QApplication::activeModalWidget())) {
                poll.stop();
                // While the dialog is open, the App must report that a modal window is open.
                modal = ui::App::instance().ModalWindowOpen;
                // No override cursor may be set while the dialog is waiting.
                busy = QApplication::overrideCursor() != nullptr;
                title = about->windowTitle();
                QTest::mouseClick(about->lblCredit, Qt::LeftButton);
            }
        });
        poll.start();
        QTest::mouseClick(w->btnAbout, Qt::LeftButton);
        QVERIFY(modal);
        QVERIFY(!busy);
        QCOMPARE(title, QStringLiteral("About"));
        // Once the dialog has closed, the App no longer reports a modal window.
        QVERIFY(!ui::App::instance().ModalWindowOpen);
        w->close();
    }
};

QTEST_MAIN(tst_fAbout)
#include "tst_fAbout.moc"
