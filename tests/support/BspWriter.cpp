/*
 * Builds Quake BSP map files in memory for tests. entityText renders entities as compiler-style
 * text, playableEntities and unplayableEntities choose which entities that text holds, and
 * makeBspWithLump writes the header and appends the text. makeBsp and makeBspWithMagic start from
 * that layout and then overwrite the first four bytes.
 */
#include "support/BspWriter.h"

#include "support/PakWriter.h"

namespace support {

namespace {
constexpr std::int32_t LumpCount = 15;
// A 4-byte version followed by an offset and a length for each of the 15 lumps: 4 + 15 * 8 = 124
// bytes.
constexpr std::int32_t HeaderSize = 4 + LumpCount * 8;
} // namespace

std::string entityText(const std::vector<Entity>& entities) {
    std::string text;
    for (const Entity& entity : entities) {
        text += "{\n";
        // Keys and values are written as given, without escaping.
        for (const auto& [key, value] : entity) text += "\"" + key + "\" \"" + value + "\"\n";
        text += "}\n";
    }
    return text;
}

std::string playableEntities(std::string_view message) {
    Entity world = {{"classname", "worldspawn"}};
    if (!message.empty()) world.emplace_back("message", std::string(message));
    world.emplace_back("wad", "gfx/base.wad");
    // Only this set has an info_player_start and a wad key; the unplayable set has a light
    // instead.
    return entityText({world, {{"classname", "info_player_start"}, {"origin", "0 0 24"}, {"angle", "90"}}});
}

std::string unplayableEntities(std::string_view message) {
    Entity world = {{"classname", "worldspawn"}};
    if (!message.empty()) world.emplace_back("message", std::string(message));
    return entityText({world, {{"classname", "light"}, {"origin", "0 0 64"}}});
}

std::string makeBspWithLump(std::string_view entities, std::int32_t lumpOffset, std::int32_t lumpLength) {
    std::string bsp = int32Bytes(29) + int32Bytes(lumpOffset) + int32Bytes(lumpLength);
    auto lumpEnd = HeaderSize + static_cast<std::int32_t>(entities.size());
    // Lumps 1 to 14 all point at the end of the entity text with length 0. For example, 10 bytes
    // of entities give each of them offset 134.
    for (std::int32_t i = 1; i < LumpCount; ++i) bsp += int32Bytes(lumpEnd) + int32Bytes(0);
    bsp.append(entities);
    return bsp;
}

std::string makeBsp(std::string_view entities, std::int32_t version) {
    // Lump 0 starts right after the header and is exactly as long as the entity text; the version
    // field is overwritten afterwards.
    std::string bsp = makeBspWithLump(entities, HeaderSize, static_cast<std::int32_t>(entities.size()));
    bsp.replace(0, 4, int32Bytes(version));
    return bsp;
}

std::string makeBspWithMagic(std::string_view entities, std::string_view magic) {
    std::string bsp = makeBsp(entities);
    // Only the first four bytes of `magic` are used.
    bsp.replace(0, 4, std::string(magic.substr(0, 4)));
    return bsp;
}

} // namespace support
