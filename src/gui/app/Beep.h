#pragma once

namespace ui {

/** Sounds the desktop's beep: "there is nothing to pick". */
void Beep();

/** How many times Beep has sounded since the program started (tests read it; a beep leaves no other trace). */
int BeepCount();

} // namespace ui
