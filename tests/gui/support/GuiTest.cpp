/*
 * Simulates user input through QTest and answers the program's message boxes from tests. Clicks
 * hit a given point or a widget's centre, keys go to the focus widget, and MessageAnswers hooks
 * ui::MessageSeam only for its own lifetime.
 */
#include "gui/support/GuiTest.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QPixmap>
#include <QWidget>

namespace guitest {

void click(QWidget* widget, QPoint at) {
    // QPoint(0,0) counts as null, so a click meant for the exact top-left corner goes to the
    // centre instead.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void type(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused != nullptr, "no widget has the focus");
    QTest::keyClicks(focused, text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused != nullptr, "no widget has the focus");
    QTest::keyClick(focused, key, modifiers);
}

void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY2(item != nullptr, "no such row");
    list->scrollToItem(item);
    click(list->viewport(), list->visualItemRect(item).center());
}

void typeOver(QWidget* edit, const QString& text) {
    click(edit);
    // Ctrl+A goes to the focus widget, so the click must have focused `edit` first.
    QCOMPARE(QApplication::focusWidget(), edit);
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) press(Qt::Key_Backspace);
    else type(text);
}

void saveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(IGNITE_SCREENSHOT_DIR));
    widget->grab().save(QStringLiteral(IGNITE_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

MessageAnswers::MessageAnswers(int fallback) : m_fallback(fallback) {
    ui::MessageSeam::clearShown();
    ui::MessageSeam::setAnswerer([this](const ui::ShownMessage&) {
        // With fallback 1 and answers 3 then 2 queued, the messages get 3, then 2, then 1 for
        // every later one.
        return m_queue.isEmpty() ? m_fallback : m_queue.takeFirst();
    });
}

MessageAnswers::~MessageAnswers() { ui::MessageSeam::setAnswerer({}); }

QList<ui::ShownMessage> MessageAnswers::shown() const { return ui::MessageSeam::shown(); }

} // namespace guitest
