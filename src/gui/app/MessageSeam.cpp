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
    record().append(message);
    if (!answerer()) return false;
    *result = answerer()(message);
    return true;
}

const QList<ShownMessage>& MessageSeam::shown() { return record(); }

void MessageSeam::clearShown() { record().clear(); }

} // namespace ui
