#pragma once

#include <string>
#include <string_view>
#include <vector>

// Hint strings: "NN letters motion text", e.g. "01 a2Move your mouse over an area...".
namespace core::head {

/** A letter string of only this character means: no picture, clear the head's drawing. */
inline constexpr std::string_view ClearMark = "`";

/** Number of head pictures, "a" to "m". */
inline constexpr int PictureCount = 13;

/** Picture index that draws nothing (the clear mark inside a letter string). */
inline constexpr int NoPicture = -1;

/** The motion digit: the head stays still, floats, or floats and looks at the cursor. */
namespace Motion {
inline constexpr int Still = 0;
inline constexpr int Float = 1;
inline constexpr int FollowCursor = 2;
} // namespace Motion

/** A hint string taken apart. */
struct Hint {
    std::string letters;
    int motion = Motion::Still;
    std::string text;

    bool operator==(const Hint&) const = default;
};

/**
 * N, the number read from the first two characters, as a count 0..99. Anything that does
 * not read as a number (or reads as a negative one) counts as 0.
 */
int LetterCount(std::string_view hint);

/**
 * Splits a hint string: letters are characters 4 to N + 3, the motion is the digit at N + 4
 * (0 when missing or not a digit), the text runs from N + 5 to the end. Short or garbage
 * strings give whatever parts exist, never an error.
 */
Hint ParseHint(std::string_view hint);

/** The frame letters of a message box animation script ("08 gfahihaf" -> "gfahihaf"). */
std::string ScriptLetters(std::string_view script);

/**
 * Picture index of a frame letter: "a" 0 to "m" 12. The clear mark draws nothing
 * (NoPicture); any other character shows the head looking ahead ("a").
 */
int PictureOfLetter(char letter);

/**
 * The pictures of an animation, one per letter. Empty letters are replaced by "a", also in
 * the caller's string.
 */
std::vector<int> LoadAnimation(std::string& letters);

/** The default hint of the main window's background, also restored after a message box. */
inline constexpr std::string_view DefaultHint =
    "01 a2Move your mouse over an area, and I, Helping Head, will give you helpful hints.";

/** What the head window says while the message box has the head. */
inline constexpr std::string_view InMessageBoxHint =
    "01 `0Helping Head is in the Message Box right now.  He'll be back soon.";

} // namespace core::head
