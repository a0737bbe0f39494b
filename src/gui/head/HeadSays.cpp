/*
 * Parses a hint with core::head::ParseHint, gives the result to the shared head script that the
 * head window's timer reads, and keeps the text part for LastHeadText. The text is then shown in
 * the head window, which is created hidden if none is loaded.
 */
#include "gui/head/HeadSays.h"

#include "gui/head/HeadWindow.h"
#include "gui/head/fHead.h"

namespace ui {
namespace {
QString& lastText() {
    static QString text;
    return text;
}
} // namespace

core::head::HeadScript& headScript() {
    static core::head::HeadScript script;
    return script;
}

QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // This runs after the CRLF pass, so "\r\n" yields one line break, not two.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void HeadSays(const QString& hint) {
    const core::head::Hint parsed = core::head::ParseHint(hint.toStdString());
    headScript().says(parsed);
    lastText() = QString::fromStdString(parsed.text);
    fHead* head = HeadWindow::window(true);
    head->showHintText(displayText(lastText()));
}

QString LastHeadText() { return lastText(); }

} // namespace ui
