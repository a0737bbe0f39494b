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

/**
 * Where the list popup for `count` names opens: at the cursor (pixels), `twipsPerPixel`
 * converting it, on a screen of the given size in twips. Rows are capped to what fits the
 * screen; the right edge is pulled 50 twips inside the screen, a top above the screen goes
 * to 20 twips, and a bottom below the screen is lifted so the whole list stays visible.
 */
PopupRect ListPopupGeometry(int count, int cursorX, int cursorY, int screenWidth, int screenHeight,
                            int twipsPerPixel);

} // namespace core::gamedata
