#pragma once

#include "gui/app/MessageSeam.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>

class QListWidget;
class QWidget;

namespace guitest {

// Input where a player's goes: a click on the widget under the pointer (its centre when
// `at` is null), keys to the widget that has the focus, a click on a list row's rectangle.
void click(QWidget* widget, QPoint at = {});
void type(const QString& text);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void clickRow(QListWidget* list, int row);
/** Clicks into a line edit, selects its text with Ctrl+A and types `text` over it. */
void typeOver(QWidget* edit, const QString& text);

/** Saves a picture of `widget` as IGNITE_SCREENSHOT_DIR/<name>.png. */
void saveScreenshot(QWidget* widget, const QString& name);

/**
 * Answers every message box while it lives: each message takes the next queued answer,
 * or `fallback` when the queue is empty. The messages shown are in ui::MessageSeam::shown().
 */
class MessageAnswers {
public:
    explicit MessageAnswers(int fallback = 1);
    ~MessageAnswers();
    MessageAnswers(const MessageAnswers&) = delete;
    MessageAnswers& operator=(const MessageAnswers&) = delete;

    void queue(int answer) { m_queue.append(answer); }
    QList<ui::ShownMessage> shown() const;

private:
    QList<int> m_queue;
    int m_fallback;
};

} // namespace guitest
