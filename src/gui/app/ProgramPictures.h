#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

/** The program's own picture, a flame on a dark tile: window icon and built-in tray icon. */
QIcon ProgramIcon();
/** One size of the program's picture, `size` pixels square. */
QPixmap ProgramPicture(int size);
/** The about box's picture: a brazier burning against a stone wall. */
QPixmap AboutPicture();

} // namespace ui
