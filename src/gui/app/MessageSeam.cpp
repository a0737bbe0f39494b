#include "gui/app/MessageSeam.h"

namespace ui {
namespace {

MessageSeam::Answerer& answerer() {
    static MessageSeam::Answerer a;
    return a;
}

QList<ShownMessage>& record() {
    static QList<ShownMessage> list;
    return list;
}

} // namespace

void MessageSeam::setAnswerer(Answerer a) { answerer() = std::move(a); }

bool MessageSeam::hasAnswerer() { return static_cast<bool>(answerer()); }

bool MessageSeam::answer(const ShownMessage& message, int* result) {
    // Recorded only for a test that answers: the running program shows many messages in a
    // long session and keeps none of them.
    if (!answerer()) return false;
    record().append(message);
    *result = answerer()(message);
    return true;
}

const QList<ShownMessage>& MessageSeam::shown() { return record(); }

void MessageSeam::clearShown() { record().clear(); }

} // namespace ui
