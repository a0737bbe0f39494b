#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Narrowing a long list by typed words: the map popup's filter box and the patch list.
namespace core::gamedata {

/** The words of a typed filter (split at spaces and tabs), ASCII letters lower-cased. */
std::vector<std::string> filterWords(std::string_view typed);

/** True when `text` holds every one of `words` (from filterWords), ignoring ASCII case. */
bool holdsEveryWord(std::string_view text, const std::vector<std::string>& words);

/**
 * Positions, in order, of the entries of `texts` that hold every word of `typed`; all of
 * them when `typed` has no words.
 */
std::vector<std::size_t> filterList(const std::vector<std::string>& texts, std::string_view typed);

} // namespace core::gamedata
