/*
 * Qt Test cases for the helping head window: its pictures, where it is placed, how HeadSays hints
 * set its label and animation, the gaze that follows the cursor, the clear mark, hover hints and
 * unloading. Each test starts from reset App settings, no head window and an empty shared
 * headScript. Most tests take a shown window with its timer stopped, so each call to Timer_Timer
 * moves the animation exactly one step. A hint such as "13 amlicdegahbfk0Spinning round" is
 * expected to give 13 letters, motion 0 and the text "Spinning round". The tests check the label,
 * the shared headScript and shownPicture, and save screenshots through guitest.
 */
#include "core/head/HeadAnimation.h"
#include "gui/app/App.h"
#include "gui/app/Twips.h"
#include "gui/head/HeadPictures.h"
#include "gui/head/HeadSays.h"
#include "gui/head/HeadWindow.h"
#include "gui/head/fHead.h"
#include "gui/support/GuiTest.h"

#include <QAction>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Takes the text from the same core::head::ParseHint parse the head uses, so label checks do not
// hard-code the text of the fixed hints.
QString hintText(std::string_view hint) {
    return QString::fromStdString(core::head::ParseHint(hint).text);
}

// Picture index of a letter: 'a' gives 0 and 'm' gives 12. These are the 13 pictures that
// picturesAreDistinctAndSized counts.
int letter(char c) { return c - 'a'; }

} // namespace

class tst_fHead : public QObject {
    Q_OBJECT

private:
    // Returns null when the window is never exposed, so every caller must QVERIFY the result
    // before using it.
    static fHead* shownHead(QPoint at) {
        ui::HeadWindow::Show();
        fHead* head = ui::HeadWindow::window();
        head->move(at);
        head->Timer->stop(); // the tests tick by hand
        if (!QTest::qWaitForWindowExposed(head)) return nullptr;
        return head;
    }

    // The global point at the middle of the head picture. The picture is drawn at (122, 8), as
    // loadPlacesTheWindowAndLabels checks, and it is 90×77, so half is (45, 38) with 77/2 rounded
    // down.
    static QPoint headCentre(fHead* head) { return head->mapToGlobal(QPoint(122 + 45, 8 + 38)); }

    // Says `hint` with the cursor at `cursor` and ticks twice: the second tick shows the gaze.
    static void lookAt(fHead* head, QPoint cursor, const QString& hint) {
        // Moves the real cursor and then processes pending events before the hint is said, so the
        // ticks that follow read the new position.
        QCursor::setPos(cursor);
        QCoreApplication::processEvents();
        ui::HeadSays(hint);
        head->Timer_Timer();
        head->Timer_Timer();
    }

private slots:
    // Clears headScript as well as the window. Without this, one test's letters would carry into
    // the next, because a new window picks up the last hint's letters.
    void init() {
        ui::App::instance().reset();
        ui::HeadWindow::Unload();
        QCoreApplication::processEvents();
        ui::headScript() = {};
    }

    void cleanup() {
        ui::HeadWindow::Unload();
        QCoreApplication::processEvents();
    }

    // Checks that all 13 head pictures are 90×77 and differ from each other, and that each button
    // has different on and off pictures of 75×30. It then draws everything onto one sheet and
    // saves it as a screenshot.
    void picturesAreDistinctAndSized() {
        // Width 1254 fits 13 columns of 96 pixels (a 90 pixel picture plus a 6 pixel gap) and a 6
        // pixel margin. Height 176 fits a 94 pixel picture-and-caption row and two 36 pixel button
        // rows, between margins of 6 and 4.
        QImage sheet(13 * 96 + 6, 6 + 94 + 2 * 36 + 4, QImage::Format_ARGB32);
        sheet.fill(QColor(0xd6, 0xea, 0xff));
        QPainter p(&sheet);
        QList<QImage> seen;
        for (int i = 0; i < 13; ++i) {
            const QPixmap& picture = ui::HeadPicture(i);
            QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(90, 77));
            const QImage image = picture.toImage();
            // Compares each picture with every earlier one. The failure message names the letter
            // of the duplicate.
            for (const QImage& other : seen) QVERIFY2(image != other, qPrintable(QString(QChar('a' + i))));
            seen.append(image);
            p.drawPixmap(6 + i * 96, 6, picture);
            p.drawText(QRect(6 + i * 96, 84, 90, 12), Qt::AlignCenter, QString(QChar('a' + i)));
        }
        int x = 6;
        using core::head::Button;
        // Buttons sit 82 pixels apart (75 wide plus 7). Off pictures go in the row at y 100 and on
        // pictures in the row at y 136.
        for (Button b : {Button::Yes, Button::No, Button::Ok, Button::Cancel}) {
            const QPixmap& off = ui::ButtonPicture(b, false);
            const QPixmap& on = ui::ButtonPicture(b, true);
            QCOMPARE(off.deviceIndependentSize().toSize(), QSize(75, 30));
            QCOMPARE(on.deviceIndependentSize().toSize(), QSize(75, 30));
            QVERIFY(off.toImage() != on.toImage());
            p.drawPixmap(x, 100, off);
            p.drawPixmap(x, 136, on);
            x += 82;
        }
        // Out-of-range indices fall back to the picture looking ahead.
        QCOMPARE(ui::HeadPicture(99).toImage(), ui::HeadPicture(0).toImage());
        // Ends painting before the sheet is turned into the label's pixmap.
        p.end();
        QLabel view;
        view.setPixmap(QPixmap::fromImage(sheet));
        view.resize(sheet.size());
        guitest::saveScreenshot(&view, QStringLiteral("fHead_pictures"));
    }

    // The expected position implies 15 twips per pixel: 1500/15 = 100 and 750/15 = 50.
    void loadPlacesTheWindowAndLabels() {
        auto& settings = ui::App::instance().settings;
        settings.HeadLeft = 1500;
        settings.HeadTop = 750;
        ui::HeadWindow::Show();
        fHead* head = ui::HeadWindow::window();
        QVERIFY(head);
        QVERIFY(QTest::qWaitForWindowExposed(head));
        QCOMPARE(head->windowTitle(), QStringLiteral("Helping Head"));
        QCOMPARE(head->pos(), QPoint(100, 50));
        QCOMPARE(ui::HeadWindow::PositionTwips(), QPoint(1500, 750));
        QVERIFY(ui::HeadWindow::IsVisible());
        QVERIFY(head->windowFlags().testFlag(Qt::Tool));

        auto* disclaimer = head->findChild<QLabel*>(QStringLiteral("lblDisclaimer"));
        QVERIFY(disclaimer);
        QCOMPARE(disclaimer->text(), QStringLiteral("Version 0.93 Beta\nHelping Head Under Construction"));
        auto* label = head->findChild<QLabel*>(QStringLiteral("lblHead"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("I am the Helping Head!"));
        // Unlike shownHead, this window keeps its real 80 ms timer, so the picture check below has
        // to wait with QTRY.
        QCOMPARE(head->Timer->interval(), 80);
        QVERIFY(head->Timer->isActive());

        // The real timer draws the head at its float position.
        QTRY_COMPARE(head->shownPicture(), 0);
        QCOMPARE(head->shownAt(), QPoint(122, 8));
        guitest::saveScreenshot(head, QStringLiteral("fHead"));
    }

    // Letters play one per tick in the given order. Motion 0 keeps the picture in place, and
    // motion 1 makes it float.
    void headSaysSetsTextLettersAndMotion() {
        fHead* head = shownHead({200, 200});
        QVERIFY(head);
        auto* label = head->findChild<QLabel*>(QStringLiteral("lblHead"));

        ui::HeadSays(QStringLiteral("13 amlicdegahbfk0Spinning round"));
        QCOMPARE(label->text(), QStringLiteral("Spinning round"));
        QCOMPARE(ui::LastHeadText(), QStringLiteral("Spinning round"));
        QCOMPARE(ui::headScript().HeadLetters, std::string("amlicdegahbfk"));
        QCOMPARE(ui::headScript().HeadMotion, 0);
        QString drawn;
        // Fourteen ticks are one more than the 13 letters, so the last one shows that the sequence
        // wraps back to 'a'.
        for (int i = 0; i < 14; ++i) {
            head->Timer_Timer();
            drawn += QChar('a' + head->shownPicture());
        }
        QCOMPARE(drawn, QStringLiteral("amlicdegahbfka"));
        QCOMPARE(head->shownAt(), QPoint(122, 8)); // still: no float

        // A carriage return in the hint text becomes a newline in the label. After four ticks with
        // motion 1, the picture has moved from (122, 8) to (125, 11).
        ui::HeadSays(QStringLiteral("01 a1Floating\rover two lines"));
        QCOMPARE(label->text(), QStringLiteral("Floating\nover two lines"));
        for (int i = 0; i < 4; ++i) head->Timer_Timer();
        QCOMPARE(head->shownAt(), QPoint(125, 11));

        // A hint with nothing after its motion digit empties the label.
        ui::HeadSays(QStringLiteral("01 a2"));
        QCOMPARE(label->text(), QString());

        // A very long hint shrinks to fit instead of spilling out of the bubble.
        const QString longHint = QStringLiteral("01 a2") + QStringLiteral("Lots and lots of words. ").repeated(12);
        ui::HeadSays(longHint);
        // Measures the wrapped text at the label's width and current font. The check also accepts
        // an 8 pixel font, since the text may still be too tall at that size.
        const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 100000),
                                                                      Qt::TextWordWrap, label->text());
        QVERIFY(needed.height() <= label->height() || label->font().pixelSize() == 8);
    }

    // Feeds hints that are empty, cut short, non-numeric, negative, with more letters claimed than
    // given, with letters outside a to m, or with a multi-byte UTF-8 sequence. Three ticks after
    // each must leave a valid picture.
    void garbageHintsNeverBreakTheHead() {
        fHead* head = shownHead({200, 200});
        QVERIFY(head);
        for (const char* hint : {"", "0", "01", "zz", "99 abc", "-5 a2", "05 a`zqm2text", "01 \xc3\xa9" "2x"}) {
            ui::HeadSays(QString::fromUtf8(hint));
            for (int i = 0; i < 3; ++i) head->Timer_Timer();
            // Only NoPicture or a real index below 13 is accepted.
            QVERIFY(head->shownPicture() >= core::head::NoPicture && head->shownPicture() < 13);
        }
    }

    // Offsets of different length in the same direction pick different pictures. For example, 30
    // right gives 'h' but 100 right gives 'i', and 50 up gives 'b' but 120 up gives 'c'. So the
    // gaze depends on both direction and distance.
    void eyesFollowTheCursor() {
        fHead* head = shownHead({300, 250});
        QVERIFY(head);
        const QString hint = QStringLiteral("01 a2Move your mouse over an area, and I, Helping Head, will give you "
                                            "helpful hints.");
        const QPoint centre = headCentre(head);
        struct Case {
            QPoint offset;
            char letter;
        };
        const Case cases[] = {
            {{0, 0}, 'a'},       {{30, 0}, 'h'},     {{100, 0}, 'i'},    {{-100, -100}, 'j'}, {{0, -50}, 'b'},
            {{0, -120}, 'c'},    {{0, 50}, 'd'},     {{0, 120}, 'e'},    {{-50, 0}, 'f'},     {{-120, 0}, 'g'},
            {{50, -50}, 'k'},    {{-50, 50}, 'l'},   {{50, 50}, 'm'},
        };
        for (const Case& c : cases) {
            // The hint is said again before each case, so each gaze starts from the hint's own
            // letters.
            lookAt(head, centre + c.offset, hint);
            QCOMPARE(head->shownPicture(), letter(c.letter));
            // Screenshots are saved for only seven of the thirteen cases.
            if (QString("ahijbem").contains(QChar(c.letter))) {
                guitest::saveScreenshot(head, QStringLiteral("fHead_gaze_%1").arg(QChar(c.letter)));
            }
        }
        // After the last case, the shared letters hold only the last gaze picture 'm', not the
        // hint's 'a'. The gaze is written back into headScript.
        QCOMPARE(ui::headScript().HeadLetters, std::string("m"));
    }

    // A backtick in place of a letter hides the head picture and sets HeadCleared while the text
    // is still shown. The next ordinary hint brings picture 0 back.
    void clearMarkClearsTheHead() {
        fHead* head = shownHead({200, 200});
        QVERIFY(head);
        ui::HeadSays(QStringLiteral("01 a0Here I am"));
        head->Timer_Timer();
        QCOMPARE(head->shownPicture(), 0);
        ui::HeadSays(QStringLiteral("01 `0Helping Head is in the Message Box right now.  He'll be back soon."));
        head->Timer_Timer();
        QCOMPARE(head->shownPicture(), core::head::NoPicture);
        QVERIFY(head->animation().HeadCleared);
        QCOMPARE(head->findChild<QLabel*>(QStringLiteral("lblHead"))->text(),
                 QStringLiteral("Helping Head is in the Message Box right now.  He'll be back soon."));
        guitest::saveScreenshot(head, QStringLiteral("fHead_cleared"));
        ui::HeadSays(QStringLiteral("01 a0Back again"));
        head->Timer_Timer();
        QCOMPARE(head->shownPicture(), 0);
    }

    // Moving the mouse over different areas of the head window says different fixed hints. A point
    // beside the head but still in the float band keeps the current hint.
    void ownHintsByPosition() {
        // The head's own handlers speak even with the setting off.
        ui::App::instance().settings.HelpingHead = false;
        fHead* head = shownHead({200, 200});
        QVERIFY(head);
        auto* label = head->findChild<QLabel*>(QStringLiteral("lblHead"));
        // The moves go to the QWindow, so the points are in the window's own coordinates.
        QWindow* window = head->windowHandle();

        QTest::mouseMove(window, QPoint(150, 3));
        QCOMPARE(label->text(), hintText(core::head::IAmHelpingHeadHint));

        QTest::mouseMove(window, QPoint(140, 30));
        QCOMPARE(label->text(), hintText(core::head::FloatSpaceHint));
        // The float-space hint starts the same 13-letter spin that
        // headSaysSetsTextLettersAndMotion plays.
        QCOMPARE(ui::headScript().HeadLetters, std::string("amlicdegahbfk"));

        // Beside the head inside its band: no change.
        QTest::mouseMove(window, QPoint(200, 30));
        QCOMPARE(label->text(), hintText(core::head::FloatSpaceHint));

        QTest::mouseMove(window, label->geometry().center());
        QCOMPARE(label->text(), hintText(core::head::IAmHelpingHeadHint));

        auto* disclaimer = head->findChild<QLabel*>(QStringLiteral("lblDisclaimer"));
        QTest::mouseMove(window, disclaimer->geometry().center());
        QCOMPARE(label->text(), hintText(core::head::DisclaimerHint));
        // The disclaimer hint leaves motion 2 in the shared script.
        QCOMPARE(ui::headScript().HeadMotion, 2);
    }

    // Saying a hint before any window exists creates one that stays hidden but already holds the
    // text. Show then reuses that same window.
    void headSaysCreatesAHiddenWindow() {
        QVERIFY(!ui::HeadWindow::window());
        ui::HeadSays(QStringLiteral("01 a2Nobody sees me yet"));
        fHead* head = ui::HeadWindow::window();
        QVERIFY(head);
        QVERIFY(!head->isVisible());
        QVERIFY(!ui::HeadWindow::IsVisible());
        QCOMPARE(head->findChild<QLabel*>(QStringLiteral("lblHead"))->text(), QStringLiteral("Nobody sees me yet"));
        ui::HeadWindow::Show();
        QCOMPARE(ui::HeadWindow::window(), head);
        QVERIFY(ui::HeadWindow::IsVisible());
    }

    // Closing through the close box turns the setting off and saves the place in twips: 120×15 =
    // 1800 and 90×15 = 1350. It emits unloaded once, and the window object is deleted later.
    void unloadTurnsTheHeadOffAndRemembersThePlace() {
        QSignalSpy unloaded(ui::HeadWindow::events(), &ui::HeadWindow::Events::unloaded);

        // The hint is said before the window is shown, so its letter 'b' must survive the unload
        // and come back in the next window.
        ui::HeadSays(QStringLiteral("01 b0Still here after a reload"));
        fHead* head = shownHead({120, 90});
        QVERIFY(head);
        // The QPointer turns null only when the window object is destroyed. Destruction happens
        // after close returns, so the check below waits with QTRY.
        QPointer<fHead> watch(head);
        head->close(); // the title bar's close box
        QVERIFY(!ui::App::instance().settings.HelpingHead);
        QCOMPARE(ui::App::instance().settings.HeadLeft, std::int16_t(1800));
        QCOMPARE(ui::App::instance().settings.HeadTop, std::int16_t(1350));
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!ui::HeadWindow::IsVisible());
        QVERIFY(!ui::HeadWindow::window());
        QTRY_VERIFY(watch.isNull());

        // A new window comes back where the old one was, with the last hint's letters.
        ui::HeadWindow::Show();
        head = ui::HeadWindow::window();
        QVERIFY(head);
        QCOMPARE(head->pos(), QPoint(120, 90));
        // Stops the new window's timer and ticks twice, as lookAt does, so that 'b' is shown.
        head->Timer->stop();
        head->Timer_Timer();
        head->Timer_Timer();
        QCOMPARE(head->shownPicture(), letter('b'));

        // Unloading through the main window's call does the same.
        ui::App::instance().settings.HelpingHead = true;
        ui::HeadWindow::Unload();
        QVERIFY(!ui::App::instance().settings.HelpingHead);
        QCOMPARE(unloaded.count(), 2);
        ui::HeadWindow::Unload(); // nothing loaded: nothing happens
        QCOMPARE(unloaded.count(), 2);
    }
};

// QTEST_MAIN builds the QApplication that widgets and screenshots need.
QTEST_MAIN(tst_fHead)
#include "tst_fHead.moc"
