/*
 * Prepares values for the settings file: line breaks in single-line values become spaces, a
 * QuakeSet name gets a refusal message or none, and a saved window position is moved onto a screen
 * area when its title bar is out of reach. The span helpers compute in 64 bits, so that adding a
 * start and a length, both ints, cannot overflow.
 */
#include "core/settings/SettingsRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace core::settings {
namespace {

// The cast to unsigned char keeps bytes of 0x80 and above, such as UTF-8 sequences, from counting
// as control characters.
bool isControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// The title bar counts as reachable with this much of its width on one screen.
constexpr int GripWidth = 48;

// Distance along one axis between two spans, 0 when they touch or overlap: [0,10) and [15,20) give
// 5.
std::int64_t gap(int aStart, int aLength, int bStart, int bLength) {
    const std::int64_t aEnd = std::int64_t(aStart) + aLength;
    const std::int64_t bEnd = std::int64_t(bStart) + bLength;
    if (aEnd <= bStart) return bStart - aEnd;
    if (bEnd <= aStart) return aStart - bEnd;
    return 0;
}

// Length the two spans share, never negative: [0,100) and [60,200) give 40, and disjoint spans
// give 0.
std::int64_t overlap(int aStart, int aLength, int bStart, int bLength) {
    const std::int64_t start = std::max<std::int64_t>(aStart, bStart);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t(aStart) + aLength, std::int64_t(bStart) + bLength);
    return std::max<std::int64_t>(0, end - start);
}

// Moves [start, start + length) into [areaStart, areaStart + areaLength) as little as it
// takes; a window larger than the area keeps its start at the area's start.
int fitInto(int start, int length, int areaStart, int areaLength) {
    // Last start that keeps the whole window inside. For area [0,1000) and length 300 it is 700,
    // so start 900 becomes 700. Length 1200 gives -200, so the start becomes 0.
    const std::int64_t last = std::int64_t(areaStart) + areaLength - length;
    if (last <= areaStart) return areaStart;
    return static_cast<int>(std::clamp<std::int64_t>(start, areaStart, last));
}

} // namespace

bool HasLineBreak(std::string_view text) noexcept { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string SingleLineText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR directly followed by LF counts as one break, so "a\r\nb" gives "a b" while
            // "a\r\rb" gives "a  b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string QuakeSetNameRefusal(std::string_view name) {
    // The checks run in this order and the first that fails gives the message. Emptiness comes
    // first, so front() and back() are never called on an empty name.
    if (name.empty()) return "QuakeSet must have a name!";
    if (name.find(',') != std::string_view::npos) return "A QuakeSet may not contain a comma in its name.";
    if (std::any_of(name.begin(), name.end(), isControl)) {
        return "A QuakeSet may not contain a tab, a line break or any other control character in its name.";
    }
    if (name.front() == ' ' || name.back() == ' ') return "A QuakeSet name may not begin or end with a space.";
    if (name.find('[') != std::string_view::npos) return "A QuakeSet may not contain a [ in its name.";
    return {};
}

bool SameGameDirectory(std::string_view a, std::string_view b) noexcept { return a == b; }

PixelPoint ReachableWindowPosition(const PixelRect& frame, int titleBarHeight, const std::vector<PixelRect>& areas) {
    const PixelPoint stay{frame.left, frame.top};
    if (areas.empty()) return stay;
    const int barHeight = std::max(1, titleBarHeight);
    // At most 48 pixels of the bar's width must be on an area, and a narrower window needs only
    // its own width.
    const std::int64_t needWidth = std::min(GripWidth, std::max(1, frame.width));
    // This is half the bar's height, rounded up: a 25-pixel bar needs 13 rows on the area.
    const std::int64_t needHeight = (barHeight + 1) / 2;

    const PixelRect* nearest = nullptr;
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (const PixelRect& a : areas) {
        if (a.width <= 0 || a.height <= 0) continue;
        if (overlap(frame.left, frame.width, a.left, a.width) >= needWidth &&
            overlap(frame.top, barHeight, a.top, a.height) >= needHeight) {
            return stay;
        }
        const std::int64_t dx = gap(frame.left, frame.width, a.left, a.width);
        const std::int64_t dy = gap(frame.top, barHeight, a.top, a.height);
        // Squared distance from the title-bar strip to the area. The strict comparison keeps the
        // earlier area when two are equally near.
        const std::int64_t distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &a;
        }
    }
    if (nearest == nullptr) return stay;
    // The whole frame is fitted, not only its bar. A frame at left -500, width 400, top 100 and
    // under 980 high, with area 0,0,1920,1080, goes to x 0 and keeps y 100.
    return {fitInto(frame.left, frame.width, nearest->left, nearest->width),
            fitInto(frame.top, frame.height, nearest->top, nearest->height)};
}

} // namespace core::settings
