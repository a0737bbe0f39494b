/*
 * Converts between what the option controls show and the numbers and strings stored in a QuakeSet.
 * The DecodeOption overloads split a sign-encoded field into a box state and the text to show.
 * Text is parsed by NumberFromText, which IntegerFromText and the Valued/OrOff encoders build on.
 * Named fields keep their box as a leading flag character in front of the name.
 */
#include "core/launch/OptionEncoding.h"

#include "core/app/Numbers.h"
#include "core/app/RunTimeError.h"
#include "core/app/Utilities.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace core::launch {

DecodedOption DecodeOption(std::int16_t value) {
    if (value >= 0) return {true, ShownInteger(value)};
    // An off value v gives -(v + 1): for example -6 shows as "5", and -32768 shows as "32767".
    return {false, ShownInteger(-(static_cast<std::int64_t>(value) + 1))};
}

DecodedOption DecodeOption(double value) {
    // Written as !(value < 0) so that NaN and -0.0 count as on. For example -1.4 gives |-0.4|,
    // which ShownDouble prints as 0.4.
    if (!(value < 0)) return {true, ShownDouble(value)};
    return {false, ShownDouble(std::fabs(value + 1))};
}

std::string ShownInteger(std::int64_t value) { return IntegerText(value); }

std::string ShownDouble(double value) {
    if (!std::isfinite(value)) return DoubleText(value);
    // Text boxes show 15 significant digits; the extra ones are noise from the -(v + 1) sum.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    // Printing with %.15g and reading back drops the noise digits, so 0.3999999999999999 becomes
    // "0.4" and then the double 0.4 before DoubleText formats it.
    return DoubleText(std::strtod(buf, nullptr));
}

double NumberFromText(std::string_view text) {
    try {
        return LenientNumber(text);
    } catch (const RunTimeError&) {
        // Any RunTimeError from LenientNumber gives the largest Double. It is negative only when
        // the first character that is not a space, tab or newline is '-'.
        std::size_t first = text.find_first_not_of(" \t\n");
        bool negative = first != std::string_view::npos && text[first] == '-';
        double max = std::numeric_limits<double>::max();
        return negative ? -max : max;
    }
}

std::int16_t IntegerFromText(std::string_view text) {
    return RoundClampToInt16(NumberFromText(text));
}

std::int16_t ValuedIntegerField(std::string_view text, bool checked) {
    // Rounding n before encoding keeps the off value decoding to what "on" would store;
    // -(n + 1) stays within the range for every n in it.
    std::int16_t n = IntegerFromText(text);
    // Both ends of the range still fit: n = 32767 stores -32768, and n = -32768 stores 32767. For
    // example n = 5 off stores -6.
    return checked ? n : static_cast<std::int16_t>(-(n + 1));
}

double ValuedDoubleField(std::string_view text, bool checked) {
    double n = NumberFromText(text);
    // For example 0.4 off stores -1.4.
    return checked ? n : -(n + 1);
}

std::int16_t IntegerFieldOrOff(std::string_view text) { return text.empty() ? std::int16_t{-1} : IntegerFromText(text); }

double DoubleFieldOrOff(std::string_view text) { return text.empty() ? -1.0 : NumberFromText(text); }

std::int16_t MaxPlayersField(bool checked, std::string_view text) {
    return checked ? IntegerFromText(text) : std::int16_t{-1};
}

bool FlagOfNamedField(std::string_view field) { return !field.empty() && field[0] == '1'; }

std::string NameOfNamedField(std::string_view field) {
    // A one-character field such as "1" has an empty name.
    return field.size() < 2 ? std::string() : std::string(field.substr(1));
}

std::string NamedFieldWithFlag(std::string_view field, bool checked) {
    return (checked ? "1" : "0") + NameOfNamedField(field);
}

std::string NamedFieldWithName(std::string_view field, std::string_view name) {
    // For example an empty field and the name "Ranger" give "0Ranger".
    char flag = field.empty() ? '0' : field[0];
    return flag + std::string(name);
}

} // namespace core::launch
