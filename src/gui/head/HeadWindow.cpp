#include "gui/head/HeadWindow.h"

namespace ui::HeadWindow {

void Show() {}
void Unload() {}
bool IsVisible() { return false; }
QPoint PositionTwips() { return {}; }

} // namespace ui::HeadWindow
