/*
 * Checks how the BSP2 and 2PSB map formats are detected and carried along. mapFormatOf reads a
 * map's first bytes, and the title readers keep only playable Quake maps and record a label for
 * each large one. That label must stay beside its name through merges, the catalogue and the
 * command-line output. formats() reads each entry's label back through formatOf, and sink()
 * gathers reported errors as context followed by description.
 */
#include "core/gamedata/MapCatalogue.h"
#include "core/gamedata/MapFormat.h"
#include "core/gamedata/MapTitles.h"
#include "core/gamedata/NameList.h"

#include "support/BspWriter.h"
#include "support/CliRunner.h"
#include "support/GameTree.h"
#include "support/PakWriter.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::gamedata::formatOf;
using core::gamedata::MapFormat;
using core::gamedata::NameList;
using support::GameTree;
using support::makeBsp;
using support::makeBspWithMagic;
using support::playableEntities;
using support::unplayableEntities;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> formats(const NameList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.Names.size(); ++i) out.emplace_back(formatOf(list, i));
    return out;
}

// Shared by every test. Each call of sink() empties it, so it holds only the reports made since
// the latest sink was handed out.
std::vector<std::string> reported;
core::ErrorSink sink() {
    reported.clear();
    return [](const core::RunTimeError& e, const std::string& context) { reported.push_back(context + e.description()); };
}

} // namespace

TEST(MapFormat, HeaderDecidesTheFormat) {
    struct Case {
        const char* name;
        std::string header;
        MapFormat format;
        const char* label;
    };
    // A first byte of 29 gives version 29 even when the next three bytes are not zero. The two
    // magics must match exactly in letter case and length, and only the large formats get a label.
    const Case cases[] = {
        {"version 29", std::string("\x1d\0\0\0", 4), MapFormat::Bsp29, ""},
        {"29 with other bytes after it", "\x1d" "abc", MapFormat::Bsp29, ""},
        {"BSP2", "BSP2", MapFormat::Bsp2, "BSP2"},
        {"2PSB", "2PSB", MapFormat::Bsp2Psb, "2PSB"},
        {"Half-Life (30)", std::string("\x1e\0\0\0", 4), MapFormat::NotPlayable, ""},
        {"Quake II", "IBSP", MapFormat::NotPlayable, ""},
        {"magic in another letter case", "bsp2", MapFormat::NotPlayable, ""},
        {"cut-off magic", "BSP", MapFormat::NotPlayable, ""},
        {"empty", "", MapFormat::NotPlayable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.header.data());
        EXPECT_EQ(core::gamedata::mapFormatOf(bytes, c.header.size()), c.format);
        EXPECT_EQ(core::gamedata::mapFormatLabel(c.format), c.label);
    }
}

// Loose maps and maps inside an archive: the large formats are listed with the usual title
// rules and their format; other games' maps and maps without a player start stay out.
TEST(MapFormat, LargeMapsAreListedWithTheirFormat) {
    GameTree tree;
    tree.add("maps/E1M1.bsp", makeBsp(playableEntities("Level One")))
        .add("maps/Big.bsp", makeBspWithMagic(playableEntities(), "BSP2"))
        .add("maps/huge.bsp", makeBspWithMagic(playableEntities("A Message Of More Than Thirty Letters"), "2PSB"))
        .add("maps/nostart.bsp", makeBspWithMagic(unplayableEntities("No Start"), "BSP2"))
        .add("maps/hl.bsp", makeBsp(playableEntities("Half-Life"), 30))
        .add("maps/q2.bsp", makeBspWithMagic(playableEntities("Quake II"), "IBSP"));
    NameList loose = core::gamedata::GetMapTitlesFromDir(tree.file("maps"), sink());
    // Loose titles come out sorted by name. A message longer than thirty characters is cut to its
    // first 30, trailing space included, followed by "...". The Half-Life, Quake II and start-less
    // maps are left out.
    EXPECT_THAT(loose.Names, ElementsAre("Big", "E1M1: Level One", "huge: A Message Of More Than Thirty ..."));
    EXPECT_THAT(formats(loose), ElementsAre("BSP2", "", "2PSB"));
    EXPECT_THAT(reported, IsEmpty());

    tree.addPak("pak0.pak", {{"maps/start.bsp", makeBsp(playableEntities("Start"))},
                             {"maps/bsp2map.bsp", makeBspWithMagic(playableEntities("Two"), "BSP2")},
                             {"maps/q2.bsp", makeBspWithMagic(playableEntities("Quake II"), "IBSP")}});
    NameList packed = core::gamedata::GetMapTitlesFromPak(tree.file("pak0.pak"), sink());
    // Archive titles keep the archive's order, and the Quake II map is dropped here as well.
    EXPECT_THAT(packed.Names, ElementsAre("start: Start", "bsp2map: Two"));
    EXPECT_THAT(formats(packed), ElementsAre("", "BSP2"));
}

TEST(MapFormat, VersionTwentyNineListsCarryNoFormats) {
    GameTree tree;
    tree.addMap("maps/e1m1.bsp", "Level One").addMap("maps/e1m2.bsp");
    NameList list = core::gamedata::GetMapTitlesFromDir(tree.file("maps"), sink());
    EXPECT_THAT(list.Names, ElementsAre("e1m1: Level One", "e1m2"));
    // A list of version 29 maps only leaves Formats empty rather than filled with blank labels.
    EXPECT_THAT(list.Formats, IsEmpty());
}

TEST(MapFormat, BrokenLargeMapIsReportedLikeAnyOther) {
    GameTree tree;
    // The header claims an entity lump far past the end of the file.
    tree.add("maps/cut.bsp", support::makeBspWithLump(playableEntities(), 124, 1 << 20).replace(0, 4, "BSP2"));
    NameList list = core::gamedata::GetMapTitlesFromDir(tree.file("maps"), sink());
    EXPECT_THAT(list.Names, IsEmpty());
    ASSERT_EQ(reported.size(), 1u);
    // The map is left out and reported once, its context naming the file.
    EXPECT_THAT(reported[0], testing::StartsWith("<Trying to Read Map cut.bsp>"));
}

// Formats stay beside their names through every way lists are joined.
TEST(MapFormat, FormatsFollowTheirNamesThroughMerges) {
    NameList plain;
    core::gamedata::appendName(plain, "e1m1: A");
    NameList large;
    core::gamedata::appendName(large, "big: B", "BSP2");
    core::gamedata::appendName(large, "E1M1: A");

    NameList merged = core::gamedata::MergeNameLists(plain, large, 0);
    // Merging with 0 keeps all three names, and each label stays at its name's new index.
    EXPECT_THAT(merged.Names, ElementsAre("e1m1: A", "big: B", "E1M1: A"));
    EXPECT_THAT(formats(merged), ElementsAre("", "BSP2", ""));

    merged = core::gamedata::MergeNameLists(large, plain, 8);
    // With 8, "e1m1: A" from the second list is not added, and the two kept names keep their
    // labels.
    EXPECT_THAT(merged.Names, ElementsAre("big: B", "E1M1: A"));
    EXPECT_THAT(formats(merged), ElementsAre("BSP2", ""));

    merged = core::gamedata::MergeNameLists(plain, plain, 0);
    // Two lists without formats merge into one without formats.
    EXPECT_THAT(merged.Formats, IsEmpty());
}

TEST(MapFormat, PatchCatalogueListsArchiveAndLooseLargeMaps) {
    GameTree tree;
    tree.addMap("id1/maps/e1m1.bsp", "Level One")
        .addPak("big/pak0.pak", {{"maps/arena.bsp", makeBspWithMagic(playableEntities("Arena"), "2PSB")}})
        .add("big/maps/vast.bsp", makeBspWithMagic(playableEntities("Vast"), "BSP2"))
        .add("big/maps/old.bsp", makeBsp(playableEntities("Old")));
    core::gamedata::MapCatalogue c;
    core::gamedata::LoadMainMaps(c, tree.path(), sink());
    core::gamedata::RefreshMaps(c, tree.path(), "big", sink());
    const NameList& patch = c.MapLists[core::gamedata::MapListIndex::Patch];
    EXPECT_EQ(patch.Caption, "big (3 Maps)");
    // The archive's 2PSB map comes first, then the loose maps in name order, the version 29 one
    // among them with a blank label.
    EXPECT_THAT(patch.Names, ElementsAre("arena: Arena", "old: Old", "vast: Vast"));
    EXPECT_THAT(formats(patch), ElementsAre("2PSB", "", "BSP2"));
}

TEST(MapFormat, CliMarksLargeMaps) {
    GameTree tree;
    tree.addMap("id1/maps/e1m1.bsp", "Level One")
        .add("id1/maps/big.bsp", makeBspWithMagic(playableEntities(), "BSP2"))
        .add("id1/maps/wide.bsp", makeBspWithMagic(playableEntities("Wide"), "2PSB"));
    support::CliResult r = support::runProgram(IGNITE_CLI, {"maps", tree.path()});
    EXPECT_EQ(r.status, 0);
    // Each list prints its caption, then its names indented two spaces, with a large map's label
    // in square brackets after its name.
    EXPECT_EQ(r.out, "id1 Maps Directory (3 Maps)\n  big [BSP2]\n  e1m1: Level One\n  wide: Wide [2PSB]\n");
    EXPECT_EQ(r.err, "");
}

TEST(MapFormat, RealBsp2Map) {
    IGNITE_NEED_REALDATA();
    const std::string maps = std::string(IGNITE_REALDATA_DIR) + "/librequake/lq1/maps";
    NameList list = core::gamedata::GetMapTitlesFromDir(maps, sink());
    ASSERT_GE(list.Names.size(), 3u);
    EXPECT_EQ(list.Names[2], "Clay_draft2: This path selects Easy Skill");
    // Only the third map of that directory is BSP2, so every other entry's label is blank.
    std::vector<std::string> expected(list.Names.size());
    expected[2] = "BSP2";
    EXPECT_EQ(formats(list), expected);
    EXPECT_THAT(reported, IsEmpty());
}
