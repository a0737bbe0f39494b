/*
 * Qt Test cases for the head-styled message box that HeadMsg opens. They cover the pictures and
 * result for each style, the box's size, centring, modality and animation, hover lighting, copying
 * the text, its effect on the helping head window, error reports and the test answerer. HeadMsg
 * blocks in a modal loop until a button is pressed. So each test first arms whenBoxOpens, whose
 * polling timer finds the open fHeadMsg, and then calls HeadMsg. The action stores what it sees in
 * captured locals and presses a button, and the test checks those locals after HeadMsg returns.
 * Each button is a pair of labels: an Off picture shown at rest and an On picture that replaces it
 * under the mouse.
 */
#include "core/head/HintScript.h"
#include "gui/app/App.h"
#include "gui/app/ReportError.h"
#include "gui/head/HeadMsg.h"
#include "gui/head/HeadSays.h"
#include "gui/head/HeadWindow.h"
#include "gui/head/fHead.h"
#include "gui/head/fHeadMsg.h"
#include "gui/support/GuiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// The eight button labels in the order visiblePictures reports them, with the On picture before
// the Off picture for each button.
const QStringList PictureNames = {QStringLiteral("YesOn"), QStringLiteral("YesOff"), QStringLiteral("NoOn"),
                                  QStringLiteral("NoOff"), QStringLiteral("OkOn"),   QStringLiteral("OkOff"),
                                  QStringLiteral("CancelOn"), QStringLiteral("CancelOff")};

// Looks the label up by object name and gives null when the box has none, which visiblePictures
// skips.
QLabel* picture(QWidget* box, const QString& name) { return box->findChild<QLabel*>(name); }

/** The pictures shown now, each with its x: "YesOff@8 NoOn@112". */
QString visiblePictures(QWidget* box) {
    QStringList shown;
    for (const QString& name : PictureNames) {
        QLabel* p = picture(box, name);
        // Each entry has the form "OkOff@112", where the x is the label's position within its
        // parent.
        if (p != nullptr && p->isVisible()) shown << QStringLiteral("%1@%2").arg(name).arg(p->x());
    }
    return shown.join(QLatin1Char(' '));
}

// The target's geometry is in its parent's coordinates, so the point is right only when the target
// is a direct child of the box.
void hover(QWidget* box, QWidget* target) {
    QTest::mouseMove(box->windowHandle(), target->geometry().center());
}

void hoverAt(QWidget* box, QPoint at) { QTest::mouseMove(box->windowHandle(), at); }

/** Hovers the Off picture of `button` ("Yes") and clicks the On picture that lights up under the mouse. */
void press(QWidget* box, const QString& button) {
    QLabel* off = picture(box, button + QStringLiteral("Off"));
    // Qt drops a move to where the pointer already is: come from the corner.
    hoverAt(box, QPoint(2, 2));
    hover(box, off);
    // Clicks at the Off label's centre, which is the point the lit On picture now covers.
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, off->geometry().center());
}

/**
 * Runs `act` on the real message box as soon as it is open. `act` must close the box with
 * a button; it records what it sees for the test to check once HeadMsg has returned.
 */
void whenBoxOpens(std::function<void(fHeadMsg*)> act) {
    // The timer has no parent. It deletes itself once it has found the box, and it checks every 10
    // ms until then.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* box = qobject_cast<fHeadMsg*>(QApplication::activeModalWidget());
        // Keeps polling until the active modal widget is a visible, exposed fHeadMsg.
        if (box == nullptr || !box->isVisible() || !QTest::qWaitForWindowExposed(box)) return;
        // Stops before running act. Act's mouse and key calls process events, and a further tick
        // could otherwise start act a second time.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

} // namespace

class tst_fHeadMsg : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ui::App::instance().reset();
        ui::HeadWindow::Unload();
        QCoreApplication::processEvents();
    }

    // Yes returns 2, No 3, Ok 1 and Cancel 0. Three buttons sit at x 8, 112 and 216 (104 apart),
    // two at 72 and 152, and a single Ok at 112, the place of the middle button of three. Styles
    // 0, -3, 4 and 5 all get only Ok.
    void resultsForEveryStyle_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("result");
        const QString yesNoCancel = QStringLiteral("YesOff@8 NoOff@112 CancelOff@216");
        const QString yesNo = QStringLiteral("YesOff@72 NoOff@152");
        const QString okCancel = QStringLiteral("OkOff@72 CancelOff@152");
        const QString ok = QStringLiteral("OkOff@112");
        QTest::newRow("1 yes") << 1 << "Yes" << yesNoCancel << 2;
        QTest::newRow("1 no") << 1 << "No" << yesNoCancel << 3;
        QTest::newRow("1 cancel") << 1 << "Cancel" << yesNoCancel << 0;
        QTest::newRow("2 yes") << 2 << "Yes" << yesNo << 2;
        QTest::newRow("2 no") << 2 << "No" << yesNo << 3;
        QTest::newRow("3 ok") << 3 << "Ok" << okCancel << 1;
        QTest::newRow("3 cancel") << 3 << "Cancel" << okCancel << 0;
        QTest::newRow("4 ok") << 4 << "Ok" << ok << 1;
        QTest::newRow("5 ok") << 5 << "Ok" << ok << 1;
        QTest::newRow("0 ok") << 0 << "Ok" << ok << 1;
        QTest::newRow("-3 ok") << -3 << "Ok" << ok << 1;
    }

    // Hovers the button before pressing it, so the test can record that its On picture lit and its
    // Off picture hid.
    void resultsForEveryStyle() {
        QFETCH(int, style);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(int, result);
        QString atStart, lit;
        whenBoxOpens([&](fHeadMsg* box) {
            atStart = visiblePictures(box);
            // Takes the same detour through the corner as press, so the hover below is a real
            // move.
            hoverAt(box, QPoint(2, 2));
            hover(box, picture(box, button + QStringLiteral("Off")));
            lit = visiblePictures(box);
            press(box, button);
        });
        // HeadMsg returns only after the action has pressed a button. The third argument is the
        // head script for the box's animation.
        QCOMPARE(ui::HeadMsg(QStringLiteral("Which one?"), style, QStringLiteral("01 a")), std::int16_t(result));
        QCOMPARE(atStart, shown);
        QVERIFY2(lit.contains(button + QStringLiteral("On@")), qPrintable(lit));
        QVERIFY(!lit.contains(button + QStringLiteral("Off@")));
        // The box's shared values still hold the result after HeadMsg has returned.
        QCOMPARE(ui::headMsgValues().MsgResult, std::int16_t(result));
    }

    // Checks a style 4 box: 301×146, frameless, application modal, centred on the primary screen
    // and animating every 90 ms.
    void boxGeometryAndAnimation() {
        QSize size;
        QPoint pos;
        Qt::WindowFlags flags;
        Qt::WindowModality modality = Qt::NonModal;
        QString letters;
        QString drawn;
        int interval = 0;
        bool timerRuns = false;
        QString tooltip;
        whenBoxOpens([&](fHeadMsg* box) {
            size = box->size();
            pos = box->pos();
            flags = box->windowFlags();
            modality = box->windowModality();
            letters = QString::fromStdString(ui::headMsgValues().MsgLetters);
            interval = box->Timer->interval();
            timerRuns = box->Timer->isActive();
            tooltip = box->findChild<QLabel*>(QStringLiteral("Text"))->toolTip();
            // Stops the box's timer so the ten ticks below are counted by hand.
            box->Timer->stop();
            for (int i = 0; i < 10; ++i) {
                box->Timer_Timer();
                drawn += QChar('a' + box->shownPicture());
            }
            guitest::saveScreenshot(box, QStringLiteral("fHeadMsg_style4"));
            press(box, QStringLiteral("Ok"));
        });
        // Ten ticks give "afahihafgf". After a first 'a', the letters carry on from the second one
        // (f a h i h a f) and then wrap back to g f.
        ui::HeadMsg(QStringLiteral("Something went sideways."), 4, QStringLiteral("08 gfahihaf"));
        QCOMPARE(size, QSize(301, 146));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centring uses integer division. A 1920×1080 screen gives ((1920-301)/2, (1080-146)/2) =
        // (809, 467).
        QCOMPARE(pos, QPoint((screen.width() - 301) / 2, (screen.height() - 146) / 2));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(letters, QStringLiteral("gfahihaf"));
        QCOMPARE(drawn, QStringLiteral("afahihafgf"));
        QCOMPARE(interval, 90);
        QVERIFY(timerRuns);
        QCOMPARE(tooltip, QStringLiteral("Click to Copy to Clipboard"));
    }

    // Lighting one button puts out any other. Moving about on the lit picture keeps it lit, and
    // moving onto the text or the background puts every button out.
    void hoverLightsOneButtonAtATime() {
        QStringList states;
        whenBoxOpens([&](fHeadMsg* box) {
            hover(box, box->YesOff);
            states << visiblePictures(box);
            hover(box, box->NoOff);
            states << visiblePictures(box);
            hoverAt(box, box->NoOn->geometry().center() + QPoint(5, 2)); // moving about on the lit button
            states << visiblePictures(box);
            hover(box, box->Text);
            states << visiblePictures(box);
            hover(box, box->CancelOff);
            // Ticks once so the head is drawn before the hover screenshot.
            box->Timer_Timer();
            guitest::saveScreenshot(box, QStringLiteral("fHeadMsg_style1_hover"));
            hoverAt(box, QPoint(50, 100)); // the background below the head
            states << visiblePictures(box);
            press(box, QStringLiteral("Cancel"));
        });
        QCOMPARE(ui::HeadMsg(QStringLiteral("Shall we?"), 1, QStringLiteral("01 a")), ui::HeadResult::Cancel);
        QCOMPARE(states, (QStringList{
                             QStringLiteral("YesOn@8 NoOff@112 CancelOff@216"),
                             QStringLiteral("YesOff@8 NoOn@112 CancelOff@216"),
                             QStringLiteral("YesOff@8 NoOn@112 CancelOff@216"),
                             QStringLiteral("YesOff@8 NoOff@112 CancelOff@216"),
                             QStringLiteral("YesOff@8 NoOff@112 CancelOff@216"),
                         }));
    }

    // Clicking the text copies it, with carriage returns turned into newlines, and leaves the box
    // open. Escape does not close the box either, so only a button ends it.
    void textClickCopiesAndKeepsTheBoxOpen() {
        // Seeds the clipboard, so the check shows that the click really changed it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QString shownText, copied;
        bool openAfterClick = false, openAfterEscape = false;
        whenBoxOpens([&](fHeadMsg* box) {
            auto* text = box->findChild<QLabel*>(QStringLiteral("Text"));
            shownText = text->text();
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, text->geometry().center());
            copied = QGuiApplication::clipboard()->text();
            openAfterClick = box->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
            openAfterEscape = box->isVisible();
            press(box, QStringLiteral("No"));
        });
        QCOMPARE(ui::HeadMsg(QStringLiteral("First line\rSecond line"), 2, QStringLiteral("01 a")), ui::HeadResult::No);
        QCOMPARE(shownText, QStringLiteral("First line\nSecond line"));
        QCOMPARE(copied, QStringLiteral("First line\nSecond line"));
        QVERIFY(openAfterClick);
        QVERIFY(openAfterEscape);
    }

    // With the head setting on, an open box replaces the head's label with a note and hides its
    // picture. After the box closes, the label shows the general hint, not the one said before,
    // and motion is 2.
    void headWindowHintWhileOpen() {
        ui::App::instance().settings.HelpingHead = true;
        ui::HeadWindow::Show();
        fHead* head = ui::HeadWindow::window();
        head->Timer->stop();
        ui::HeadSays(QStringLiteral("01 a2Before the box"));
        head->Timer_Timer();
        QString labelWhileOpen;
        int pictureWhileOpen = 0;
        whenBoxOpens([&](fHeadMsg* box) {
            labelWhileOpen = head->lblHead->text();
            head->Timer_Timer();
            pictureWhileOpen = head->shownPicture();
            press(box, QStringLiteral("Ok"));
        });
        ui::HeadMsg(QStringLiteral("Hello"), 4, QStringLiteral("01 a"));
        QCOMPARE(labelWhileOpen, QStringLiteral("Helping Head is in the Message Box right now.  He'll be back soon."));
        QCOMPARE(pictureWhileOpen, core::head::NoPicture);
        QCOMPARE(head->lblHead->text(),
                 QStringLiteral("Move your mouse over an area, and I, Helping Head, will give you helpful hints."));
        QCOMPARE(ui::headScript().HeadMotion, 2);
    }

    // With the setting off, the hidden head window that HeadSays created keeps its label and
    // letters both during and after the box.
    void helpingHeadOffLeavesTheHeadAlone() {
        ui::App::instance().settings.HelpingHead = false;
        ui::HeadSays(QStringLiteral("01 b0Left as it was"));
        fHead* head = ui::HeadWindow::window();
        QString labelWhileOpen;
        whenBoxOpens([&](fHeadMsg* box) {
            labelWhileOpen = head->lblHead->text();
            press(box, QStringLiteral("Yes"));
        });
        QCOMPARE(ui::HeadMsg(QStringLiteral("Sure?"), 2, QStringLiteral("08 gfahihaf")), ui::HeadResult::Yes);
        QCOMPARE(labelWhileOpen, QStringLiteral("Left as it was"));
        QCOMPARE(head->lblHead->text(), QStringLiteral("Left as it was"));
        QCOMPARE(ui::headScript().HeadLetters, std::string("b"));
    }

    // ReportError shows its report in a box with only Ok. The text passed in uses carriage
    // returns, as tst_fMain's overflowingQuakeSetIsReportedAndKept shows, and the label shows them
    // as newlines.
    void errorReportInTheBox() {
        QString text, buttons;
        whenBoxOpens([&](fHeadMsg* box) {
            text = box->Text->text();
            buttons = visiblePictures(box);
            box->Timer_Timer();
            guitest::saveScreenshot(box, QStringLiteral("fHeadMsg_error"));
            press(box, QStringLiteral("Ok"));
        });
        ui::ReportError(53, QStringLiteral("File not found: /home/player/quake/id1/pak0.pak"),
                        QStringLiteral("<Trying to run Quake>"));
        QVERIFY2(text.startsWith(QStringLiteral("Ignite Error:\nVersion 0.93 Beta\nNumber 53\nFile not found: ")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\n<Trying to run Quake>\nReport to <")));
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QCOMPARE(buttons, QStringLiteral("OkOff@112"));
    }

    // Saves a screenshot of each style from 1 to 3. Style 3 has no No button, so Cancel is pressed
    // there.
    void screenshotsOfEachStyle() {
        const struct {
            int style;
            const char* text;
            const char* script;
        } boxes[] = {
            {1, "Do you want to save the changes to autoexec.cfg before you go?", "01 a"},
            {2, "Are you sure you want to delete the QuakeSet 'Deathmatch'?", "08 gfahihaf"},
            {3, "This will nuke the patch directory and everything in it.", "08 gfahihaf"},
        };
        for (const auto& b : boxes) {
            // Capturing b by reference is fine because HeadMsg returns before the loop moves on.
            whenBoxOpens([&](fHeadMsg* box) {
                box->Timer_Timer();
                box->Timer_Timer();
                guitest::saveScreenshot(box, QStringLiteral("fHeadMsg_style%1").arg(b.style));
                press(box, b.style == 3 ? QStringLiteral("Cancel") : QStringLiteral("No"));
            });
            const std::int16_t answer = ui::HeadMsg(QString::fromLatin1(b.text), b.style, QString::fromLatin1(b.script));
            QCOMPARE(answer, b.style == 3 ? ui::HeadResult::Cancel : ui::HeadResult::No);
        }
    }

    // MessageAnswers(3) answers with No, whose result is 3, without opening any box. A 1 ms probe
    // timer confirms that no modal widget appears while the message is still recorded.
    void testAnswererAnswersWithoutABox() {
        guitest::MessageAnswers answers(3);
        bool boxOpened = false;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != nullptr) boxOpened = true;
        });
        probe.start(1);
        QCOMPARE(ui::HeadMsg(QStringLiteral("Answer me"), 2, QStringLiteral("01 a")), ui::HeadResult::No);
        QVERIFY(!boxOpened);
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().at(0).text, QStringLiteral("Answer me"));
    }
};

QTEST_MAIN(tst_fHeadMsg)
#include "tst_fHeadMsg.moc"
