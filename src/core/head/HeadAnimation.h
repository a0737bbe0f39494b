#pragma once

#include "core/head/HintScript.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Helping Head's animation, tick by tick, without any window: the head window's timer
// calls Tick() and draws what it returns.
namespace core::head {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

/** Head picture size and where the head window draws it (pixels). */
namespace HeadLayout {
inline constexpr int PictureWidth = 90;
inline constexpr int PictureHeight = 77;
inline constexpr int HeadLeft = 122;
inline constexpr int HeadTop = 8;
/** Cursor within this distance of the head's centre counts as straight ahead. */
inline constexpr int CentreBand = 25;
inline constexpr int FarX = 95;
inline constexpr int FarY = 88;
inline constexpr int FloatMaxX = 10;
inline constexpr int FloatMaxY = 13;
} // namespace HeadLayout

/** The program-wide values HeadSays writes and the head window's timer reads. */
struct HeadScript {
    std::string HeadLetters;
    int HeadMotion = Motion::Still;
    /**
     * HeadLetters holds the "m" the gaze step leaves behind rather than letters of a hint.
     * Without this a hint whose letters are "m" would keep showing the last gaze picture.
     */
    bool lettersFromGaze = false;

    /** What HeadSays does with a parsed hint (the label text is the window's business). */
    void says(const Hint& hint);
};

/** The loaded pictures of an animation and the frame to draw next. */
class FrameSet {
public:
    /** Starts with the animation "a" at frame 0. */
    FrameSet();

    /** Back to the start: the animation "a", frame 0, LoadedLetters "a". */
    void reset();

    /** Loads the pictures of `letters` ("" becomes "a", also in the caller's string). */
    void LoadAnimation(std::string& letters);
    /** The picture of FrameIndex (frame 0 if the index is out of range, which ticks never leave it). */
    int currentPicture() const;
    /** FrameIndex + 1, back to 0 past the last frame. */
    void advance();

    std::vector<int> Frames;
    std::string LoadedLetters;
    int FrameIndex = 0;
};

/** What one tick asks the window to do with its drawing. */
struct DrawStep {
    enum class Kind { None, Picture, Clear };
    Kind kind = Kind::None;
    int picture = NoPicture;
    Point at;
    bool operator==(const DrawStep&) const = default;
};

/** The gaze table: picture letter by row (far above .. far below) * 5 + column (far left .. far right). */
inline constexpr std::array<std::string_view, 25> GazeTable = {
    "j", "c", "c", "c", "k", //
    "g", "j", "b", "k", "i", //
    "g", "f", "a", "h", "i", //
    "g", "l", "d", "m", "i", //
    "l", "e", "e", "e", "m",
};

/** Screen position of the head's centre for a window whose client area starts at `windowOrigin`. */
Point HeadCentre(Point windowOrigin);

/** Gaze table column (0..4) and row (0..4) for a cursor relative to the head's centre. */
int GazeColumn(int cursorX, int centreX);
int GazeRow(int cursorY, int centreY);
/** The picture letter the head shows to look at `cursor`. */
std::string_view GazeLetter(Point cursor, Point centre);

/** The head window's animation state and its 80 ms tick. */
class HeadAnimation {
public:
    /**
     * One timer tick. `cursor` is the mouse position on the screen, `windowOrigin` the
     * screen position of the window's drawing area (both in pixels). Returns what to draw.
     */
    DrawStep Tick(HeadScript& script, Point cursor, Point windowOrigin);

    FrameSet frames;
    int FloatX = 0;
    int FloatY = 0;
    int FloatStepX = 1;
    int FloatStepY = 1;
    bool HeadCleared = false;

private:
    bool m_framesFromGaze = false;
};

inline constexpr std::string_view IAmHelpingHeadHint =
    "01 a2I am Helping Head!  Move your mouse over an area, and I will reveal all I know.  Which is not much right now.";
inline constexpr std::string_view FloatSpaceHint =
    "13 amlicdegahbfk0PLEASE DO NOT VIOLATE THE FLOAT SPACE OF HELPING HEAD!!!  Sharp objects such as your cursor "
    "remind Head of the tragic incident which separated him from his body...";
inline constexpr std::string_view DisclaimerHint =
    "01 a2This is temporary.  It tells you the version and let's you know that I am not complete.  I will be much "
    "smarter in the future.  So watch out!";

/**
 * The hint of the head window's own background at `mouse` (window pixels): the head's float
 * space, the rest of the window, or nothing beside the head inside its band.
 */
std::optional<std::string_view> HeadWindowHint(Point mouse, int FloatX, int FloatY);

} // namespace core::head
