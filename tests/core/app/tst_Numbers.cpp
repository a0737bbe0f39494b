/*
 * Tests the numeric helpers: lenient and strict reading of text as a number, rounding to 16-bit
 * integers with halves going to the even neighbour, clamping to the 16-bit range, and the shortest
 * decimal text of a double that reads back exactly.
 */
#include "core/app/Numbers.h"
#include "core/app/RunTimeError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace core;

// Lenient reading stops at the first character that cannot continue the number and returns 0 when
// there are no digits. Spaces, tabs and newlines are skipped anywhere ("1 2 3" gives 123), and "D"
// works as an exponent mark like "e".
TEST(Numbers, LenientReading) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},   {"abc", 0},       {"", 0},          {" 1 2 3", 123},   {"-1.4", -1.4},
        {"1.2.3", 1.2},  {"\t-\n5", -5},   {"1e3", 1000},    {"2D2", 200},      {"1e", 1},
        {".5", 0.5},     {"&H10", 16},     {"&HFFFF", -1},   {"&O17", 15},      {"&H", 0},
        {"+7", 7},       {"&HFFFFFFFF", -1}, {"&H10000", 65536}, {"-", 0},      {"99999999999", 99999999999.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LenientNumber(c.text), c.value);
    }
    // A value too large for a double throws instead of returning infinity.
    EXPECT_THROW(LenientNumber("1e999"), RunTimeError);
}

// Strict reading allows surrounding spaces but rejects any other leftover text and empty input.
TEST(Numbers, StrictReading) {
    EXPECT_EQ(StrictNumber("2"), 2.0);
    EXPECT_EQ(StrictNumber(" 1.5 "), 1.5);
    EXPECT_FALSE(StrictNumber("1x"));
    EXPECT_FALSE(StrictNumber(""));
    EXPECT_FALSE(StrictNumber("abc"));
}

TEST(Numbers, RoundingHalvesToEvenAndOverflow) {
    EXPECT_EQ(ToInt16(0.5), 0);
    EXPECT_EQ(ToInt16(1.5), 2);
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(-3.5), -4);
    EXPECT_EQ(ToInt16(2.6), 3);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    // 32767.5 rounds to 32768, which is outside the range, so the conversion must throw rather
    // than wrap.
    try {
        ToInt16(32767.5);
        FAIL() << "no overflow";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // TryInt16 reports overflow as an empty result instead of throwing.
    EXPECT_FALSE(TryInt16(99999999999.0));
}

TEST(Numbers, ClampingKeepsTheNearestSixteenBitValue) {
    struct Case {
        std::int64_t value;
        std::int16_t clamped;
    } cases[] = {
        {0, 0},           {-1, -1},         {32767, 32767},   {32768, 32767},          {-32768, -32768},
        {-32769, -32768}, {65535, 32767},   {65536 + 5, 32767}, {INT64_MAX, 32767},    {INT64_MIN, -32768},
        {std::int64_t{1} << 32, 32767}, // would wrap to 0 if narrowed through 32 bits first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ClampToInt16(c.value), c.clamped);
    }
    // Checks that the clamp can also be evaluated at compile time.
    static_assert(ClampToInt16(40000) == 32767);

    struct RealCase {
        double value;
        std::int16_t clamped;
    } reals[] = {
        {2.5, 2},      {-2.5, -2},       {32767.4, 32767}, {32767.5, 32767}, {-32768.5, -32768},
        {-32769, -32768}, {1e300, 32767}, {-1e300, -32768}, {std::numeric_limits<double>::infinity(), 32767},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const RealCase& c : reals) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundClampToInt16(c.value), c.clamped);
    }
}

TEST(Numbers, DoubleTextIsShortestAndReadsBack) {
    EXPECT_EQ(DoubleText(-1.4), "-1.4");
    EXPECT_EQ(DoubleText(0.3), "0.3");
    EXPECT_EQ(DoubleText(-1), "-1");
    EXPECT_EQ(DoubleText(2), "2");
    EXPECT_EQ(DoubleText(0.5), "0.5");
    // Covers a sum with binary rounding error, a huge value, and the smallest subnormal, where
    // text that is shortest but not exact would fail to read back as the same double.
    for (double v : {0.1 + 0.2, 1e300, -123456.789, 5e-324}) {
        EXPECT_EQ(LenientNumber(DoubleText(v)), v) << DoubleText(v);
    }
}
