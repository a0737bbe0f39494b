/*
 * Gives the message box its buttons for each style, maps buttons to result codes and steps the
 * box's animation. ResultWithoutButton reads ButtonsForStyle, so its answer for any style follows
 * from that style's buttons.
 */
#include "core/head/MessageBoxModel.h"

namespace core::head {

std::vector<ButtonPlace> ButtonsForStyle(int style) {
    switch (style) {
    case 1: return {{Button::Yes, 8}, {Button::No, 112}, {Button::Cancel, 216}};
    case 2: return {{Button::Yes, 72}, {Button::No, 152}};
    case 3: return {{Button::Ok, 72}, {Button::Cancel, 152}};
    default: return {{Button::Ok, 112}};
    }
}

std::int16_t ResultOf(Button button) {
    switch (button) {
    case Button::Cancel: return Result::Cancel;
    case Button::Ok: return Result::Ok;
    case Button::Yes: return Result::Yes;
    case Button::No: return Result::No;
    }
    return Result::Cancel;
}

std::int16_t ResultWithoutButton(int style) {
    bool hasNo = false;
    for (const ButtonPlace& place : ButtonsForStyle(style)) {
        // Cancel wins as soon as it is seen, while No is only remembered: style 2 gives No, and
        // style 4 or any other value gives Ok.
        if (place.button == Button::Cancel) return Result::Cancel;
        if (place.button == Button::No) hasNo = true;
    }
    return hasNo ? Result::No : Result::Ok;
}

int MessageAnimation::Tick(std::string& MsgLetters) {
    // The picture is taken before any reload, so the frame returned comes from the letters loaded
    // on an earlier tick.
    const int picture = frames.currentPicture();
    if (frames.LoadedLetters != MsgLetters) {
        frames.LoadAnimation(MsgLetters);
        frames.LoadedLetters = MsgLetters;
    }
    frames.advance();
    return picture;
}

} // namespace core::head
