#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/** One entity: its key/value pairs in order. */
using Entity = std::vector<std::pair<std::string, std::string>>;

/** Entity text as map compilers write it: "{", one `"key" "value"` line per pair, "}". */
std::string entityText(const std::vector<Entity>& entities);

/**
 * Entity text of a playable map: a worldspawn with `message` (no message key when empty)
 * and an info_player_start.
 */
std::string playableEntities(std::string_view message = "");

/** Entity text without an info_player_start: a worldspawn with `message` and a light. */
std::string unplayableEntities(std::string_view message = "");

/**
 * A version-29 BSP map whose entity lump (lump 0) holds `entities`, placed right after
 * the 124-byte header; the other lumps are empty. `version` replaces the version field.
 */
std::string makeBsp(std::string_view entities, std::int32_t version = 29);

/** A map like makeBsp whose first four bytes are `magic` ("BSP2", "2PSB", "IBSP"). */
std::string makeBspWithMagic(std::string_view entities, std::string_view magic);

/** A map like makeBsp whose header claims the entity lump at `lumpOffset`, `lumpLength`. */
std::string makeBspWithLump(std::string_view entities, std::int32_t lumpOffset, std::int32_t lumpLength);

} // namespace support
