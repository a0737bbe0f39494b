/*
 * Shows the Head message box modally and returns its answer. A test hook in MessageSeam can answer
 * first, and then no box is shown. Otherwise the script's frame letters are stored in the shared
 * headMsgValues for the box, and an fHeadMsg runs until it closes. A button press sets MsgResult;
 * a box closed any other way gets ResultWithoutButton(style).
 */
#include "gui/head/HeadMsg.h"

#include "gui/app/App.h"
#include "gui/app/MessageSeam.h"
#include "gui/head/HeadSays.h"
#include "gui/head/fHeadMsg.h"

#include <QApplication>

namespace ui {

HeadMsgValues& headMsgValues() {
    // One instance is shared across calls, so MsgResult still holds an earlier box's button until
    // a new one is pressed.
    static HeadMsgValues values;
    return values;
}

std::int16_t HeadMsg(const QString& message, int style, const QString& script) {
    int answer = 0;
    if (MessageSeam::answer({ShownMessage::Kind::Head, message, style, script}, &answer)) {
        return static_cast<std::int16_t>(answer);
    }
    const auto& settings = App::instance().settings;
    if (settings.HelpingHead) HeadSays(QString::fromStdString(std::string(core::head::InMessageBoxHint)));

    headMsgValues().MsgLetters = core::head::ScriptLetters(script.toStdString());

    // A busy pointer left by the caller would sit over a box that waits for a click.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // The arrow is pushed on top of the caller's cursor and popped after exec, so the busy cursor
    // comes back.
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);

    fHeadMsg box;
    box.setMessage(message);
    box.showButtons(style);
    box.exec();

    if (busy) QApplication::restoreOverrideCursor();

    // MsgResult is read only when a button answered, because it may hold a stale value.
    const std::int16_t result =
        box.answered() ? headMsgValues().MsgResult : core::head::ResultWithoutButton(style);
    if (settings.HelpingHead) HeadSays(QString::fromStdString(std::string(core::head::DefaultHint)));
    return result;
}

} // namespace ui
