/*
 * Tests how map titles are built and gathered. TitleFromEntityText turns a map's entity text and
 * file name into a title, ReadMapTitle checks a BSP header and entity lump inside a byte range of
 * an open file, and the directory and archive readers collect those titles into a NameList. The
 * readers hand each failure to an ErrorSink, which the Reports helper records so each test can
 * check its number, description and context. A map the reader refuses, such as one without a
 * player start, yields BspErrorMarker and is dropped from lists without a report. A source with no
 * maps at all yields the MapNotFoundMarker caption and no names.
 */
#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/MapTitles.h"
#include "core/gamedata/NameList.h"

#include "support/BspWriter.h"
#include "support/PakWriter.h"
#include "support/TempDir.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using core::RunTimeError;
using core::gamedata::BinaryFile;
using core::gamedata::BspErrorMarker;
using core::gamedata::GetMapTitlesFromDir;
using core::gamedata::GetMapTitlesFromPak;
using core::gamedata::GetMapTitlesFromPaks;
using core::gamedata::MapNotFoundMarker;
using core::gamedata::NameList;
using core::gamedata::ReadMapTitle;
using core::gamedata::TitleFromEntityText;
using support::entityText;
using support::makeBsp;
using support::makeBspWithLump;
using support::makePak;
using support::pakEntry;
using support::pakHeader;
using support::playableEntities;
using support::unplayableEntities;
using support::writeFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

namespace {

// One captured failure: the RunTimeError's number and description, plus the context string the
// reader passed with it, such as "<Trying to Read Map broken.bsp>".
struct Report {
    std::int32_t number;
    std::string description;
    std::string context;
};

// Collects what the readers report.
struct Reports {
    std::vector<Report> items;
    // The sink captures this Reports by pointer, so the Reports object must outlive every call
    // made through it. The tests build a fresh Reports per case so that counts start at zero.
    core::gamedata::ErrorSink sink() {
        return [this](const RunTimeError& e, const std::string& context) {
            items.push_back({e.number(), e.description(), context});
        };
    }
};

// Joins the real-data root, given by the IGNITE_REALDATA_DIR macro, with a path relative to it.
std::string realData(const std::string& relative) { return std::string(IGNITE_REALDATA_DIR) + "/" + relative; }

// A source with no usable maps is signalled by the MapNotFoundMarker caption with an empty name
// list, not by a report.
void expectMarker(const NameList& list) {
    EXPECT_EQ(list.Caption, MapNotFoundMarker);
    EXPECT_THAT(list.Names, IsEmpty());
}

} // namespace

// The rule the cases trace: the short name is the file name without its directory and extension. A
// message, if there is one, follows as ": message", cut to 30 characters plus "..." when it is
// longer. Text without the exact info_player_start class gives BspErrorMarker.
TEST(MapTitles, TitleFromEntityText) {
    // Exactly 30 characters is the longest message kept whole; the "31 characters cut" case adds
    // one more character to force the cut.
    const std::string message30 = "abcdefghijklmnopqrstuvwxyz1234";
    struct Case {
        const char* name;
        std::string text;
        std::string mapName;
        std::string title;
    };
    // The edge cases pin down a few rules. An unclosed or missing message value gives the bare
    // name, yet info_player_start written as bare text still counts as a player start. Coloured
    // bytes past the 30th character are dropped by the cut like any others. A name of only "bsp"
    // leaves an empty short name, so the title begins with ": ".
    const Case cases[] = {
        // The short name keeps its letter case: it becomes the engine's "map NAME".
        {"message and player start", playableEntities("Level One"), "E1M1.BSP", "E1M1: Level One"},
        {"mixed-case name", playableEntities("Libre Hades"), "maps/LQ_greenwood.bsp", "LQ_greenwood: Libre Hades"},
        {"no message keeps the case", playableEntities(), "E1M1.BSP", "E1M1"},
        {"no player start", unplayableEntities("Level One"), "e1m1.bsp", BspErrorMarker},
        {"player start search is case-sensitive",
         entityText({{{"classname", "worldspawn"}}, {{"classname", "Info_Player_Start"}}}), "a.bsp", BspErrorMarker},
        {"PAK entry name", playableEntities("Level One"), "maps/E1M1.bsp", "E1M1: Level One"},
        {"30 characters kept whole", playableEntities(message30), "m.bsp", "m: " + message30},
        {"31 characters cut", playableEntities(message30 + "5"), "m.bsp", "m: " + message30 + "..."},
        {"empty message", playableEntities("") + "{\n\"message\" \"\"\n}\n", "Map.bsp", "Map"},
        {"a later entity's message",
         entityText({{{"classname", "worldspawn"}},
                     {{"classname", "info_player_start"}},
                     {{"classname", "trigger_once"}, {"message", "Hello there"}}}),
         "m2.bsp", "m2: Hello there"},
        {"key search is case-sensitive",
         entityText({{{"classname", "worldspawn"}, {"MESSAGE", "Shouted"}}, {{"classname", "info_player_start"}}}),
         "m.bsp", "m"},
        {"value without a closing quote", "info_player_start \"message\" \"runs off the end", "M.bsp", "M"},
        {"key at the very end", "info_player_start \"message\"", "M.bsp", "M"},
        {"name bytes kept", playableEntities("X"), "Caf\xC9_E1.bsp", "Caf\xC9_E1: X"},
        // Bytes 128-255 are the game's coloured letters: their plain twins, the font's
        // brackets and digits, and a stand-in where the twin is a control byte.
        {"coloured letters", playableEntities("\xC8\xE5\xEC\xEC\xEF \x90\x92\x9B\x91 \x81\xFF!"), "m.bsp",
         "m: Hello [09] ..!"},
        {"coloured letters past the cut", playableEntities(message30 + "\xE1\xE2"), "m.bsp", "m: " + message30 + "..."},
        {"no room for an extension", playableEntities("X"), "bsp", ": X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TitleFromEntityText(c.text, c.mapName), c.title);
    }
}

// Only byte 0 of the version field decides the version. Version 30 and another game's magic are
// refused, while the value the case names BSP2 magic is accepted.
TEST(MapTitles, VersionTestReadsOnlyTheFirstByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string title;
    };
    std::string upperBytesSet = makeBsp(playableEntities("Hi"));
    // Starts from a valid version-29 map and sets two higher bytes of the version field, leaving
    // byte 0 at 29.
    upperBytesSet[1] = '\x07';
    upperBytesSet[3] = '\x7F';
    // Refused inputs, including an empty file and twelve zero bytes, give BspErrorMarker with no
    // report. This differs from a header cut short after a matching version byte, which is a
    // reported failure.
    const Case cases[] = {
        {"version 29", makeBsp(playableEntities("Hi")), "a: Hi"},
        {"29 in the low byte only", upperBytesSet, "a: Hi"},
        {"version 30", makeBsp(playableEntities("Hi"), 30), BspErrorMarker},
        {"BSP2 magic", makeBsp(playableEntities("Hi"), 0x32505342), "a: Hi"},
        {"Quake II magic", makeBsp(playableEntities("Hi"), 0x50534249), BspErrorMarker},
        {"empty file", "", BspErrorMarker},
        {"twelve zero bytes", std::string(12, '\0'), BspErrorMarker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        BinaryFile file = BinaryFile::fromBytes(c.bytes, "a.bsp");
        // Offset 0 and length file.size() make the whole file the map's byte range, as for a loose
        // map.
        EXPECT_EQ(ReadMapTitle(file, "a.bsp", 0, file.size(), reports.sink()), c.title);
        EXPECT_THAT(reports.items, IsEmpty());
    }
}

// A header or entity lump that runs out of bounds is a failure, not a refused map. The title comes
// back empty, and exactly one InputPastEndOfFile report gives the name, the offsets and where they
// end.
TEST(MapTitles, BrokenMapsAreReportedWithTheirContext) {
    const std::string entities = playableEntities("Level One");
    // The lump_past_eof case quotes this as its file size, so a map whose lump entry is rewritten
    // keeps the same length as a well-formed one.
    const auto size = static_cast<std::int32_t>(makeBsp(entities).size());
    struct Case {
        const char* name;
        std::string bytes;
        std::string description;
    };
    // Worked ends: 124 + 100000 = 100124. Also 0x7FFFFFFF + 0x7FFFFFFF = 4294967294, so the end is
    // summed wider than 32 bits and cannot wrap to a small or negative value. The truncated header
    // has 8 bytes where 12 are needed. A negative offset or length is refused with its own message
    // instead of an end.
    const Case cases[] = {
        // Version byte 29, then the file ends inside the header.
        {"truncated_header.bsp", "\x1D\0\0\0\x7C\0\0\0"s,
         "truncated_header.bsp: the map header ends at 12, past the end of the file (8)"},
        {"lump_past_eof.bsp", makeBspWithLump(entities, 124, 100000),
         "lump_past_eof.bsp: the entity lump (offset 124, length 100000) ends at 100124, past the end of the file (" +
             std::to_string(size) + ")"},
        {"lump_huge.bsp", makeBspWithLump(entities, 0x7FFFFFFF, 0x7FFFFFFF),
         "ends at 4294967294, past the end of the file"},
        {"lump_negative_length.bsp", makeBspWithLump(entities, 124, -1),
         "lump_negative_length.bsp: the entity lump (offset 124, length -1) has a negative offset or length"},
        {"lump_negative_offset.bsp", makeBspWithLump(entities, -124, 10), "has a negative offset or length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        BinaryFile file = BinaryFile::fromBytes(c.bytes, c.name);
        EXPECT_EQ(ReadMapTitle(file, c.name, 0, file.size(), reports.sink()), "");
        ASSERT_EQ(reports.items.size(), 1u);
        EXPECT_EQ(reports.items[0].number, core::ErrorNumber::InputPastEndOfFile);
        EXPECT_THAT(reports.items[0].description, HasSubstr(c.description));
        EXPECT_EQ(reports.items[0].context, std::string("<Trying to Read Map ") + c.name + ">");
    }
}

// Only regular files ending in .bsp, in any letter case, are read. Maps refused as in the version
// and player-start tests (hl at version 30, brush without a player start) vanish with no report.
TEST(MapTitles, LooseMapsOfADirectory) {
    support::TempDir dir;
    writeFile(dir.file("E1M1.BSP"), makeBsp(playableEntities("Level One")));
    writeFile(dir.file("e1m2.bsp"), makeBsp(playableEntities()));
    writeFile(dir.file("broken.bsp"), makeBspWithLump(playableEntities("X"), 124, 5000));
    writeFile(dir.file("hl.bsp"), makeBsp(playableEntities("Half"), 30));
    writeFile(dir.file("brush.bsp"), makeBsp(unplayableEntities("Box")));
    writeFile(dir.file("e1m3.bsp.txt"), makeBsp(playableEntities("Not a map")));
    // A directory with a .bsp name must be skipped, not opened as a map.
    std::filesystem::create_directories(dir.file("folder.bsp"));

    Reports reports;
    NameList list = GetMapTitlesFromDir(dir.path(), reports.sink());
    // When at least one map is listed, the caption stays empty.
    EXPECT_EQ(list.Caption, "");
    // Listing order is by name ignoring case; the broken map is reported and left out.
    EXPECT_THAT(list.Names, ElementsAre("E1M1: Level One", "e1m2"));
    ASSERT_EQ(reports.items.size(), 1u);
    EXPECT_EQ(reports.items[0].context, "<Trying to Read Map broken.bsp>");
    EXPECT_THAT(reports.items[0].description, HasSubstr("broken.bsp: the entity lump (offset 124, length 5000)"));
}

// Each path gives the marker with no report: a missing directory, one holding only an unplayable
// map, a regular file, and a path below a regular file. The archive scan of the same paths behaves
// the same way.
TEST(MapTitles, DirectoryWithoutMapsGivesTheMarkerSilently) {
    support::TempDir dir;
    writeFile(dir.file("only/brush.bsp"), makeBsp(unplayableEntities()));
    writeFile(dir.file("file"), "not a directory");
    for (const std::string& path : {dir.file("missing"), dir.file("only"), dir.file("file"), dir.file("file/maps")}) {
        SCOPED_TRACE(path);
        Reports reports;
        expectMarker(GetMapTitlesFromDir(path, reports.sink()));
        expectMarker(GetMapTitlesFromPaks(path, reports.sink()));
        EXPECT_THAT(reports.items, IsEmpty());
    }
}

TEST(MapTitles, UnreadableMapIsReportedAndTheOthersListed) {
    // Skipped for the superuser, whose reads ignore permission bits; a.bsp would then open and the
    // expected report would never appear.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    support::TempDir dir;
    writeFile(dir.file("a.bsp"), makeBsp(playableEntities("A")));
    writeFile(dir.file("b.bsp"), makeBsp(playableEntities("B")));
    // Removing all permissions makes opening a.bsp fail. That failure is reported under "<Adding
    // Maps to List>", a different context from a map with bad bytes, and b.bsp is still listed.
    std::filesystem::permissions(dir.file("a.bsp"), std::filesystem::perms::none);
    Reports reports;
    NameList list = GetMapTitlesFromDir(dir.path(), reports.sink());
    EXPECT_THAT(list.Names, ElementsAre("b: B"));
    ASSERT_EQ(reports.items.size(), 1u);
    EXPECT_EQ(reports.items[0].number, core::ErrorNumber::PermissionDenied);
    EXPECT_EQ(reports.items[0].context, "<Adding Maps to List>");
}

TEST(MapTitles, MapsInsideOneArchive) {
    support::TempDir dir;
    writeFile(dir.file("pak0.pak"), makePak({{"progs.dat", "not a map"},
                                             {"maps/start.bsp", makeBsp(playableEntities())},
                                             {"maps/e1m1.bsp", makeBsp(playableEntities("Level One"))},
                                             {"maps/b_box.bsp", makeBsp(unplayableEntities())},
                                             {"maps/E1M2.BSP", makeBsp(playableEntities("Upper case suffix"))},
                                             {"maps/e1m3.bsp", makeBsp(playableEntities("Level Three"))}}));
    Reports reports;
    NameList list = GetMapTitlesFromPak(dir.file("pak0.pak"), reports.sink());
    EXPECT_EQ(list.Caption, "");
    EXPECT_THAT(list.Names, ElementsAre("start", "e1m1: Level One", "e1m3: Level Three"));
    EXPECT_THAT(reports.items, IsEmpty());

    // An archive with no maps and a file without the PAK magic both give the marker silently. The
    // same Reports is reused, so staying empty shows that neither call reported anything.
    writeFile(dir.file("nomaps.pak"), makePak({{"progs.dat", "x"}, {"sound/a.wav", "y"}}));
    writeFile(dir.file("notapak.pak"), "PKZIP");
    expectMarker(GetMapTitlesFromPak(dir.file("nomaps.pak"), reports.sink()));
    expectMarker(GetMapTitlesFromPak(dir.file("notapak.pak"), reports.sink()));
    EXPECT_THAT(reports.items, IsEmpty());
}

TEST(MapTitles, LumpMustLieInsideItsArchiveEntry) {
    // The first map's header claims an entity lump that runs into the second map's bytes:
    // inside the file, but outside the map.
    const std::string second = makeBsp(playableEntities("Second"));
    const std::string first = makeBspWithLump(playableEntities("First"), 124, 4000);
    const auto firstSize = static_cast<std::int32_t>(first.size());
    BinaryFile pak = BinaryFile::fromBytes(
        makePak({{"maps/first.bsp", first}, {"maps/second.bsp", second + std::string(4000, ' ')}}), "pak0.pak");
    Reports reports;
    NameList list = core::gamedata::mapTitlesFromOpenPak(pak, reports.sink());
    // The faulty entry is reported and skipped, and the following entry is still read.
    EXPECT_THAT(list.Names, ElementsAre("second: Second"));
    ASSERT_EQ(reports.items.size(), 1u);
    EXPECT_EQ(reports.items[0].context, "<Trying to Read Map maps/first.bsp>");
    EXPECT_EQ(reports.items[0].description,
              "pak0.pak: map \"maps/first.bsp\": the entity lump (offset 124, length 4000) ends at 4124, "
              "past the end of the map (" +
                  std::to_string(firstSize) + ")");
}

TEST(MapTitles, OneLyingArchiveEntryHidesOnlyItself) {
    // The middle entry's bytes are said to lie far past the end of the archive.
    std::string pak = makePak({{"maps/a.bsp", makeBsp(playableEntities("First"))},
                               {"maps/liar.bsp", makeBsp(playableEntities("Liar"))},
                               {"maps/c.bsp", makeBsp(playableEntities("Third"))}});
    // Reads the directory offset from header bytes 4 to 6, least significant first, which is
    // enough for an archive this small.
    const std::int32_t dirOffset = static_cast<std::int32_t>(static_cast<unsigned char>(pak[4])) |
                                   static_cast<std::int32_t>(static_cast<unsigned char>(pak[5])) << 8 |
                                   static_cast<std::int32_t>(static_cast<unsigned char>(pak[6])) << 16;
    const std::string lie = support::int32Bytes(0x7FFFFF00);
    // Each directory entry is 64 bytes: a 56-byte name, then the offset, then the length. Skipping
    // one entry (64) and one name (56) lands on the offset field of maps/liar.bsp, which becomes
    // 0x7FFFFF00.
    pak.replace(static_cast<std::size_t>(dirOffset) + 64 + 56, 4, lie);
    BinaryFile file = BinaryFile::fromBytes(pak, "pak0.pak");
    Reports reports;
    NameList list = core::gamedata::mapTitlesFromOpenPak(file, reports.sink());
    // Only the liar is reported, under its own map context; the entries before and after it are
    // still titled.
    EXPECT_THAT(list.Names, ElementsAre("a: First", "c: Third"));
    ASSERT_EQ(reports.items.size(), 1u);
    EXPECT_EQ(reports.items[0].number, core::ErrorNumber::InputPastEndOfFile);
    EXPECT_EQ(reports.items[0].context, "<Trying to Read Map maps/liar.bsp>");
    EXPECT_THAT(reports.items[0].description, HasSubstr("pak0.pak: entry \"maps/liar.bsp\" ends at"));
    EXPECT_THAT(reports.items[0].description, HasSubstr("past the end of the file"));
}

// A reported archive failure leaves an empty caption and no names, which differs from the marker
// that an archive without maps gives.
TEST(MapTitles, ArchiveFailures) {
    support::TempDir dir;
    // Directory claims 1 entry; the file ends after the header.
    writeFile(dir.file("truncated_dir.pak"), pakHeader(12, 64));
    struct Case {
        std::string path;
        std::int32_t number;
        std::string description;
    };
    // The directory end is 12 + 1 × 64 = 76, against a 12-byte file.
    const Case cases[] = {
        {dir.file("truncated_dir.pak"), 62, "truncated_dir.pak: the directory at 12 (1 entry) ends at 76"},
        {dir.file("missing.pak"), 53, "missing.pak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Reports reports;
        NameList list = GetMapTitlesFromPak(c.path, reports.sink());
        // After a reported failure: neither titles nor the marker.
        EXPECT_EQ(list.Caption, "");
        EXPECT_THAT(list.Names, IsEmpty());
        ASSERT_EQ(reports.items.size(), 1u);
        EXPECT_EQ(reports.items[0].number, c.number);
        EXPECT_THAT(reports.items[0].description, HasSubstr(c.description));
        EXPECT_EQ(reports.items[0].context, "<Getting Map Names from a Pak File>");
    }
    Reports reports;
    // A missing file in an existing directory is reported, as the missing.pak case shows, but a
    // path whose directories do not exist gives the marker with no report.
    expectMarker(GetMapTitlesFromPak(dir.file("no/such/dir/pak0.pak"), reports.sink()));
    EXPECT_THAT(reports.items, IsEmpty()) << "path not found is taken silently";
}

// Only files whose extension is pak in any letter case are opened, so maps.zip is skipped although
// it holds a valid archive. Archives are taken in listing order and each one's titles in its own
// directory order, so pak0's e1m1 comes before both pak1 titles and a repeated short name appears
// twice. broken.pak gives the one report, and empty.pak adds nothing and leaves the caption empty.
TEST(MapTitles, AllArchivesOfADirectoryInListingOrder) {
    support::TempDir dir;
    writeFile(dir.file("pak1.PAK"), makePak({{"maps/e2m1.bsp", makeBsp(playableEntities("Two"))},
                                             {"maps/e1m1.bsp", makeBsp(playableEntities("Again"))}}));
    writeFile(dir.file("pak0.pak"), makePak({{"maps/e1m1.bsp", makeBsp(playableEntities("One"))}}));
    writeFile(dir.file("empty.pak"), makePak({{"readme.txt", "hello"}}));
    writeFile(dir.file("broken.pak"), pakHeader(12, 64));
    writeFile(dir.file("maps.zip"), makePak({{"maps/zip.bsp", makeBsp(playableEntities("Zip"))}}));

    Reports reports;
    NameList list = GetMapTitlesFromPaks(dir.path(), reports.sink());
    EXPECT_EQ(list.Caption, "");
    EXPECT_THAT(list.Names, ElementsAre("e1m1: One", "e2m1: Two", "e1m1: Again"));
    ASSERT_EQ(reports.items.size(), 1u);
    EXPECT_EQ(reports.items[0].context, "<Getting Map Names from a Pak File>");
}

// 32768 is one more than the 32767-name limit checked in the NameList tests, so listing every
// entry must overflow. The archive is reported once, with Overflow, and yields no names at all,
// not the first 32767.
TEST(MapTitles, ListOverflowIsReported) {
    // 32768 directory entries, all naming the same small map.
    const std::string map = makeBsp(playableEntities("Same"));
    const std::int32_t count = 32768;
    std::string directory;
    for (std::int32_t i = 0; i < count; ++i)
        directory += pakEntry("maps/m.bsp", 12, static_cast<std::int32_t>(map.size()));
    support::TempDir dir;
    // The directory starts after the header and the map, and its length is 64 bytes per entry.
    writeFile(dir.file("big.pak"), pakHeader(12 + static_cast<std::int32_t>(map.size()), count * 64) + map + directory);
    Reports reports;
    NameList list = GetMapTitlesFromPak(dir.file("big.pak"), reports.sink());
    EXPECT_THAT(list.Names, IsEmpty());
    EXPECT_EQ(list.Caption, "");
    ASSERT_EQ(reports.items.size(), 1u);
    EXPECT_EQ(reports.items[0].number, core::ErrorNumber::Overflow);
    EXPECT_EQ(reports.items[0].context, "<Getting Map Names from a Pak File>");
}

// Titles from the BSP table of the real data's SOURCES.md: the short name, and the first
// `message` anywhere in the entity text (cut to 30 characters and "...").
TEST(MapTitles, RealMaps) {
    IGNITE_NEED_REALDATA();
    struct Case {
        const char* path;
        std::string title;
    };
    const Case cases[] = {
        {"ericw-tools/testmaps/compiled/q1_cube.bsp", "q1_cube"},
        {"ericw-tools/testmaps/compiled/q1_detail_fence2.bsp", "q1_detail_fence2"},
        {"librequake/lq1/maps/Clay_draft2.bsp", "Clay_draft2: This path selects Easy Skill"},
        {"librequake/lq1/maps/LQ_greenwood.bsp", "LQ_greenwood: Libre Hades"},
        {"librequake/lq1/maps/am1.bsp", "am1: the Nameless Chambers"},
        {"librequake/lq1/maps/b_bh100.bsp", BspErrorMarker},
        {"librequake/lq1/maps/box.bsp", "box: The Deathmatch Box"},
        {"librequake/lq1/maps/e0m1.bsp", "e0m1"},
        {"librequake/lq1/maps/fw.bsp", BspErrorMarker},
        {"librequake/lq1/maps/lqdm10_a3.bsp", "lqdm10_a3: Lucifer's Gambit"},
        {"librequake/lq1/maps/lqdm11_a2.bsp", "lqdm11_a2: Vertical Vault"},
        {"librequake/lq1/maps/lqdm12_a2.bsp", "lqdm12_a2: Javelin"},
        {"librequake/lq1/maps/lqdm14_a1.bsp", "lqdm14_a1: Bloody Ultimatum"},
        {"librequake/lq1/maps/lqdm1_a4.bsp", "lqdm1_a4: The Wicked Night"},
        {"librequake/lq1/maps/lqdm2_a6.bsp", "lqdm2_a6: Burning Daylight"},
        {"librequake/lq1/maps/lqdm3_a3.bsp", "lqdm3_a3: All or Nothing"},
        {"librequake/lq1/maps/lqdm5_a4.bsp", "lqdm5_a4: Hellion"},
        {"librequake/lq1/maps/start.bsp", "start"},
        {"librequake/lq1/maps/start2.bsp", "start2: The Reading Of The Dead"},
        {"librequake/lq1/maps/swampy.bsp", "swampy: Swampy, The Swamp Master: The ..."},
        {"librequake/lq1_2019/maps/b_shell0.bsp", BspErrorMarker},
        {"librequake/lq1_2019/maps/start.bsp", "start: are you INSANE!?\\nthis portal ..."},
        {"trenchbroom/Game/Quake/id1/cube.bsp", BspErrorMarker},
        {"trenchbroom/LoadBspModel/hl.bsp", BspErrorMarker},
        {"trenchbroom/LoadBspModel/invalid_version.bsp", BspErrorMarker},
    };
    // Every real map, refused or not, is also packed into one archive. Only the non-marker titles
    // are expected back, in case order, because refused maps are dropped from lists and an archive
    // keeps its directory order.
    std::vector<support::PakFileSpec> packed;
    std::vector<std::string> packedTitles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Reports reports;
        BinaryFile file(realData(c.path));
        const std::string name = std::filesystem::path(c.path).filename().string();
        // The bare file name is passed as the map name, so the short name in the title has no
        // directory part.
        EXPECT_EQ(ReadMapTitle(file, name, 0, file.size(), reports.sink()), c.title);
        // Refused real maps leave no report, just as the good ones do.
        EXPECT_THAT(reports.items, IsEmpty());
        packed.push_back({"maps/" + name, support::readFile(realData(c.path))});
        if (c.title != BspErrorMarker) packedTitles.push_back(c.title);
    }

    // No free archive holds maps, so the real maps go into one made here: the titles must
    // not change with the container.
    support::TempDir dir;
    writeFile(dir.file("pak0.pak"), makePak(packed));
    Reports reports;
    NameList list = GetMapTitlesFromPak(dir.file("pak0.pak"), reports.sink());
    EXPECT_EQ(list.Names, packedTitles);
    EXPECT_THAT(reports.items, IsEmpty());
}

// This is the same case-blind order as the built directory test: Clay_draft2 falls between box and
// e0m1, and lqdm10_a3 precedes lqdm1_a4 because the digit 0 sorts before the underscore. The
// refused b_bh100 and fw do not appear.
TEST(MapTitles, RealMapsDirectory) {
    IGNITE_NEED_REALDATA();
    Reports reports;
    NameList list = GetMapTitlesFromDir(realData("librequake/lq1/maps"), reports.sink());
    EXPECT_THAT(list.Names,
                ElementsAre("am1: the Nameless Chambers", "box: The Deathmatch Box",
                            "Clay_draft2: This path selects Easy Skill", "e0m1",
                            "LQ_greenwood: Libre Hades", "lqdm10_a3: Lucifer's Gambit", "lqdm11_a2: Vertical Vault",
                            "lqdm12_a2: Javelin", "lqdm14_a1: Bloody Ultimatum", "lqdm1_a4: The Wicked Night",
                            "lqdm2_a6: Burning Daylight", "lqdm3_a3: All or Nothing", "lqdm5_a4: Hellion", "start",
                            "start2: The Reading Of The Dead", "swampy: Swampy, The Swamp Master: The ..."));
    EXPECT_THAT(reports.items, IsEmpty());
}
