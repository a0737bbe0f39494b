/*
 * Takes apart hint strings of the form "NN letters motion text" and turns frame letters into
 * picture indices. LetterCount reads the count that ParseHint and ScriptLetters both use to cut
 * the letters out, and LoadAnimation maps each letter through PictureOfLetter to build an
 * animation's frame list.
 */
#include "core/head/HintScript.h"

#include "core/app/Numbers.h"
#include "core/app/RunTimeError.h"

#include <algorithm>

namespace core::head {
namespace {

// Characters 0 and 1 hold the count and character 2 is a separator, so letters begin at 3.
constexpr std::size_t LettersStart = 3; // 0-based position of the first letter
constexpr int MaxLetterCount = 99;

// Characters `from` (0-based) onwards, at most `count` of them; empty past the end.
std::string_view middle(std::string_view text, std::size_t from, std::size_t count = std::string_view::npos) {
    if (from >= text.size()) return {};
    return text.substr(from, count);
}

} // namespace

int LetterCount(std::string_view hint) {
    double value = 0;
    try {
        // Only the first two characters are read, so "01 a2..." gives 1; a string shorter than two
        // characters is read whole. A RunTimeError from LenientNumber makes the count 0.
        value = LenientNumber(hint.substr(0, std::min<std::size_t>(2, hint.size())));
    } catch (const RunTimeError&) {
        return 0;
    }
    value = RoundHalfEven(value);
    // The negated test also sends NaN to 0 along with zero and negative values.
    if (!(value > 0)) return 0;
    return value > MaxLetterCount ? MaxLetterCount : static_cast<int>(value);
}

Hint ParseHint(std::string_view hint) {
    const auto n = static_cast<std::size_t>(LetterCount(hint));
    Hint out;
    out.letters = std::string(middle(hint, LettersStart, n));
    const std::size_t motionAt = LettersStart + n;
    // Example: "01 a2Move..." has n 1, so the letters are "a", motionAt 4 holds '2' and the text
    // starts at 5.
    if (motionAt < hint.size() && hint[motionAt] >= '0' && hint[motionAt] <= '9') {
        out.motion = hint[motionAt] - '0';
    }
    out.text = std::string(middle(hint, motionAt + 1));
    return out;
}

std::string ScriptLetters(std::string_view script) {
    return std::string(middle(script, LettersStart, static_cast<std::size_t>(LetterCount(script))));
}

int PictureOfLetter(char letter) {
    if (letter >= 'a' && letter < 'a' + PictureCount) return letter - 'a';
    if (letter == ClearMark[0]) return NoPicture;
    return 0;
}

std::vector<int> LoadAnimation(std::string& letters) {
    if (letters.empty()) letters.assign(1, 'a');
    std::vector<int> frames;
    frames.reserve(letters.size());
    for (char c : letters) frames.push_back(PictureOfLetter(c));
    return frames;
}

} // namespace core::head
