#include "gui/head/HeadSays.h"

namespace ui {
namespace {
QString& lastHint() {
    static QString hint;
    return hint;
}
} // namespace

void HeadSays(const QString& hint) { lastHint() = hint; }

QString LastHeadText() {
    const QString& h = lastHint();
    int n = h.left(2).toInt();
    return h.mid(n + 4);
}

} // namespace ui
