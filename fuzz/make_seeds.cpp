// Writes the seed corpus for the fuzz targets: small archives and maps made with the
// tests' fixture writers, good ones and ones broken in each way the readers check.
// Usage: make_fuzz_seeds DIR  (writes DIR/pak/*, DIR/map/* and DIR/sav/*)
#include "support/BspWriter.h"
#include "support/PakWriter.h"
#include "support/SaveWriter.h"
#include "support/TempDir.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace support;

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, kept apart from 0 for success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The playable map is reused as a map seed and inside two PAK seeds.
    const std::string playable = makeBsp(playableEntities("Level One"));
    // A 31-character message for the long-message seeds.
    const std::string thirtyOne(31, 'm');

    const std::vector<std::pair<std::string, std::string>> maps = {
        {"playable.bsp", playable},
        {"no_message.bsp", makeBsp(playableEntities())},
        {"long_message.bsp", makeBsp(playableEntities(thirtyOne))},
        {"no_player_start.bsp", makeBsp(unplayableEntities("Box"))},
        {"version_30.bsp", makeBsp(playableEntities("Half"), 30)},
        {"bsp2.bsp", makeBspWithMagic(playableEntities("Large"), "BSP2")},
        {"2psb.bsp", makeBspWithMagic(playableEntities("Large"), "2PSB")},
        {"quake2.bsp", makeBspWithMagic(playableEntities("Other"), "IBSP")},
        {"lump_past_eof.bsp", makeBspWithLump(playableEntities("X"), 124, 100000)},
        {"lump_negative.bsp", makeBspWithLump(playableEntities("X"), -4, 10)},
        {"truncated_header.bsp", playable.substr(0, 8)},
        {"unclosed_message.bsp", makeBsp("info_player_start \"message\" \"runs off the end")},
        {"trigger_message.bsp", makeBsp(entityText({{{"classname", "worldspawn"}},
                                                    {{"classname", "info_player_start"}},
                                                    {{"classname", "trigger_once"}, {"message", "Hello"}}}))},
    };
    // A good archive that mixes playable maps, a file that is not a map, and a map with no player
    // start.
    const std::string mapsPak = makePak({{"maps/e1m1.bsp", playable},
                                         {"progs.dat", "not a map"},
                                         {"maps/b_box.bsp", makeBsp(unplayableEntities())},
                                         {"maps/e1m2.bsp", makeBsp(playableEntities(thirtyOne))}});
    const std::vector<std::pair<std::string, std::string>> paks = {
        {"maps.pak", mapsPak},
        {"empty_dir.pak", pakHeader(12, 0)},
        {"remainder.pak", pakHeader(12, 130) + pakEntry("a.txt", 12, 0) + pakEntry("b.dem", 12, 0) + "xy"},
        {"truncated_dir.pak", pakHeader(12, 64)},
        {"entry_past_eof.pak", pakHeader(12, 64) + pakEntry("maps/e1m1.bsp", 100, 100)},
        {"name_without_nul.pak", pakHeader(12, 64) + pakEntry(std::string(56, 'n'), 12, 0)},
        {"dir_offset_negative.pak", pakHeader(-64, 64) + pakEntry("a", 12, 0)},
        {"lower_case_magic.pak", pakHeader(12, 0, "pack")},
        // The map of the first entry claims an entity lump that runs into the second entry.
        {"lump_outside_entry.pak", makePak({{"maps/a.bsp", makeBspWithLump(playableEntities("A"), 124, 4000)},
                                            {"maps/b.bsp", playable + std::string(4000, ' ')}})},
    };
    // Every map seed goes to map/; the PAK seeds follow in both directories.
    for (const auto& [name, bytes] : maps) writeFile(dir + "/map/" + name, bytes);
    for (const auto& [name, bytes] : paks) {
        writeFile(dir + "/pak/" + name, bytes);
        // The map target reads its input as an archive of maps too.
        writeFile(dir + "/map/" + name, bytes);
    }
    // Saves with each line ending, a missing player, text where numbers belong, and braces left
    // open.
    const std::vector<std::pair<std::string, std::string>> saves = {
        {"crlf.sav", typicalSave()},
        {"lf_comment.sav", typicalSave(SaveStyle{"\n", " // #1"})},
        {"cr.sav", typicalSave(SaveStyle{"\r", ""})},
        {"no_player.sav", makeSave({typicalGlobals(), typicalWorld()})},
        {"text_numbers.sav", makeSave({{{"time", "x"}, {"total_secrets", "2"}, {"found_secrets", "y"}}})},
        {"open_at_end.sav", "header\n{"},
        {"unclosed.sav", "{\n\"time\" \"1\"\n"},
    };
    for (const auto& [name, bytes] : saves) writeFile(dir + "/sav/" + name, bytes);
    // Every seed file has been written.
    return 0;
}
