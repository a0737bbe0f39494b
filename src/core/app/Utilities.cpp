/*
 * Byte-level string helpers used across the program: ASCII-only case folding and comparison,
 * case-insensitive list lookup, splitting, joining and replacing, and texts for file sizes and
 * integers. Folding changes only A-Z, so every other byte, UTF-8 included, is compared exactly.
 * FindListItem builds on EqualsIgnoreAsciiCase, and FormatFileSize builds on the local oneDecimal
 * rounding.
 */
#include "core/app/Utilities.h"

#include <cmath>
#include <cstdio>

namespace core {

std::string LowerCaseAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Adding 32 maps 'A'..'Z' onto 'a'..'z'; no other byte value falls in that range, whatever
        // the signedness of char.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    // Folding keeps every byte in place, so texts of different lengths can never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

std::int16_t FindListItem(const StringList& items, std::string_view text) {
    // The index is capped at 32767 so it fits the int16_t result; items past that are never found
    // and give -1.
    for (std::size_t i = 0; i < items.size() && i <= 32767; ++i) {
        if (EqualsIgnoreAsciiCase(items[i], text)) return static_cast<std::int16_t>(i);
    }
    return -1;
}

void SplitToList(std::string_view text, char separator, StringList& list) {
    std::size_t start = 0;
    // Each separator closes one piece, so "a,,b," yields "a", "", "b": the empty piece between the
    // commas is kept and the empty tail is dropped. An empty text appends nothing.
    for (std::size_t pos = text.find(separator); pos != std::string_view::npos;
         pos = text.find(separator, start)) {
        list.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    if (start < text.size()) list.emplace_back(text.substr(start));
}

std::string JoinList(const StringList& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement) {
    // An empty pattern would match at every position without advancing, so the text is returned
    // unchanged.
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t pos = text.find(find); pos != std::string_view::npos; pos = text.find(find, start)) {
        out.append(text.substr(start, pos - start));
        out.append(replacement);
        // Scanning resumes past the match, so replacing "aa" by "X" in "aaa" gives "Xa".
        start = pos + find.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string TextAfterLast(std::string_view text, char ch) {
    std::size_t pos = text.rfind(ch);
    if (pos == std::string_view::npos) return std::string(text);
    return std::string(text.substr(pos + 1));
}

std::string TextBeforeColon(std::string_view text) {
    // Without a colon, find returns npos, and substr(0, npos) keeps the whole text.
    return std::string(text.substr(0, text.find(':')));
}

namespace {

// One decimal place, half away from zero like the format functions the sizes imitate.
std::string oneDecimal(double value, bool groupThousands) {
    // Rounding to whole tenths first keeps both printed parts consistent. For example, 2147483647
    // bytes is 2147.483647M, which is 21475 tenths, printed "2,147.5M".
    long long tenths = std::llround(value * 10.0);
    std::string whole = std::to_string(tenths / 10);
    if (groupThousands) {
        // Commas go in from the right every three digits and stop before the leading digit.
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) {
            whole.insert(static_cast<std::size_t>(i), ",");
        }
    }
    return whole + "." + std::to_string(tenths % 10);
}

} // namespace

std::string FormatFileSize(std::int32_t bytes) {
    if (bytes < 1000) return std::to_string(bytes) + " bytes";
    if (bytes < 1000000) return oneDecimal(bytes / 1000.0, false) + "K";
    return oneDecimal(bytes / 1000000.0, true) + "M";
}

std::string IntegerText(std::int64_t value) { return std::to_string(value); }

} // namespace core
