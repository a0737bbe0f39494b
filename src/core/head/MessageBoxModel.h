#pragma once

#include "core/head/HeadAnimation.h"

#include <cstdint>
#include <string>
#include <vector>

// The Head message box without its window: which buttons a style shows, where, what they
// answer, and the box's 90 ms animation tick.
namespace core::head {

enum class Button { Yes, No, Ok, Cancel };

/** Message box results. */
namespace Result {
inline constexpr std::int16_t Cancel = 0;
inline constexpr std::int16_t Ok = 1;
inline constexpr std::int16_t Yes = 2;
inline constexpr std::int16_t No = 3;
} // namespace Result

/** Box and button geometry (pixels). */
namespace BoxLayout {
inline constexpr int Width = 301;  // 4515 twips
inline constexpr int Height = 146; // 2190 twips
inline constexpr int HeadX = 8;
inline constexpr int HeadY = 15;
inline constexpr int ButtonWidth = 75;
inline constexpr int ButtonHeight = 30;
} // namespace BoxLayout

struct ButtonPlace {
    Button button;
    int x;
    bool operator==(const ButtonPlace&) const = default;
};

/**
 * The buttons of a style, left to right, with the x of each left edge: 1 Yes/No/Cancel,
 * 2 Yes/No, 3 OK/Cancel, 4 and every other value a single OK.
 */
std::vector<ButtonPlace> ButtonsForStyle(int style);

/** 0 Cancel, 1 OK, 2 Yes, 3 No. */
std::int16_t ResultOf(Button button);

/**
 * The answer of a box that closed without a button press (the application quitting under
 * it): the answer that changes nothing, Cancel where the style has it, else No, else OK.
 */
std::int16_t ResultWithoutButton(int style);

/** The message box's animation: no float and no gaze, one picture per tick. */
class MessageAnimation {
public:
    /** One tick: the picture to draw at (HeadX, HeadY), then loads `MsgLetters` if they changed. */
    int Tick(std::string& MsgLetters);

    FrameSet frames;
};

} // namespace core::head
