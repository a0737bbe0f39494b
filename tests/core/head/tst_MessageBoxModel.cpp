/*
 * Checks the message box model on its own: which buttons each box style shows and at which x, the
 * result number of each button, the result a style gives when the box closes with no button
 * pressed, and how the animation steps through a script of frame letters.
 */
#include "core/head/MessageBoxModel.h"

#include <gtest/gtest.h>

using namespace core::head;

TEST(MessageBoxModel, ButtonsOfEachStyle) {
    using B = Button;
    const std::vector<ButtonPlace> single{{B::Ok, 112}};
    EXPECT_EQ(ButtonsForStyle(1), (std::vector<ButtonPlace>{{B::Yes, 8}, {B::No, 112}, {B::Cancel, 216}}));
    EXPECT_EQ(ButtonsForStyle(2), (std::vector<ButtonPlace>{{B::Yes, 72}, {B::No, 152}}));
    EXPECT_EQ(ButtonsForStyle(3), (std::vector<ButtonPlace>{{B::Ok, 72}, {B::Cancel, 152}}));
    // Any style other than 1, 2 or 3, including zero, negatives and the largest 16-bit value, gets
    // the lone Ok button at 112.
    for (int style : {4, 0, 5, -1, 32767}) {
        SCOPED_TRACE(style);
        EXPECT_EQ(ButtonsForStyle(style), single);
    }
    // Every button fits inside the box.
    for (int style = 0; style <= 5; ++style) {
        for (const ButtonPlace& p : ButtonsForStyle(style)) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x + BoxLayout::ButtonWidth, BoxLayout::Width);
        }
    }
}

TEST(MessageBoxModel, Results) {
    EXPECT_EQ(ResultOf(Button::Cancel), 0);
    EXPECT_EQ(ResultOf(Button::Ok), 1);
    EXPECT_EQ(ResultOf(Button::Yes), 2);
    EXPECT_EQ(ResultOf(Button::No), 3);
    // A box closed under the user answers what changes nothing.
    EXPECT_EQ(ResultWithoutButton(1), Result::Cancel);
    EXPECT_EQ(ResultWithoutButton(2), Result::No);
    EXPECT_EQ(ResultWithoutButton(3), Result::Cancel);
    EXPECT_EQ(ResultWithoutButton(4), Result::Ok);
    EXPECT_EQ(ResultWithoutButton(7), Result::Ok);
}

TEST(MessageBoxModel, AnimationCyclesTheScriptWithoutEnd) {
    MessageAnimation box;
    std::string letters = ScriptLetters("08 gfahihaf");
    std::string seen;
    // Tick returns the frame as an offset from 'a'; after the first frame the same eight letters
    // repeat, so 19 ticks show the cycle twice and part of a third.
    for (int i = 0; i < 19; ++i) seen += static_cast<char>('a' + box.Tick(letters));
    EXPECT_EQ(seen, "afahihafgfahihafgfa");

    // The frame that was due is drawn once more, then the index wraps onto "a".
    std::string none = ScriptLetters("garbage");
    EXPECT_EQ(box.Tick(none), 'h' - 'a');
    // ScriptLetters leaves just "a" for text it cannot use, and the animation's index keeps
    // counting from where the longer script left it.
    EXPECT_EQ(none, "a");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(box.Tick(none), 0);
}
