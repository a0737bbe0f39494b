#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

/** The platform's plain message box with the title "Ignite"; returns the button pressed. */
QMessageBox::StandardButton PlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace ui
