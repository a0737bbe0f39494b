#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number reading and writing as the settings file and the option boxes use them.
namespace core {

/**
 * The lenient reading: the longest leading number (sign, digits, one decimal point,
 * exponent with E or D), with spaces, tabs and line feeds anywhere in it skipped;
 * "&H" and "&O" prefixes read hexadecimal and octal. No number gives 0.
 * Throws RunTimeError 6 (overflow) when the value is beyond a double's range.
 */
double LenientNumber(std::string_view text);

/** The strict reading: the whole text (surrounding spaces allowed) must be one number. */
std::optional<double> StrictNumber(std::string_view text);

/** Rounds to the nearest whole number, halves to the even one. */
double RoundHalfEven(double value);

/** Rounds half to even into a 16-bit field; throws RunTimeError 6 (overflow) if it does not fit. */
std::int16_t ToInt16(double value);

/** Same as ToInt16 but returns nothing instead of throwing. */
std::optional<std::int16_t> TryInt16(double value);

/** The 16-bit value nearest to `value`: below -32768 it is -32768, above 32767 it is 32767. */
constexpr std::int16_t ClampToInt16(std::int64_t value) noexcept {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

/** Rounds half to even, then keeps the result within -32768..32767 (NaN gives 0). */
std::int16_t RoundClampToInt16(double value) noexcept;

/** Shortest decimal text that reads back to the same double: -1.4, 0.3, -1, 2. */
std::string DoubleText(double value);

} // namespace core
