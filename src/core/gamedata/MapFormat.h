#pragma once

#include <cstddef>
#include <string_view>

// Which BSP maps the catalogue lists: classic version 29 and the two large-map formats
// that today's engines play. Half-Life (30) and Quake II ("IBSP") maps stay out.
namespace core::gamedata {

enum class MapFormat {
    NotPlayable, ///< not a map of this game
    Bsp29,       ///< low byte of the version is 29
    Bsp2,        ///< magic "BSP2"
    Bsp2Psb,     ///< magic "2PSB" (the older large-map variant)
};

/**
 * The format of the map whose first `size` bytes are `header`: version 29 when the first
 * byte is 29 (the other three bytes are not examined), BSP2 or 2PSB by their four-byte
 * magic. All three keep the entity lump's offset and length at bytes 4 and 8.
 */
MapFormat mapFormatOf(const unsigned char* header, std::size_t size);

/** What is shown beside a map's title: "BSP2", "2PSB", or empty for version 29. */
std::string_view mapFormatLabel(MapFormat format);

} // namespace core::gamedata
