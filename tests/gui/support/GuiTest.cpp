#include "gui/support/GuiTest.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace guitest {

void saveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(IGNITE_SCREENSHOT_DIR));
    widget->grab().save(QStringLiteral(IGNITE_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

MessageAnswers::MessageAnswers(int fallback) : m_fallback(fallback) {
    ui::MessageSeam::clearShown();
    ui::MessageSeam::setAnswerer([this](const ui::ShownMessage&) {
        return m_queue.isEmpty() ? m_fallback : m_queue.takeFirst();
    });
}

MessageAnswers::~MessageAnswers() { ui::MessageSeam::setAnswerer({}); }

QList<ui::ShownMessage> MessageAnswers::shown() const { return ui::MessageSeam::shown(); }

} // namespace guitest
