#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

/**
 * Gives `widget` a hint: when the mouse moves over it (or over a child without a hint of
 * its own) and the Helping Head is on, the hint goes to HeadSays.
 */
void SetHint(QWidget* widget, const QString& hint);
void SetHint(QWidget* widget, std::function<QString()> hint);

/** The hint the widget would give now; empty when it has none. */
QString HintOf(QWidget* widget);

} // namespace ui
