/*
 * Shows one colour through the label's style sheet and emits clicked() for a left-button press and
 * release that both land inside the swatch. An invalid colour switches the style sheet to a dashed
 * border.
 */
#include "gui/launch/ColorSwatch.h"

#include <QMouseEvent>

ColorSwatch::ColorSwatch(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    // The swatch starts with an invalid QColor, so it first appears as the empty, dashed box.
    setColor(QColor());
}

void ColorSwatch::setColor(const QColor& color) {
    m_color = color;
    if (color.isValid()) {
        setStyleSheet(QStringLiteral("ColorSwatch { background-color: %1; border: 1px solid #404040; }")
                          .arg(color.name()));
    } else {
        setStyleSheet(QStringLiteral("ColorSwatch { border: 1px dashed #808080; }"));
    }
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press seen by mousePressEvent and a left release inside rect(), so
    // dragging off the swatch before releasing cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) emit clicked();
}
