#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace ui {

/** A message the program asked to show: in the Head message box or a plain message box. */
struct ShownMessage {
    enum class Kind { Head, Plain };
    Kind kind = Kind::Head;
    QString text;
    int style = 4;      // Head: the button style; Plain: the QMessageBox::StandardButtons value
    QString script;     // Head: the animation script
};

/**
 * The one way every message box of the program goes. Normally a box is shown and the
 * user answers; a test installs an answerer that returns the answer instead, and every
 * message is recorded so the test can read what was said.
 */
class MessageSeam {
public:
    using Answerer = std::function<int(const ShownMessage&)>;

    static void setAnswerer(Answerer answerer);
    static bool hasAnswerer();
    /**
     * With an answerer installed: records `message`, sets `*result` to the answer and returns
     * true. Without one: records nothing and returns false (the caller shows the box).
     */
    static bool answer(const ShownMessage& message, int* result);

    static const QList<ShownMessage>& shown();
    static void clearShown();
};

} // namespace ui
