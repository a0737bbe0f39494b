/*
 * Builds saved-game text for tests. makeSave writes fixed header lines, then each block as "{",
 * its "key" "value" lines in the given order, and "}", ending every line with style.lineEnd.
 * typicalSave feeds it the globals, world and player blocks, in that order.
 */
#include "support/SaveWriter.h"

namespace support {

std::string makeSave(const std::vector<SaveBlock>& blocks, const SaveStyle& style) {
    const std::string& e = style.lineEnd;
    std::string out = "5" + e + "Level One kills:  3/ 10" + e;
    // Sixteen identical "0.000000" lines follow the kills line.
    for (int i = 0; i < 16; ++i) out += "0.000000" + e;
    out += "0" + e + "e1m1" + e + "90.400000" + e + "m" + e;
    for (const SaveBlock& block : blocks) {
        // openingTail sits on the brace's own line, so " // #3" yields "{ // #3".
        out += "{" + style.openingTail + e;
        for (const auto& [key, value] : block) out += "\"" + key + "\" \"" + value + "\"" + e;
        out += "}" + e;
    }
    return out;
}

SaveBlock typicalGlobals() {
    return {{"self", "0"},           {"other", "0"},          {"world", "0"},
            {"time", "90.4"},        {"frametime", "0.0138"}, {"mapname", "e1m1"},
            {"deathmatch", "0"},     {"total_secrets", "3"},  {"total_monsters", "10"},
            {"found_secrets", "1"},  {"killed_monsters", "3"}};
}

SaveBlock typicalWorld() {
    return {{"modelindex", "1.000000"}, {"model", "maps/e1m1.bsp"}, {"message", "the Slipgate Complex"},
            {"classname", "worldspawn"}};
}

SaveBlock typicalPlayer() {
    return {{"modelindex", "2.000000"}, {"health", "87.5"},       {"ammo_shells", "25.000000"},
            {"ammo_nails", "0.000000"}, {"ammo_cells", "12.4"},  {"armorvalue", "150"},
            {"armortype", "0.600000"},  {"netname", "player"},   {"classname", "player"}};
}

std::string typicalSave(const SaveStyle& style) {
    return makeSave({typicalGlobals(), typicalWorld(), typicalPlayer()}, style);
}

} // namespace support
