/*
 * Tests the colour picker dialog (fQColors) and its use for shirt and pants colours in the main
 * window. ui::PickColor runs the picker modally and blocks until it closes. So before each call, a
 * polling timer is started; it finds the open picker, records its frame geometry and title, and
 * then ends it by clicking a swatch, pressing Cancel or Escape, or closing the window. The layout
 * checks read ui::PlayerColors, which initTestCase fills first. The last test writes an Ignite.ini
 * into a temporary directory, starts the main window, and follows the picked numbers into the
 * QuakeSet table, the labels and TempConfigText.
 */
#include "gui/app/App.h"
#include "gui/app/ApplicationLayer.h"
#include "gui/app/fMain.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/PlayerColors.h"
#include "gui/launch/fQColors.h"
#include "gui/support/GuiTest.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QFontMetrics>
#include <QtTest>
#include <functional>
#include <memory>

class tst_fQColors : public QObject {
    Q_OBJECT

private:
    // Holds the quake/id1 tree and the Ignite.ini that the shirt and pants test starts from.
    // QTemporaryDir deletes it when the test object is destroyed.
    QTemporaryDir m_dir;

    /** Runs `act` on the picker once it is the active modal window; records where it stood. */
    QTimer* whenPickerOpens(std::function<void(fQColors*)> act) {
        // The timer is parented to the test object, so a timer whose picker never opens is still
        // freed. It polls every 10 ms because the picker only appears once PickColor has entered
        // its modal loop, which is after this function has returned.
        auto* poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [this, poll, act] {
            // Until the picker is shown, activeModalWidget is null or is a window of another type,
            // and the tick does nothing.
            auto* picker = qobject_cast<fQColors*>(QApplication::activeModalWidget());
            if (picker == nullptr) return;
            // The timer stops before act runs. The clicks inside act process events, and a later
            // tick must not run act a second time on the same picker.
            poll->stop();
            poll->deleteLater();
            // These are captured while the picker is still open. Once PickColor returns it is
            // gone, and the tests read these fields afterwards.
            m_pickerGeometry = picker->frameGeometry();
            m_pickerTitle = picker->windowTitle();
            act(picker);
        });
        poll->start();
        return poll;
    }
    QRect m_pickerGeometry;
    QString m_pickerTitle;

    // Finds swatch i by its object name and clicks the centre of its label.
    static void clickSwatch(fQColors* picker, int i) {
        QTest::mouseClick(picker->findChild<QLabel*>(QStringLiteral("lblColor_%1").arg(i)), Qt::LeftButton);
    }

private slots:
    // Every swatch and every call to PickColor reads PlayerColors, so it must be filled before any
    // test runs.
    void initTestCase() { ui::FillPlayerColors(); }

    void layoutAndScreenshot() {
        fQColors picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCOMPARE(picker.windowTitle(), QStringLiteral("Color Selection"));
        // Wide enough for the whole title beside the title bar's buttons.
        const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(picker.windowTitle());
        QVERIFY2(picker.width() >= title + 100, qPrintable(QStringLiteral("%1 < %2").arg(picker.width()).arg(title + 100)));
        QCOMPARE(picker.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
        // There are 14 swatches, numbered 0 to 13, each with a number label beside it.
        for (int i = 0; i < 14; ++i) {
            auto* swatch = picker.findChild<ColorSwatch*>(QStringLiteral("lblColor_%1").arg(i));
            auto* number = picker.findChild<QLabel*>(QStringLiteral("lblColorNum_%1").arg(i));
            QVERIFY(swatch && number);
            QCOMPARE(swatch->color(), ui::PlayerColors[static_cast<std::size_t>(i)]);
            QCOMPARE(number->text(), QString::number(i));
            // Two columns of seven, each number just right of its swatch.
            auto* top = picker.findChild<QWidget*>(QStringLiteral("lblColor_%1").arg(i < 7 ? 0 : 7));
            QCOMPARE(swatch->x(), top->x());
            QCOMPARE(swatch->y(), picker.findChild<QWidget*>(QStringLiteral("lblColor_%1").arg(i % 7))->y());
            // The swatch's last pixel column is x + width − 1, so the number label must start past
            // it.
            QVERIFY(number->x() > swatch->x() + swatch->width() - 1);
            // The second column must begin to the right of the first column's number labels.
            if (i >= 7) QVERIFY(swatch->x() > picker.findChild<QWidget*>(QStringLiteral("lblColorNum_0"))->x());
            if (i % 7 > 0) QVERIFY(swatch->y() > picker.findChild<QWidget*>(QStringLiteral("lblColor_%1").arg(i - 1))->y());
        }
        // These two entries are the colours the shirt and pants swatches are expected to show
        // after picks 13 and 4 below.
        QCOMPARE(ui::PlayerColors[13], QColor(0, 0, 255));
        QCOMPARE(ui::PlayerColors[4], QColor(127, 0, 0));
        guitest::saveScreenshot(&picker, QStringLiteral("fQColors"));
    }

    // A value of `how` ≥ 0 is the swatch to click. The negative values choose a way to dismiss the
    // picker. `expected` is the number PickColor should return.
    void pickReturnsTheNumberOrCancelled_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("swatch 13") << 13 << 13;
        QTest::newRow("swatch 0") << 0 << 0;
        QTest::newRow("cancel button") << -1 << int(ui::ColourCancelled);
        QTest::newRow("window closed") << -2 << int(ui::ColourCancelled);
        QTest::newRow("escape") << -3 << int(ui::ColourCancelled);
        QTest::newRow("number label takes no click") << -4 << int(ui::ColourCancelled);
    }
    void pickReturnsTheNumberOrCancelled() {
        QFETCH(int, how);
        QFETCH(int, expected);
        // This must be armed before PickColor, which does not return until the picker closes.
        whenPickerOpens([how](fQColors* picker) {
            if (how >= 0) clickSwatch(picker, how);
            else if (how == -1) QTest::mouseClick(picker->btnCancel, Qt::LeftButton);
            else if (how == -2) picker->close();
            else if (how == -3) QTest::keyClick(picker, Qt::Key_Escape);
            else {
                // A click on a number label must not pick anything. A zero-delay timer then
                // presses Cancel so the modal loop ends. If the label had picked 5, the picker
                // would already be closed and the result would be 5, not ColourCancelled.
                QTest::mouseClick(picker->findChild<QLabel*>(QStringLiteral("lblColorNum_5")), Qt::LeftButton);
                QTimer::singleShot(0, picker, [picker] { QTest::mouseClick(picker->btnCancel, Qt::LeftButton); });
            }
        });
        QCOMPARE(int(ui::PickColor()), expected);
        QCOMPARE(m_pickerTitle, QStringLiteral("Color Selection"));
    }

    // Checks that the picker opens at the pointer and is kept on the screen.
    void placedAtThePointerAndKeptOnScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.center());
        // Where the pointer cannot be moved, the placement cannot be checked, so the test is
        // skipped.
        if (QCursor::pos() != screen.center()) QSKIP("this platform cannot move the pointer");
        whenPickerOpens([](fQColors* picker) { picker->btnCancel->click(); });
        ui::PickColor();
        // The picker's left edge sits at the pointer's x. Its vertical centre is within 1 px of
        // the pointer's y, which allows for rounding of half the height.
        QCOMPARE(m_pickerGeometry.left(), screen.center().x());
        QVERIFY(qAbs(m_pickerGeometry.center().y() - screen.center().y()) <= 1);

        // A pointer 2 px inside the bottom-right corner would push the picker off the screen. It
        // is expected to be shifted so it ends exactly on the screen's right and bottom edges.
        QCursor::setPos(screen.right() - 2, screen.bottom() - 2);
        whenPickerOpens([](fQColors* picker) { picker->btnCancel->click(); });
        ui::PickColor();
        QVERIFY(screen.contains(m_pickerGeometry));
        QCOMPARE(m_pickerGeometry.right(), screen.right());
        QCOMPARE(m_pickerGeometry.bottom(), screen.bottom());
    }

    void shirtAndPantsFromTheMultiplayerPanel() {
        QVERIFY(m_dir.isValid());
        // QuakeDir must point at an existing quake directory with an id1 folder inside it.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("quake/id1"))));
        QFile ini(m_dir.filePath(QStringLiteral("Ignite.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The ini uses CRLF line ends and has one QuakeSet, A, with shirt colour 2 and pants
        // colour 3.
        ini.write(QByteArray("[Main]\r\nQuakeSets=A\r\n\r\n[QuakeSet A]\r\nQuakeDir=") +
                  m_dir.filePath(QStringLiteral("quake")).toUtf8() + "\r\nShirtColor=2\r\nPantsColor=3\r\n");
        ini.close();
        // Collects any message boxes shown; the final check requires that none appeared.
        guitest::MessageAnswers answers;
        std::unique_ptr<fMain> w(
            ui::StartIgnite({m_dir.path(), ini.fileName(), m_dir.filePath(QStringLiteral("lock"))}));
        QVERIFY(w);
        // The unique_ptr deletes the window. With delete-on-close left on, closing the window
        // would delete it a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        // Switches the main window to the panel that holds the shirt and pants swatches.
        w->muFrame_Click(6);
        auto* shirt = w->findChild<ColorSwatch*>(QStringLiteral("lblShirtColor"));
        auto* pants = w->findChild<ColorSwatch*>(QStringLiteral("lblPantsColor"));
        auto* shirtNum = w->findChild<QLabel*>(QStringLiteral("lblShirtColorNum"));
        auto* pantsNum = w->findChild<QLabel*>(QStringLiteral("lblPantsColorNum"));
        QCOMPARE(shirt->color(), ui::PlayerColors[2]);
        QCOMPARE(pantsNum->text(), QStringLiteral("3"));

        // Unchecked, the swatches take no click: no picker opens.
        QVERIFY(!shirt->isEnabled());
        bool opened = false;
        // The returned timer is kept because no picker is expected here. It would otherwise keep
        // polling into the steps below, so it is deleted by hand.
        QTimer* guard = whenPickerOpens([&](fQColors* picker) {
            opened = true;
            picker->btnCancel->click();
        });
        QTest::mouseClick(shirt, Qt::LeftButton);
        // Waits 50 ms, about five poll intervals, which gives a picker time to show up if the
        // click had opened one.
        QTest::qWait(50);
        QVERIFY(!opened);
        delete guard;
        QVERIFY(w->TempConfigText.isEmpty());

        // Clicking at (8, 8) hits the box itself rather than the text part of the check box.
        QTest::mouseClick(w->findChild<QCheckBox*>(QStringLiteral("chkPickColors")), Qt::LeftButton, {},
                          QPoint(8, 8));
        QVERIFY(shirt->isEnabled());
        // Ticking the box writes a colour command built from the ini's values, 2 and 3.
        QCOMPARE(w->TempConfigText, QStringLiteral("color 2 3\r\n"));

        bool modalFlagWhileOpen = false;
        whenPickerOpens([&](fQColors* picker) {
            // Read while the picker is open, to show that the main window marks the picker as
            // modal for as long as it runs.
            modalFlagWhileOpen = ui::App::instance().ModalWindowOpen;
            clickSwatch(picker, 13);
        });
        // The click on the swatch blocks in PickColor until the queued callback picks swatch 13.
        QTest::mouseClick(shirt, Qt::LeftButton);
        QVERIFY(modalFlagWhileOpen);
        QVERIFY(!ui::App::instance().ModalWindowOpen);
        whenPickerOpens([](fQColors* picker) { clickSwatch(picker, 4); });
        QTest::mouseClick(pants, Qt::LeftButton);
        // The table stores colour numbers as strings.
        QCOMPARE(w->QuakeSetTable[0].ShirtColor, std::string("13"));
        QCOMPARE(w->QuakeSetTable[0].PantsColor, std::string("4"));
        QCOMPARE(shirtNum->text(), QStringLiteral("13"));
        // These match PlayerColors[13] and [4] as checked in layoutAndScreenshot.
        QCOMPARE(shirt->color(), QColor(0, 0, 255));
        QCOMPARE(pants->color(), QColor(127, 0, 0));
        QCOMPARE(w->TempConfigText, QStringLiteral("color 13 4\r\n"));

        // Cancel changes nothing.
        whenPickerOpens([](fQColors* picker) { picker->btnCancel->click(); });
        QTest::mouseClick(pants, Qt::LeftButton);
        QCOMPARE(w->QuakeSetTable[0].PantsColor, std::string("4"));
        QCOMPARE(pantsNum->text(), QStringLiteral("4"));
        QCOMPARE(pants->color(), QColor(127, 0, 0));
        QCOMPARE(w->TempConfigText, QStringLiteral("color 13 4\r\n"));
        guitest::saveScreenshot(w.get(), QStringLiteral("fQColors_multiplayer"));
        QVERIFY(answers.shown().isEmpty());
    }
};

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(tst_fQColors)
#include "tst_fQColors.moc"
