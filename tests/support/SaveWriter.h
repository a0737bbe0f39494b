#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/** The "key" "value" pairs of one block of a saved game, in order. */
using SaveBlock = std::vector<std::pair<std::string, std::string>>;

/** How a saved game is written: line end, and what follows "{" on a block's first line. */
struct SaveStyle {
    std::string lineEnd = "\r\n";
    std::string openingTail; // for example " // #3"
};

/** A saved game: header lines, then the blocks (globals, world, player, ...). */
std::string makeSave(const std::vector<SaveBlock>& blocks, const SaveStyle& style = {});

/** A single-player save of level `map` with the usual keys; `player` overrides player values. */
std::string typicalSave(const SaveStyle& style = {});

/** The globals, world and player blocks of typicalSave(). */
SaveBlock typicalGlobals();
SaveBlock typicalWorld();
SaveBlock typicalPlayer();

} // namespace support
