/*
 * Works out the list popup's window rectangle in twips: how many rows fit the screen, then where
 * the window goes around the cursor while staying on screen. Both overloads end in placeAtCursor.
 */
#include "core/gamedata/ListPopupGeometry.h"

#include "core/app/Numbers.h"

#include <algorithm>

namespace core::gamedata {

namespace {
PopupRect placeAtCursor(PopupRect r, int cursorX, int cursorY, int screenWidth, int screenHeight, int twipsPerPixel);
} // namespace

PopupRect ListPopupGeometry(int count, int cursorX, int cursorY, int screenWidth, int screenHeight,
                            int twipsPerPixel) {
    using namespace ListPopupLayout;
    PopupRect r;
    r.width = Width;
    double rows = count;
    const double fitting = static_cast<double>(screenHeight) / RowHeight;
    // Once the count comes within 7 rows of what fits, rows drop to what fits less 12, rounded
    // half to even. With screenHeight 9000, fitting is about 46.15, so a count of 40 or more gives
    // RoundHalfEven(34.15) = 34 rows and a height of 34 * 195 + 800 = 7430.
    if (fitting - 7 < rows) rows = RoundHalfEven(fitting - 12);
    // At least one row, even for a count of 0 or a very short screen.
    if (rows < 1) rows = 1;
    r.height = static_cast<int>(rows) * RowHeight + Chrome;
    return placeAtCursor(r, cursorX, cursorY, screenWidth, screenHeight, twipsPerPixel);
}

PopupRect ListPopupGeometry(int count, int cursorX, int cursorY, int screenWidth, int screenHeight, int twipsPerPixel,
                            const PopupContent& content) {
    using namespace ListPopupLayout;
    // The plain overload is called only for its row count; its position is thrown away and
    // recomputed below.
    PopupRect r = ListPopupGeometry(count, 0, 0, screenWidth, screenHeight, twipsPerPixel);
    // Recovers the row count from the height, since the plain overload returns only a rectangle.
    const int rows = (r.height - Chrome) / RowHeight;
    r.width = std::min(content.width, screenWidth - 2 * RightMargin);
    r.height = std::min(rows * content.rowHeight + content.chrome, screenHeight - 2 * RightMargin);
    return placeAtCursor(r, cursorX, cursorY, screenWidth, screenHeight, twipsPerPixel);
}

namespace {

PopupRect placeAtCursor(PopupRect r, int cursorX, int cursorY, int screenWidth, int screenHeight, int twipsPerPixel) {
    using namespace ListPopupLayout;

    // The cursor is converted to twips and the window opens 300 twips to its left; for example,
    // 100 px at 15 twips per pixel gives a left of 1200.
    r.left = cursorX * twipsPerPixel - CursorOffsetX;
    if (r.left + r.width > screenWidth) r.left = screenWidth - r.width - RightMargin;

    // The window is centred vertically on the cursor.
    r.top = cursorY * twipsPerPixel - r.height / 2;
    if (r.top + r.height > screenHeight) r.top = screenHeight - r.height - RightMargin;
    // This runs after the lift, so when the window is taller than the screen the top ends at 20
    // twips and not below zero.
    if (r.top < 0) r.top = TopWhenAbove;
    return r;
}

} // namespace

} // namespace core::gamedata
