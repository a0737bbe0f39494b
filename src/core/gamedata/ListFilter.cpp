/*
 * Narrows a list by typed words: filterWords splits the typed text at spaces and tabs into
 * lower-cased words, and filterList keeps the position of each text that contains every one of
 * those words, ignoring ASCII case. The words must already be lower-case, because only the text
 * side is lower-cased when comparing.
 */
#include "core/gamedata/ListFilter.h"

#include "core/app/Utilities.h"

#include <algorithm>

namespace core::gamedata {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The caller passes `word` already lower-cased, so only the text character goes through
// lowerAscii.
bool holdsWord(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                [](char a, char b) { return lowerAscii(a) == b; });
    // An empty word counts as found even in an empty text, where std::search returns end().
    return it != text.end() || word.empty();
}

} // namespace

// For example, "  E1\tstart " gives {"e1", "start"}, and runs of blanks give no empty words.
std::vector<std::string> filterWords(std::string_view typed) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < typed.size()) {
        while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < typed.size() && typed[i] != ' ' && typed[i] != '\t') ++i;
        if (i > start) words.push_back(LowerCaseAscii(typed.substr(start, i - start)));
    }
    return words;
}

bool holdsEveryWord(std::string_view text, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(), [text](const std::string& w) { return holdsWord(text, w); });
}

std::vector<std::size_t> filterList(const std::vector<std::string>& texts, std::string_view typed) {
    const std::vector<std::string> words = filterWords(typed);
    std::vector<std::size_t> kept;
    // When filtering, a quarter of the list is only a guess at how much is kept; it affects
    // allocation, not the result.
    kept.reserve(words.empty() ? texts.size() : texts.size() / 4);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (words.empty() || holdsEveryWord(texts[i], words)) kept.push_back(i);
    }
    return kept;
}

} // namespace core::gamedata
