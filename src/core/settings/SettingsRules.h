#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rules that keep the settings file readable: what a value, a QuakeSet name and a
// saved window position may be. They need no display; the windows apply them.
namespace core::settings {

/**
 * `text` with every line break (CR LF, a lone CR or a lone LF) turned into one space:
 * a value of the settings file is one line, so no single-line field may hold a break.
 */
std::string SingleLineText(std::string_view text);

/** True when SingleLineText would change `text`. */
bool HasLineBreak(std::string_view text) noexcept;

/**
 * Why `name` cannot be a QuakeSet name, as the message shown to the player; empty when it
 * can. A name must come back unchanged from the settings file: not empty, no ",", no "[",
 * no control character (tab included), no space at either end.
 */
std::string QuakeSetNameRefusal(std::string_view name);

/**
 * Whether two game directories are the same one: file names are bytes and letter case
 * matters, so "/games/GAME" and "/games/game" are different directories.
 */
bool SameGameDirectory(std::string_view a, std::string_view b) noexcept;

/** A rectangle in pixels: left, top, width, height. */
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/** A top-left corner in pixels. */
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

/**
 * Where a window whose frame is `frame` goes so that a player can reach its title bar
 * (the top `titleBarHeight` pixels of the frame). When enough of the title bar lies on one
 * of the screens' available `areas` to grab it, the window stays; otherwise it is moved, as
 * little as it takes, into the area nearest to its title bar. No areas: it stays.
 */
PixelPoint ReachableWindowPosition(const PixelRect& frame, int titleBarHeight, const std::vector<PixelRect>& areas);

} // namespace core::settings
