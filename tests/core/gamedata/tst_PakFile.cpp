/*
 * Tests reading a PAK archive's header and directory. IsPakFile checks the four-byte magic.
 * ReadPakDirectory turns the header's directory offset and length into 64-byte entries filtered by
 * a name suffix, and requireEntryInside checks an entry's byte range only when asked. Header and
 * directory faults throw a RunTimeError whose description starts with the file's name, while a
 * file without the magic gives an all-zero, empty directory instead. Most cases build archives in
 * memory; the last two read real archives.
 */
#include "core/app/RunTimeError.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/PakFile.h"

#include "support/PakWriter.h"
#include "support/TempDir.h"
#include "support/RealData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::RunTimeError;
using core::gamedata::BinaryFile;
using core::gamedata::IsPakFile;
using core::gamedata::PakDirectory;
using core::gamedata::ReadPakDirectory;
using support::int32Bytes;
using support::makePak;
using support::pakEntry;
using support::pakHeader;
using testing::HasSubstr;

namespace {

// Every in-memory file is named test.pak, so expected descriptions begin with "test.pak:" whatever
// the case is called.
BinaryFile bytesFile(std::string bytes) { return BinaryFile::fromBytes(std::move(bytes), "test.pak"); }

PakDirectory readDirectory(std::string bytes, std::string_view suffix = "") {
    BinaryFile file = bytesFile(std::move(bytes));
    return ReadPakDirectory(file, suffix);
}

std::vector<std::string> names(const PakDirectory& dir) {
    std::vector<std::string> result;
    for (const auto& entry : dir.Entries) result.emplace_back(entry.Name);
    return result;
}

} // namespace

// Only the exact upper-case bytes PACK count, and four bytes with nothing after them already pass
// the magic check.
TEST(PakFile, MagicMustBeExactlyPackInUpperCase) {
    struct Case {
        const char* name;
        std::string bytes;
        bool isPak;
    };
    const Case cases[] = {
        {"PACK header", pakHeader(12, 0), true},
        {"lower-case pack", pakHeader(12, 0, "pack"), false},
        {"other magic", pakHeader(12, 0, "IBSP"), false},
        {"three bytes", "PAC", false},
        {"empty file", "", false},
        {"magic alone", "PACK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFile file = bytesFile(c.bytes);
        EXPECT_EQ(IsPakFile(file), c.isPak);
        // For a non-archive, ReadPakDirectory does not throw; it returns an empty directory with
        // zero offset and length.
        if (!c.isPak) {
            PakDirectory dir = ReadPakDirectory(file, "");
            EXPECT_EQ(dir.NumEntries, 0);
            EXPECT_EQ(dir.DirOffset, 0);
            EXPECT_EQ(dir.DirLength, 0);
            EXPECT_TRUE(dir.Entries.empty());
        }
    }
}

TEST(PakFile, EntryCountIsDirectoryLengthOver64RoundedDown) {
    // Two 64-byte entries plus 2 spare bytes give 130 bytes after the header, so every tested
    // length lies inside the file.
    const std::string entries = pakEntry("a.txt", 12, 0) + pakEntry("b.txt", 12, 0) + "xy";
    struct Case {
        std::int32_t dirLength;
        std::int32_t expected;
    };
    // The entry count is the length divided by 64, rounded down: 63 gives 0, 64 gives 1, and 130
    // gives 2 with the 2 spare bytes ignored.
    for (Case c : {Case{0, 0}, Case{63, 0}, Case{64, 1}, Case{130, 2}}) {
        SCOPED_TRACE(c.dirLength);
        PakDirectory dir = readDirectory(pakHeader(12, c.dirLength) + entries);
        EXPECT_EQ(dir.NumEntries, c.expected);
        EXPECT_EQ(dir.Entries.size(), static_cast<std::size_t>(c.expected));
        EXPECT_EQ(dir.DirOffset, 12);
        EXPECT_EQ(dir.DirLength, c.dirLength);
    }
}

TEST(PakFile, SuffixFilterIsCaseSensitiveAndKeepsDirectoryOrder) {
    const std::string pak = makePak({{"progs.dat", "PD"},
                                     {"maps/e1m1.bsp", "one"},
                                     {"maps/E1M1.BSP", "upper"},
                                     {"bsp", ""},
                                     {"maps/e1m2.bsp", "two"}});
    // Only names ending exactly in .bsp count. The upper-case .BSP and the bare "bsp", which has
    // no dot, are dropped, and the rest keep directory order.
    PakDirectory bsps = readDirectory(pak, ".bsp");
    EXPECT_EQ(names(bsps), (std::vector<std::string>{"maps/e1m1.bsp", "maps/e1m2.bsp"}));
    EXPECT_EQ(bsps.NumEntries, 2);
    // progs.dat's 2 bytes sit right after the 12-byte header at 12 and 13, so the first map's 3
    // bytes start at 14.
    EXPECT_EQ(bsps.Entries[0].Offset, 14);
    EXPECT_EQ(bsps.Entries[0].Length, 3);

    // The names live as long as any copy of the directory.
    PakDirectory copy = bsps;
    bsps = PakDirectory();
    EXPECT_EQ(names(copy), (std::vector<std::string>{"maps/e1m1.bsp", "maps/e1m2.bsp"}));

    // An empty suffix keeps all five entries, and DirLength is 5 × 64 = 320 bytes.
    PakDirectory all = readDirectory(pak, "");
    EXPECT_EQ(names(all),
              (std::vector<std::string>{"progs.dat", "maps/e1m1.bsp", "maps/E1M1.BSP", "bsp", "maps/e1m2.bsp"}));
    EXPECT_EQ(all.DirLength, 5 * 64);
}

TEST(PakFile, NameEndsAtItsFirstNulByte) {
    std::string entry = pakEntry("maps/a.bsp", 12, 0);
    // Bytes 11 to 17 of the name field are overwritten, but byte 10, just past the 10-character
    // name, is still NUL, so the name stops there.
    entry.replace(11, 7, "garbage");
    PakDirectory dir = readDirectory(pakHeader(12, 64) + entry);
    ASSERT_EQ(dir.NumEntries, 1);
    EXPECT_EQ(dir.Entries[0].Name, "maps/a.bsp");

    // 55 characters plus the NUL fill all 56 name bytes, the longest name that fits.
    const std::string longest(55, 'n');
    EXPECT_EQ(names(readDirectory(pakHeader(12, 64) + pakEntry(longest, 12, 0))), std::vector<std::string>{longest});
}

TEST(PakFile, BrokenArchivesFailWithWhatAndWhere) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t number;
        std::string description;
    };
    // Worked huge case: 0x7FFFFFC0 / 64 = 33554431 entries, ending at 12 + 0x7FFFFFC0 = 2147483596
    // in a 76-byte file. In name_without_nul, entries count from zero, so "entry 1" is the second
    // entry.
    const Case cases[] = {
        // "PACK" and a directory offset, then the file ends.
        {"truncated_header.pak", "PACK" + int32Bytes(12), 62,
         "test.pak: the PAK header ends at 12, past the end of the file (8)"},
        // Header claims one entry at 12; the file ends after the header.
        {"truncated_dir.pak", pakHeader(12, 64), 62,
         "test.pak: the directory at 12 (1 entry) ends at 76, past the end of the file (12)"},
        // A count no file of this size can hold.
        {"huge_dir_length.pak", pakHeader(12, 0x7FFFFFC0) + pakEntry("a", 12, 0), 62,
         "test.pak: the directory at 12 (33554431 entries) ends at 2147483596, past the end of the file (76)"},
        {"dir_offset_negative.pak", pakHeader(-64, 64) + pakEntry("a", 12, 0), 62,
         "test.pak: the directory at -64 (1 entry) starts at -64, before the start of the file"},
        {"dir_offset_past_eof.pak", pakHeader(0x7FFFFFFF, 64) + pakEntry("a", 12, 0), 62,
         "past the end of the file (76)"},
        {"dir_length_negative.pak", pakHeader(12, -64) + pakEntry("a", 12, 0), 62,
         "test.pak: the directory length -64 is negative"},
        // All 56 name bytes used, no NUL.
        {"name_without_nul.pak", pakHeader(12, 128) + pakEntry("ok", 12, 0) + pakEntry(std::string(56, 'x'), 12, 0), 5,
         "test.pak: entry 1 has no NUL byte in its 56-byte name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFile file = bytesFile(c.bytes);
        try {
            ReadPakDirectory(file, "");
            ADD_FAILURE() << "no failure";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_THAT(e.description(), HasSubstr(c.description));
        }
    }
}

TEST(PakFile, EntriesAreListedAsRecordedAndCheckedWhenRead) {
    // One entry lies past the end, one before the start, one has a negative length; the
    // directory lists them all, and each is refused only when its bytes are wanted.
    const std::string pak = pakHeader(12, 320) + pakEntry("a.txt", 12, 0) + pakEntry("maps/e1m1.bsp", 100, 300) +
                            pakEntry("big", 0x7FFFFFFF, 0x7FFFFFFF) + pakEntry("neg", -1, 4) +
                            pakEntry("neglen", 12, -4);
    BinaryFile file = bytesFile(pak);
    const PakDirectory dir = ReadPakDirectory(file, "");
    ASSERT_EQ(dir.NumEntries, 5);
    // a.txt, zero bytes at offset 12, lies inside the file and passes.
    EXPECT_NO_THROW(core::gamedata::requireEntryInside(file, dir.Entries[0]));
    struct Case {
        std::size_t index;
        std::string description;
    };
    // The file size is 12 + 320 = 332. maps/e1m1.bsp ends at 100 + 300 = 400, and big ends at
    // 0x7FFFFFFF + 0x7FFFFFFF = 4294967294 with no 32-bit wrap. A negative offset and a negative
    // length each get their own message, all with InputPastEndOfFile.
    const Case cases[] = {
        {1, "test.pak: entry \"maps/e1m1.bsp\" ends at 400, past the end of the file (332)"},
        {2, "test.pak: entry \"big\" ends at 4294967294, past the end of the file (332)"},
        {3, "test.pak: entry \"neg\" starts at -1, before the start of the file"},
        {4, "test.pak: entry \"neglen\" has a negative length (-4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            core::gamedata::requireEntryInside(file, dir.Entries[c.index]);
            ADD_FAILURE() << "no failure";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), core::ErrorNumber::InputPastEndOfFile);
            EXPECT_EQ(e.description(), c.description);
        }
    }
}

// Opening a missing path throws from the BinaryFile constructor, and the description names the
// file.
TEST(PakFile, MissingFileIsFileNotFound) {
    support::TempDir dir;
    try {
        BinaryFile file(dir.file("missing.pak"));
        ADD_FAILURE() << "opened a missing file";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), core::ErrorNumber::FileNotFound);
        EXPECT_THAT(e.description(), HasSubstr("missing.pak"));
    }
}

// Values from the PAK table of the real data's SOURCES.md.
TEST(PakFile, RealArchives) {
    IGNITE_NEED_REALDATA();
    struct Entry {
        std::string name;
        std::int32_t length;
    };
    struct Case {
        const char* path;
        std::int32_t dirOffset;
        std::int32_t dirLength;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"debian/quakespasm/usr/share/games/quake/quakespasm.pak",
         557940,
         512,
         {{"gfx/conback.lmp", 327688},
          {"maps/e1m1@c49d.ent", 26334},
          {"maps/e1m2@0caa.ent", 41287},
          {"maps/e1m4@958e.ent", 43735},
          {"maps/e2m2@fbfe.ent", 27179},
          {"maps/e2m3@237a.ent", 38973},
          {"maps/e2m7@10a8.ent", 50561},
          {"default.cfg", 2171}}},
        {"ironwail/Quake/ironwail.pak",
         23522,
         320,
         {{"gfx/menumods.lmp", 1688},
          {"gfx/p_skill.lmp", 2696},
          {"gfx/skillmenu.lmp", 14768},
          {"gfx/sp_maps.lmp", 2248},
          {"default.cfg", 2110}}},
        {"trenchbroom/GameFileSystem/id1/pak0.pak",
         36,
         192,
         {{"id1_pak0_loose_file.txt", 4}, {"id1_pak0_1.txt", 10}, {"id1_pak0_2.txt", 10}}},
        {"trenchbroom/GameFileSystem/mod1/pak0.pak",
         45,
         192,
         {{"id1_pak0_2.txt", 11}, {"mod1_pak0_1.txt", 11}, {"mod1_pak0_2.txt", 11}}},
        {"trenchbroom/GameFileSystem/mod1/pak1.PAK", 23, 64, {{"mod1_pak0_2.txt", 11}}},
        // 72-byte entries read as 64-byte ones: the second "entry" is garbage, the remainder ignored.
        {"trenchbroom/Pak/dkpak_duplicate_name.pak", 12, 144, {{"dup.txt", 5}, {"\x05", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BinaryFile file(std::string(IGNITE_REALDATA_DIR) + "/" + c.path);
        ASSERT_TRUE(IsPakFile(file));
        PakDirectory dir = ReadPakDirectory(file, "");
        EXPECT_EQ(dir.DirOffset, c.dirOffset);
        EXPECT_EQ(dir.DirLength, c.dirLength);
        // NumEntries is the directory length over 64, so dkpak_duplicate_name's 144 bytes give 2
        // entries and its last 16 bytes are ignored.
        ASSERT_EQ(dir.NumEntries, static_cast<std::int32_t>(c.entries.size()));
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(dir.Entries[i].Name, c.entries[i].name);
            EXPECT_EQ(dir.Entries[i].Length, c.entries[i].length);
        }
        // None of these archives has a .bsp entry, so the suffix filter leaves nothing.
        EXPECT_EQ(ReadPakDirectory(file, ".bsp").NumEntries, 0);
    }
}

// The real truncated archive fails the same directory check as the built truncated_dir case: 1
// entry at 12 would end at 76 in a 12-byte file.
TEST(PakFile, RealArchiveWhoseDirectoryLiesPastTheEnd) {
    IGNITE_NEED_REALDATA();
    BinaryFile file(std::string(IGNITE_REALDATA_DIR) + "/trenchbroom/Pak/dkpak_truncated.pak");
    try {
        ReadPakDirectory(file, "");
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), core::ErrorNumber::InputPastEndOfFile);
        EXPECT_THAT(e.description(), HasSubstr("dkpak_truncated.pak: the directory at 12 (1 entry) ends at 76, "
                                               "past the end of the file (12)"));
    }
}
