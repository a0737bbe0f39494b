/*
 * Tests the animated helper head. A HeadScript holds the hint set by says(ParseHint(...)), and
 * each Tick(script, mouse, window) advances one frame and returns a DrawStep: draw a picture,
 * clear, or nothing. Picture numbers are letter minus 'a', and the position is (122, 8) plus the
 * float offset. Tick keeps frame index, loaded letters, gaze, float position and step, and the
 * cleared flag between calls. Newly set letters take effect a tick late. A cursor-following hint
 * draws the gaze worked out on the previous tick.
 */
#include "core/head/HeadAnimation.h"

#include <gtest/gtest.h>

using namespace core::head;

namespace {

constexpr Point Origin{0, 0};
// The head's centre is its picture origin (122, 8) plus (45, 38), giving (167, 46);
// HeadCentre({300, 40}) below gives (467, 86) the same way.
constexpr Point Centre{0 + 122 + 45, 0 + 8 + 38};

HeadScript says(std::string_view hint) {
    HeadScript script;
    script.says(ParseHint(hint));
    return script;
}

int picture(char letter) { return letter - 'a'; }

// The expected position ignores the window position passed to Tick and depends only on the float
// offsets.
DrawStep drawn(char letter, int floatX = 0, int floatY = 0) {
    return {DrawStep::Kind::Picture, picture(letter), {122 + floatX, 8 + floatY}};
}

} // namespace

TEST(HeadAnimation, GazeLetterByCursor) {
    struct Case {
        const char* name;
        int dx, dy;
        const char* letter;
    } cases[] = {
        {"centre", 0, 0, "a"},
        {"30 right", 30, 0, "h"},
        {"100 right", 100, 0, "i"},
        {"100 above and left", -100, -100, "j"},
        {"just inside the centre band", 24, -24, "a"},
        {"on the band's edge", 25, 0, "h"},
        {"left band edge", -25, 0, "f"},
        {"far right starts at 95", 95, 0, "i"},
        {"94 right", 94, 0, "h"},
        {"far left starts at 95", -95, 0, "g"},
        {"94 left", -94, 0, "f"},
        {"far above starts at 88", 0, -88, "c"},
        {"87 above", 0, -87, "b"},
        {"far below starts at 88", 0, 88, "e"},
        {"87 below", 0, 87, "d"},
        {"far below far left", -200, 200, "l"},
        {"far below far right", 200, 200, "m"},
        {"far above far right", 200, -200, "k"},
        {"below left", -50, 50, "l"},
        {"above right", 50, -50, "k"},
        {"far left below", -200, 50, "g"},
        {"far right above", 200, -50, "i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GazeLetter({Centre.x + c.dx, Centre.y + c.dy}, Centre), c.letter);
    }
    EXPECT_EQ(HeadCentre({300, 40}), (Point{300 + 167, 40 + 46}));
}

TEST(HeadAnimation, FollowingTheCursorShowsTheGazeOfThePreviousTick) {
    HeadAnimation head;
    HeadScript script = says("01 a2Move your mouse over an area");
    const Point window{200, 100};
    const Point right30{HeadCentre(window).x + 30, HeadCentre(window).y};
    const Point farRight{HeadCentre(window).x + 100, HeadCentre(window).y};

    // The first tick draws the start picture 'a' even though the cursor is 30 right. The gaze 'h'
    // from this tick appears on the next one, together with the float's first step to (1, 1).
    EXPECT_EQ(head.Tick(script, right30, window), drawn('a'));
    EXPECT_EQ(script.HeadLetters, "m");
    EXPECT_EQ(head.Tick(script, farRight, window), drawn('h', 1, 1));
    EXPECT_EQ(head.frames.LoadedLetters, "m");
    EXPECT_EQ(head.Tick(script, farRight, window), drawn('i', 2, 2));
    // Back at the centre, the far-right gaze from the previous tick is still drawn.
    EXPECT_EQ(head.Tick(script, HeadCentre(window), window), drawn('i', 3, 3));
    EXPECT_EQ(head.Tick(script, HeadCentre(window), window), drawn('a', 4, 4));

    // The mouse-move handlers repeat the hint at every movement: the gaze goes on.
    script.says(ParseHint("01 a2Move your mouse over an area"));
    // Repeating the same hint does not reset the gaze: the centre gaze from the last tick is
    // drawn, then far right.
    EXPECT_EQ(head.Tick(script, farRight, window), drawn('a', 5, 5));
    EXPECT_EQ(head.Tick(script, farRight, window), drawn('i', 6, 6));
}

TEST(HeadAnimation, HintOfLetterMAfterGazeShowsItsOwnPicture) {
    HeadAnimation head;
    HeadScript script = says("01 a2");
    const Point above{Centre.x, Centre.y - 60};
    head.Tick(script, above, Origin);
    // 60 above the centre lies between 25 and 87, so the gaze is 'b'.
    EXPECT_EQ(head.Tick(script, above, Origin).picture, picture('b'));

    script.says(ParseHint("01 m0Down and right"));
    // The hint with letter 'm' and motion 0 shows its own picture from the second tick on and no
    // longer follows the cursor.
    EXPECT_EQ(head.Tick(script, above, Origin).picture, picture('b')); // drawn before the new letters load
    EXPECT_EQ(head.Tick(script, above, Origin).picture, picture('m'));
    EXPECT_EQ(head.Tick(script, above, Origin).picture, picture('m'));
}

TEST(HeadAnimation, IndexWrapsWhenAnimationShrinks) {
    HeadAnimation head;
    HeadScript script = says("13 amlicdegahbfk0");
    const std::string letters = "amlicdegahbfk";
    // The first tick still draws the start picture and loads the 13 letters.
    EXPECT_EQ(head.Tick(script, Centre, Origin), drawn('a'));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(head.Tick(script, Centre, Origin), drawn(letters[static_cast<std::size_t>(i)]));
    }
    ASSERT_EQ(head.frames.FrameIndex, 5);

    script.says(ParseHint("01 b0"));
    // Frame index 5 is past the end of the new one-letter set. The old set's letter at index 5 is
    // still drawn once, then the index wraps to 0.
    EXPECT_EQ(head.Tick(script, Centre, Origin), drawn(letters[5])); // last frame of the old set
    EXPECT_EQ(head.frames.FrameIndex, 0);
    EXPECT_EQ(head.Tick(script, Centre, Origin), drawn('b'));
    EXPECT_EQ(head.Tick(script, Centre, Origin), drawn('b'));
}

TEST(HeadAnimation, RepeatingTheSameHintDoesNotRestart) {
    HeadAnimation head;
    const char* hint = "08 gfahihaf0Sure...";
    HeadScript script = says(hint);
    head.Tick(script, Centre, Origin);
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        script.says(ParseHint(hint));
        seen += static_cast<char>('a' + head.Tick(script, Centre, Origin).picture);
    }
    // The first tick drew the start picture. The next ten continue the eight letters from index 1
    // and wrap back to 'g', showing that the repeated hint never resets the frame index.
    EXPECT_EQ(seen, "fahihafgfa");
}

TEST(HeadAnimation, FloatStaysInItsSpace) {
    HeadAnimation head;
    HeadScript script = says("01 a1");
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 1000; ++i) {
        const DrawStep step = head.Tick(script, Centre, Origin);
        ASSERT_EQ(step.kind, DrawStep::Kind::Picture);
        minX = std::min(minX, head.FloatX);
        maxX = std::max(maxX, head.FloatX);
        minY = std::min(minY, head.FloatY);
        maxY = std::max(maxY, head.FloatY);
    }
    // Motion 1 keeps the float within -1 to 11 horizontally and -1 to 14 vertically over 1000
    // ticks.
    EXPECT_EQ(minX, -1);
    EXPECT_EQ(maxX, 11);
    EXPECT_EQ(minY, -1);
    EXPECT_EQ(maxY, 14);

    // Motion 0 keeps the last offset.
    const int x = head.FloatX, y = head.FloatY;
    script.says(ParseHint("01 a0"));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(head.Tick(script, Centre, Origin).at, (Point{122 + x, 8 + y}));
    EXPECT_EQ(head.FloatX, x);
    EXPECT_EQ(head.FloatY, y);
}

TEST(HeadAnimation, FloatTurnsAtTheDocumentedTicks) {
    HeadAnimation head;
    HeadScript script = says("01 a1");
    // Each tick moves both axes by one. After 11 ticks X reaches 11 and its step turns to -1 while
    // Y still climbs. Three ticks later Y turns at 14, and X has come back to 11 - 3 = 8.
    for (int i = 0; i < 11; ++i) head.Tick(script, Centre, Origin);
    EXPECT_EQ(head.FloatX, 11);
    EXPECT_EQ(head.FloatStepX, -1);
    EXPECT_EQ(head.FloatStepY, 1);
    for (int i = 0; i < 3; ++i) head.Tick(script, Centre, Origin);
    EXPECT_EQ(head.FloatY, 14);
    EXPECT_EQ(head.FloatStepY, -1);
    EXPECT_EQ(head.FloatX, 8);
}

TEST(HeadAnimation, ClearMarkClearsOnce) {
    HeadAnimation head;
    HeadScript script = says("01 a0");
    EXPECT_EQ(head.Tick(script, Centre, Origin).kind, DrawStep::Kind::Picture);

    script.says(ParseHint("01 `0Helping Head is in the Message Box right now."));
    // The backtick letter clears on the first tick, then gives None and no more clears until a
    // drawable letter returns, which also resets HeadCleared.
    EXPECT_EQ(head.Tick(script, Centre, Origin).kind, DrawStep::Kind::Clear);
    EXPECT_TRUE(head.HeadCleared);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(head.Tick(script, Centre, Origin).kind, DrawStep::Kind::None);

    script.says(ParseHint("01 a0back"));
    EXPECT_EQ(head.Tick(script, Centre, Origin), drawn('a'));
    EXPECT_FALSE(head.HeadCleared);

    script.says(ParseHint("01 `0again"));
    EXPECT_EQ(head.Tick(script, Centre, Origin).kind, DrawStep::Kind::Clear);
    EXPECT_EQ(head.Tick(script, Centre, Origin).kind, DrawStep::Kind::None);
}

TEST(HeadAnimation, EmptyLettersBecomeA) {
    HeadAnimation head;
    HeadScript script = says("00 0No letters at all");
    // A zero count leaves no letters, so both the script's letters and the loaded frames become
    // "a".
    head.Tick(script, Centre, Origin);
    EXPECT_EQ(script.HeadLetters, "a");
    EXPECT_EQ(head.frames.LoadedLetters, "a");
    EXPECT_EQ(head.Tick(script, Centre, Origin), drawn('a'));
}

TEST(HeadAnimation, WindowHintsByPosition) {
    struct Case {
        const char* name;
        Point mouse;
        int floatX, floatY;
        std::optional<std::string_view> hint;
    } cases[] = {
        {"above the band", {150, 7}, 0, 0, IAmHelpingHeadHint},
        {"below the band", {150, 69}, 0, 0, IAmHelpingHeadHint},
        {"band follows the float", {150, 69}, 5, 5, FloatSpaceHint},
        {"on the head", {122, 8}, 0, 0, FloatSpaceHint},
        {"head's right edge", {182, 68}, 0, 0, FloatSpaceHint},
        {"beside the head, left", {121, 30}, 0, 0, std::nullopt},
        {"beside the head, right", {183, 30}, 0, 0, std::nullopt},
        {"float moves the head", {130, 30}, 10, 0, std::nullopt},
        {"negative float", {121, 7}, -1, -1, FloatSpaceHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeadWindowHint(c.mouse, c.floatX, c.floatY), c.hint);
    }
    // FloatSpaceHint animates the full 13-letter set.
    EXPECT_EQ(ParseHint(FloatSpaceHint).letters, "amlicdegahbfk");
}
