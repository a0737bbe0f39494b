/*
 * Sorts map headers into playable formats and gives the label shown beside a title.
 */
#include "core/gamedata/MapFormat.h"

#include <cstring>

namespace core::gamedata {

namespace {
constexpr unsigned char Version29 = 29;
constexpr std::size_t MagicSize = 4;
} // namespace

MapFormat mapFormatOf(const unsigned char* header, std::size_t size) {
    // The version byte is tested before the size check, so a single byte of 29 is enough.
    if (size >= 1 && header[0] == Version29) return MapFormat::Bsp29;
    if (size < MagicSize) return MapFormat::NotPlayable;
    if (std::memcmp(header, "BSP2", MagicSize) == 0) return MapFormat::Bsp2;
    if (std::memcmp(header, "2PSB", MagicSize) == 0) return MapFormat::Bsp2Psb;
    return MapFormat::NotPlayable;
}

std::string_view mapFormatLabel(MapFormat format) {
    switch (format) {
    case MapFormat::Bsp2: return "BSP2";
    case MapFormat::Bsp2Psb: return "2PSB";
    // Version 29 and NotPlayable both get an empty label.
    default: return {};
    }
}

} // namespace core::gamedata
