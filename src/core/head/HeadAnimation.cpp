/*
 * Drives an animated head. HeadScript holds the letters and motion a hint asks for, FrameSet turns
 * letters into a cycling list of picture numbers, and HeadAnimation::Tick decides what each call
 * draws. A tick draws the current frame, reloads the frames when the script's letters change,
 * loads a gaze animation when the motion follows the cursor, steps the frame index and bounces a
 * float offset. The gaze helpers map the cursor's position relative to the head's centre to one of
 * 25 GazeTable cells, indexed as row * 5 + column.
 */
#include "core/head/HeadAnimation.h"

namespace core::head {

void HeadScript::says(const Hint& hint) {
    HeadLetters = hint.letters;
    HeadMotion = hint.motion;
    // The letters now come from the hint, not from the gaze.
    lettersFromGaze = false;
}

FrameSet::FrameSet() { reset(); }

void FrameSet::reset() {
    LoadedLetters.assign(1, 'a');
    LoadAnimation(LoadedLetters);
    FrameIndex = 0;
}

void FrameSet::LoadAnimation(std::string& letters) { Frames = core::head::LoadAnimation(letters); }

int FrameSet::currentPicture() const {
    if (Frames.empty()) return NoPicture;
    // An out-of-range index falls back to the first picture instead of reading past the end.
    if (FrameIndex < 0 || static_cast<std::size_t>(FrameIndex) >= Frames.size()) return Frames.front();
    return Frames[static_cast<std::size_t>(FrameIndex)];
}

void FrameSet::advance() {
    ++FrameIndex;
    // The index wraps after the last frame; with 3 frames it runs 0, 1, 2, 0.
    if (FrameIndex < 0 || static_cast<std::size_t>(FrameIndex) >= Frames.size()) FrameIndex = 0;
}

Point HeadCentre(Point windowOrigin) {
    return {windowOrigin.x + HeadLayout::HeadLeft + HeadLayout::PictureWidth / 2,
            windowOrigin.y + HeadLayout::HeadTop + HeadLayout::PictureHeight / 2};
}

int GazeColumn(int x, int cx) {
    int column = 0;
    // Columns run 0 (far left) to 4 (far right). A cursor exactly FarX to the left gets 0, and
    // exactly FarX to the right gets 4.
    if (x <= cx) column = x > cx - HeadLayout::FarX ? 1 : 0;
    else column = x >= cx + HeadLayout::FarX ? 4 : 3;
    // The centre band is checked last, so it overrides the side columns.
    if (cx - HeadLayout::CentreBand < x && x < cx + HeadLayout::CentreBand) column = 2;
    return column;
}

int GazeRow(int y, int cy) {
    int row = 0;
    if (y <= cy) row = y > cy - HeadLayout::FarY ? 1 : 0;
    else row = y < cy + HeadLayout::FarY ? 3 : 4;
    // As for columns, the centre band overrides rows 1 and 3.
    if (cy - HeadLayout::CentreBand < y && y < cy + HeadLayout::CentreBand) row = 2;
    return row;
}

std::string_view GazeLetter(Point cursor, Point centre) {
    const int row = GazeRow(cursor.y, centre.y);
    const int column = GazeColumn(cursor.x, centre.x);
    return GazeTable[static_cast<std::size_t>(row * 5 + column)];
}

DrawStep HeadAnimation::Tick(HeadScript& script, Point cursor, Point windowOrigin) {
    DrawStep step;
    // ClearMark letters mean the head should be hidden instead of drawn.
    if (script.HeadLetters != ClearMark) {
        HeadCleared = false;
        const int picture = frames.currentPicture();
        if (picture != NoPicture) {
            step = {DrawStep::Kind::Picture, picture,
                    {HeadLayout::HeadLeft + FloatX, HeadLayout::HeadTop + FloatY}};
        }
        // The frames hold a gaze picture while the letters are the gaze's "m"; a hint
        // that really says "m" must still load its own picture.
        if (frames.LoadedLetters != script.HeadLetters || (m_framesFromGaze && !script.lettersFromGaze)) {
            frames.LoadAnimation(script.HeadLetters);
            // LoadedLetters is assigned after loading, so it records the letters as they stand
            // once loading is done.
            frames.LoadedLetters = script.HeadLetters;
            m_framesFromGaze = false;
        }
    } else if (!HeadCleared) {
        // The clear step is emitted only once; HeadCleared suppresses repeats until the letters
        // stop being ClearMark.
        step.kind = DrawStep::Kind::Clear;
        HeadCleared = true;
    }

    if (script.HeadMotion == Motion::FollowCursor) {
        script.HeadLetters = std::string(GazeLetter(cursor, HeadCentre(windowOrigin)));
        // While following the cursor, gaze frames are loaded on every call without updating
        // LoadedLetters, and m_framesFromGaze tells the next call what the frames hold.
        frames.LoadAnimation(script.HeadLetters);
        m_framesFromGaze = true;
        script.HeadLetters.assign(1, 'm');
        script.lettersFromGaze = true;
    }

    // The frame index advances after the step was chosen, so this call draws the frame from before
    // the advance.
    frames.advance();

    // Motion values are compared by order: Float and every value after it make the head float.
    if (script.HeadMotion >= Motion::Float) {
        FloatY += FloatStepY;
        FloatX += FloatStepX;
        // Each step reverses only after its limit is passed, so an offset can reach one beyond
        // FloatMaxX or FloatMaxY and can reach -1.
        if (FloatY > HeadLayout::FloatMaxY) FloatStepY = -1;
        if (FloatX > HeadLayout::FloatMaxX) FloatStepX = -1;
        if (FloatX < 0) FloatStepX = 1;
        if (FloatY < 0) FloatStepY = 1;
    }
    return step;
}

std::optional<std::string_view> HeadWindowHint(Point mouse, int FloatX, int FloatY) {
    constexpr int BandHeight = 60;
    constexpr int HitWidth = 60;
    const int top = HeadLayout::HeadTop + FloatY;
    // Outside the 60-pixel band below the floated head's top, the general helping hint is shown.
    if (mouse.y < top || mouse.y > top + BandHeight) return IAmHelpingHeadHint;
    const int left = HeadLayout::HeadLeft + FloatX;
    // Inside the band, a 60-pixel-wide span from the head's left edge gives the float hint;
    // elsewhere in the band there is no hint.
    if (left <= mouse.x && mouse.x <= left + HitWidth) return FloatSpaceHint;
    return std::nullopt;
}

} // namespace core::head
