#include "core/gamedata/ListPopupGeometry.h"

#include "core/app/Numbers.h"

namespace core::gamedata {

PopupRect ListPopupGeometry(int count, int cursorX, int cursorY, int screenWidth, int screenHeight,
                            int twipsPerPixel) {
    using namespace ListPopupLayout;
    PopupRect r;
    r.width = Width;
    double rows = count;
    const double fitting = static_cast<double>(screenHeight) / RowHeight;
    if (fitting - 7 < rows) rows = RoundHalfEven(fitting - 12);
    if (rows < 1) rows = 1;
    r.height = static_cast<int>(rows) * RowHeight + Chrome;

    r.left = cursorX * twipsPerPixel - CursorOffsetX;
    if (r.left + r.width > screenWidth) r.left = screenWidth - r.width - RightMargin;

    r.top = cursorY * twipsPerPixel - r.height / 2;
    if (r.top + r.height > screenHeight) r.top = screenHeight - r.height - RightMargin;
    if (r.top < 0) r.top = TopWhenAbove;
    return r;
}

} // namespace core::gamedata
