#pragma once

#include <QColor>
#include <QLabel>

/**
 * A label that shows one colour and reports a click on it. Disabled, it still shows its
 * colour but takes no clicks.
 */
class ColorSwatch : public QLabel {
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    /** Shows `color`; an invalid colour shows an empty, dashed box. */
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color;
    bool m_pressed = false;
};
