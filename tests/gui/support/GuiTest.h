#pragma once

#include "gui/app/MessageSeam.h"

#include <QList>
#include <QString>

class QWidget;

namespace guitest {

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
