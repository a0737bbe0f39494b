/*
 * Counts every beep in a function-local static, then sounds the desktop's beep.
 */
#include "gui/app/Beep.h"

#include <QApplication>

namespace ui {
namespace {
int& beeps() {
    static int count = 0;
    return count;
}
} // namespace

void Beep() {
    ++beeps();
    QApplication::beep();
}

int BeepCount() { return beeps(); }

} // namespace ui
