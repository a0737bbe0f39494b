/*
 * Shows a plain message box titled Ignite, unless MessageSeam has a test answerer, which then
 * records the message and supplies the pressed button.
 */
#include "gui/app/PlainMessage.h"

#include "gui/app/MessageSeam.h"

namespace ui {

QMessageBox::StandardButton PlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                         QMessageBox::StandardButtons buttons) {
    int answer = 0;
    // The buttons travel as their integer flags in the style field.
    if (MessageSeam::answer({ShownMessage::Kind::Plain, text, static_cast<int>(buttons.toInt()), {}}, &answer)) {
        return static_cast<QMessageBox::StandardButton>(answer);
    }
    QMessageBox box(icon, QStringLiteral("Ignite"), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace ui
