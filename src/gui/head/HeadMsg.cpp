#include "gui/head/HeadMsg.h"

#include "gui/app/MessageSeam.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

std::int16_t HeadMsg(const QString& message, int style, const QString& script) {
    int answer = 0;
    if (MessageSeam::answer({ShownMessage::Kind::Head, message, style, script}, &answer)) {
        return static_cast<std::int16_t>(answer);
    }
    QMessageBox::StandardButtons buttons;
    switch (style) {
    case 1: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case 2: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case 3: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    default: buttons = QMessageBox::Ok; break;
    }
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ignite"), text, buttons, QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return HeadResult::Yes;
    case QMessageBox::No: return HeadResult::No;
    case QMessageBox::Ok: return HeadResult::Ok;
    default: return HeadResult::Cancel;
    }
}

} // namespace ui
