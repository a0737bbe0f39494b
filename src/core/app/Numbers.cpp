/*
 * Reads numbers from text in two ways and turns doubles into 16-bit values and text. LenientNumber
 * drops every space, tab and line feed, sends "&H" and "&O" input to radixNumber, and otherwise
 * measures the leading decimal with decimalPrefix before parseDecimal converts it. StrictNumber
 * trims only outer spaces and tabs, runs the same helpers and demands that they consume the whole
 * text, turning any RunTimeError into no value. The 16-bit conversions all round half to even
 * first and differ only in how they treat values out of range.
 */
#include "core/app/Numbers.h"

#include "core/app/RunTimeError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace core {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c)) out += c;
    }
    return out;
}

RunTimeError overflow() { return RunTimeError(ErrorNumber::Overflow, "Overflow"); }

// "&H" and "&O" numbers: 16-bit when they fit in four hex (six octal) digits, else 32-bit,
// both read as two's complement, the way the number reader of the settings format does.
double radixNumber(std::string_view digits, int radix, std::size_t* used) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    for (; i < digits.size(); ++i) {
        char c = digits[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        // Stops at the first character that is not a digit of this radix, so "8" ends an octal
        // number; the count reached becomes *used.
        if (d < 0 || d >= radix) break;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        // Checked after each digit, so the value never exceeds 16 times 0xFFFFFFFF plus 15 and the
        // 64-bit accumulator cannot wrap before the throw.
        if (value > 0xFFFFFFFFull) throw overflow();
    }
    *used = i;
    // The digit count, not only the value, picks the width: "&HFFFF" (four digits) gives -1,
    // "&H0FFFF" (five digits) gives 65535, and "&HFFFFFFFF" gives -1 as 32-bit.
    if (value <= 0xFFFF && ((radix == 16 && i <= 4) || (radix == 8 && i <= 6))) {
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    }
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Length of the longest leading decimal number of `s` (already without blanks); 0 if none.
std::size_t decimalPrefix(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    // Integer and fraction digits are counted together, so "-.5" is a number but "." or "+" alone
    // is not.
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { ++j; ++expDigits; }
        // An exponent marker is only taken with digits after it: for "1e" the length stays 1, for
        // "12.5d3x" it becomes 6.
        if (expDigits > 0) i = j;
    }
    return i;
}

double parseDecimal(std::string s) {
    for (char& c : s) {
        // std::from_chars knows only E as the exponent marker, so D becomes e.
        if (c == 'd' || c == 'D') c = 'e';
    }
    const char* begin = s.c_str();
    // std::from_chars rejects a leading plus sign; a minus it reads itself.
    if (*begin == '+') ++begin;
    double value = 0;
    auto result = std::from_chars(begin, s.c_str() + s.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error.
        double probe = std::strtod(begin, nullptr);
        if (std::isinf(probe)) throw overflow();
        return probe;
    }
    return value;
}

} // namespace

double LenientNumber(std::string_view text) {
    std::string s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        char kind = s[1];
        std::size_t used = 0;
        if (kind == 'h' || kind == 'H') return radixNumber(std::string_view(s).substr(2), 16, &used);
        if (kind == 'o' || kind == 'O') return radixNumber(std::string_view(s).substr(2), 8, &used);
        // An ampersand followed by anything but H or O gives 0, as text without a number does.
        return 0;
    }
    std::size_t len = decimalPrefix(s);
    if (len == 0) return 0;
    return parseDecimal(s.substr(0, len));
}

std::optional<double> StrictNumber(std::string_view text) {
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) return std::nullopt;
    std::size_t e = text.find_last_not_of(" \t");
    std::string s(text.substr(b, e - b + 1));
    try {
        if (s.size() >= 2 && s[0] == '&') {
            int radix = (s[1] == 'h' || s[1] == 'H') ? 16 : (s[1] == 'o' || s[1] == 'O') ? 8 : 0;
            if (radix == 0) return std::nullopt;
            std::size_t used = 0;
            double v = radixNumber(std::string_view(s).substr(2), radix, &used);
            // Rejects "&H" with no digits and any trailing text such as "&H1G".
            if (used == 0 || used + 2 != s.size()) return std::nullopt;
            return v;
        }
        std::size_t len = decimalPrefix(s);
        if (len == 0 || len != s.size()) return std::nullopt;
        return parseDecimal(s);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

double RoundHalfEven(double value) {
    double r = std::round(value);
    // Only exact halves are corrected: 2.5 gives 2 and -2.5 gives -2, while 3.5 stays 4 as
    // std::round gives it.
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    return r;
}

std::optional<std::int16_t> TryInt16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = RoundHalfEven(value);
    // Range is checked after rounding, so 32767.4 fits but 32767.5 rounds to 32768 and gives
    // nothing.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::int16_t RoundClampToInt16(double value) noexcept {
    if (std::isnan(value)) return 0;
    double r = RoundHalfEven(value);
    // Infinities pass the NaN check and land here or on the next line, giving the nearest bound.
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<std::int16_t>(r);
}

std::int16_t ToInt16(double value) {
    auto v = TryInt16(value);
    if (!v) throw overflow();
    return *v;
}

std::string DoubleText(double value) {
    // Also catches negative zero, which would otherwise be written as "-0".
    if (value == 0) return "0";
    char buf[64];
    // Without a format argument std::to_chars writes the shortest text that reads back to the same
    // double; 64 bytes hold any double.
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

} // namespace core
