#pragma once

namespace core::gamedata {

/** Window rectangle of the list popup, in twips. */
struct PopupRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PopupRect&) const = default;
};

/** Layout constants of the list popup, in twips. */
namespace ListPopupLayout {
inline constexpr int Width = 3000;
inline constexpr int RowHeight = 195;
inline constexpr int Chrome = 800;       // caption, border and the Cancel button row
inline constexpr int CursorOffsetX = 300;
inline constexpr int RightMargin = 50;
inline constexpr int TopWhenAbove = 20;
} // namespace ListPopupLayout

/** What the popup holds beyond its rows, in twips (the defaults are the plain list popup's). */
struct PopupContent {
    /** The window width: the widest entry and the window's edges. */
    int width = ListPopupLayout::Width;
    /** The height of one row as the list draws it. */
    int rowHeight = ListPopupLayout::RowHeight;
    /** Everything that is not a row: caption, filter box, borders and the Cancel button row. */
    int chrome = ListPopupLayout::Chrome;
};

/**
 * As below for a popup of the given content: the number of rows is decided as there
 * (rows of 195 twips against the screen height), the window is that many rows of
 * `content.rowHeight` plus `content.chrome` high, and neither its width nor its height
 * goes beyond the screen (less 50 twips on each side).
 */
PopupRect ListPopupGeometry(int count, int cursorX, int cursorY, int screenWidth, int screenHeight, int twipsPerPixel,
                            const PopupContent& content);

/**
 * Where the list popup for `count` names opens: at the cursor (pixels), `twipsPerPixel`
 * converting it, on a screen of the given size in twips. Rows are capped to what fits the
 * screen; the right edge is pulled 50 twips inside the screen, a top above the screen goes
 * to 20 twips, and a bottom below the screen is lifted so the whole list stays visible.
 */
PopupRect ListPopupGeometry(int count, int cursorX, int cursorY, int screenWidth, int screenHeight,
                            int twipsPerPixel);

} // namespace core::gamedata
