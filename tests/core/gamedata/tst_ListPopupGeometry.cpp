/*
 * Checks the place and size, in twips, that ListPopupGeometry gives a popup from its entry count,
 * a click point in pixels, the screen size and the twips per pixel.
 */
#include "core/gamedata/ListPopupGeometry.h"

#include <gtest/gtest.h>

using core::gamedata::ListPopupGeometry;
using core::gamedata::PopupRect;

TEST(ListPopupGeometry, SizesAndEdges) {
    struct Case {
        const char* name;
        int count, x, y;
        PopupRect expected;
    } cases[] = {
        // 800 x 600 pixel screen at 15 twips per pixel: 12000 x 9000 twips.
        {"five titles fit", 5, 100, 300, {1200, 4500 - 887, 3000, 1775}},
        {"a hundred titles scroll", 100, 100, 300, {1200, 4500 - 3715, 3000, 7430}},
        {"near the right edge", 5, 790, 300, {12000 - 3000 - 50, 4500 - 887, 3000, 1775}},
        {"near the top edge", 5, 100, 10, {1200, 20, 3000, 1775}},
        {"near the bottom edge", 5, 100, 595, {1200, 9000 - 1775 - 50, 3000, 1775}},
    };
    // The click at (100, 300) pixels is (1500, 4500) twips. The left edge sits 300 twips left of
    // the click and the middle at the click's height, half of 1775 being 887. Near the right and
    // bottom the popup is pushed back to leave 50 twips free, and near the top it stops at 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListPopupGeometry(c.count, c.x, c.y, 12000, 9000, 15), c.expected);
    }
}

TEST(ListPopupGeometry, WidthAndRowsOfTheContent) {
    using core::gamedata::PopupContent;
    struct Case {
        const char* name;
        int count, x, y;
        PopupContent content;
        PopupRect expected;
    } cases[] = {
        // 800 x 600 pixel screen at 15 twips per pixel: 12000 x 9000 twips.
        {"as wide as the widest entry", 5, 100, 300, {4500, 270, 1500}, {1200, 4500 - 1425, 4500, 2850}},
        {"narrower than the fixed width", 5, 100, 300, {1800, 195, 800}, {1200, 4500 - 887, 1800, 1775}},
        {"wider than the screen", 5, 100, 300, {20000, 270, 1500}, {50, 4500 - 1425, 11900, 2850}},
        // 34 rows (as the plain popup decides) of 270 twips would be taller than the screen.
        {"taller than the screen", 100, 100, 300, {3000, 270, 1500}, {1200, 50, 3000, 8900}},
        {"wide near the right edge", 5, 790, 300, {6000, 270, 1500}, {12000 - 6000 - 50, 4500 - 1425, 6000, 2850}},
    };
    // Height is rows times row height plus the last content field: 5 × 270 + 1500 = 2850, just as
    // the plain 1775 is 5 × 195 + 800. A popup too wide or too tall is cut to the screen less 50
    // twips a side, giving 11900 and 8900.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListPopupGeometry(c.count, c.x, c.y, 12000, 9000, 15, c.content), c.expected);
    }
}
