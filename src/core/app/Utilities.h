#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The small string and list helpers every part of the program uses. A "list" is the
// item texts of a list or combo box, in order.
namespace core {

using StringList = std::vector<std::string>;

/** Carriage return and line feed: the line break of generated texts. */
inline constexpr std::string_view CrLf = "\r\n";

/** Replaces A-Z by a-z; every other byte, accented letters included, is kept. */
std::string LowerCaseAscii(std::string_view text);

/** Equality after LowerCaseAscii on both sides. */
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

/** Index of the first item equal to `text` ignoring ASCII case, or -1. */
std::int16_t FindListItem(const StringList& items, std::string_view text);

/**
 * Appends the pieces between separators to `list`. A piece that ends at a separator is
 * appended even when empty; the piece after the last separator only when not empty.
 */
void SplitToList(std::string_view text, char separator, StringList& list);

/** Every item followed by the separator, the final separator removed; "" for no items. */
std::string JoinList(const StringList& items, std::string_view separator);

/** Replaces every occurrence of `find`, left to right; replaced text is not scanned again. */
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement);

/** The text after the last `ch`; the whole text when `ch` does not occur. */
std::string TextAfterLast(std::string_view text, char ch);

/** The text before the first ":"; the whole text when there is none. */
std::string TextBeforeColon(std::string_view text);

/** "512 bytes", "1.5K" (divisor 1000), "1.0M" (divisor 1000000, thousands grouped). */
std::string FormatFileSize(std::int32_t bytes);

/** Decimal text of a 16-bit or 32-bit integer, "-" for negatives, no spaces. */
std::string IntegerText(std::int64_t value);

} // namespace core
