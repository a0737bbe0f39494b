/*
 * Checks the file explorer's pure helpers: extension and caption lookup, choosing a view mode from
 * the first bytes plus the extension, which controls each numbered mode shows, the status, tooltip
 * and question texts, and the delete rules. It also checks request refusals against a real
 * temporary tree and that line ends survive a round trip through the editor.
 */
#include "core/explorer/FileClassification.h"
#include "core/explorer/TextContent.h"

#include "support/GameTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace core::explorer;

TEST(FileClassification, ExtensionsAndCaptions) {
    // The extension is everything after the first dot, with case kept; a name without a dot is its
    // own extension.
    EXPECT_EQ(FileExtension("a.b.c"), "b.c");
    EXPECT_EQ(FileExtension("README"), "README");
    EXPECT_EQ(FileExtension("pak0.PAK"), "PAK");
    // Known extensions match whatever their case ("BSP", "WAV", "Jpg"). Any other extension gets "
    // file" appended as written, so "PAK" and "pak" give different captions and "" gives " file".
    const std::vector<std::pair<std::string, std::string>> captions = {
        {"txt", "Text File"},     {"BSP", "Level"},        {"qc", "Quake C"},          {"src", "Quake C"},
        {"h", "Quake C"},         {"wad", "Texture File"}, {"dat", "Compiled Quake C"}, {"mdl", "Model"},
        {"WAV", "Sound File"},    {"cfg", "Config File"},  {"gif", "Image File"},      {"pcx", "Image File"},
        {"bmp", "Image File"},    {"Jpg", "Image File"},   {"tmp", "Temporary File"},  {"dem", "Demo File"},
        {"sav", "Saved Game"},    {"PAK", "PAK file"},     {"pak", "pak file"},        {"README", "README file"},
        {"b.c", "b.c file"},      {"", " file"},
    };
    for (const auto& [ext, caption] : captions) EXPECT_EQ(FileTypeCaption(ext), caption) << ext;
}

TEST(FileClassification, ModeFromFirstBytesAndExtension) {
    const std::string nul("a\0b", 3);
    // Content with no NUL byte is Text whatever the extension, empty content included, except that
    // "sav" gives SavedGame.
    EXPECT_EQ(ModeOfFile("hello", "txt"), ViewMode::Text);
    EXPECT_EQ(ModeOfFile("RIFF without nul", "wav"), ViewMode::Text);
    EXPECT_EQ(ModeOfFile("", "cfg"), ViewMode::Text);
    EXPECT_EQ(ModeOfFile("text", "SAV"), ViewMode::SavedGame);
    // With a NUL byte the extension decides, ignoring case: dem is Demo and wav is Sound. A binary
    // sav, a dat, and "wav.bak" are Unknown, because the extension is everything after the first
    // dot.
    EXPECT_EQ(ModeOfFile(nul, "sav"), ViewMode::Unknown);
    EXPECT_EQ(ModeOfFile(nul, "dat"), ViewMode::Unknown);
    EXPECT_EQ(ModeOfFile(nul, "Dem"), ViewMode::Demo);
    EXPECT_EQ(ModeOfFile(nul, "WAV"), ViewMode::Sound);
    EXPECT_EQ(ModeOfFile(nul, "wav.bak"), ViewMode::Unknown);
}

TEST(FileClassification, ModeTable) {
    struct Row {
        std::int16_t mode;
        bool pak, text, info, use, play;
    };
    // Per row: mode 0 shows the archive list and play button, 1 text and use, 2 to 4 the info
    // label and use, and 5 the label and play.
    const std::vector<Row> rows = {{0, true, false, false, false, true},  {1, false, true, false, true, false},
                                   {2, false, false, true, true, false},  {3, false, false, true, true, false},
                                   {4, false, false, true, true, false},  {5, false, false, true, false, true}};
    for (const Row& r : rows) {
        const ModeControls c = ControlsOfMode(r.mode);
        EXPECT_EQ(c.lstPak, r.pak) << r.mode;
        EXPECT_EQ(c.txtInfo, r.text) << r.mode;
        EXPECT_EQ(c.lblNoLuck, r.info) << r.mode;
        EXPECT_EQ(c.btnUse, r.use) << r.mode;
        EXPECT_EQ(c.btnPlaySound, r.play) << r.mode;
    }
    EXPECT_EQ(UseTooltip(1, "a.cfg"), "Add a.cfg to Execute List");
    EXPECT_EQ(UseTooltip(3, "s1.sav"), "Load s1.sav with current QuakeSet");
    EXPECT_EQ(UseTooltip(4, "d.dem"), "Play d.dem with current QuakeSet");
    // Mode 5 has no use action, so its tooltip is empty.
    EXPECT_EQ(UseTooltip(5, "x.wav"), "");
    EXPECT_FALSE(NoLuckCentred(3));
    EXPECT_TRUE(NoLuckCentred(4));
}

TEST(FileClassification, StatusTexts) {
    EXPECT_EQ(StatusLine(StatusText("a.cfg", "Config File", 0), false), " a.cfg (Config File, 0 bytes)");
    // A modified file gets "  - File Modified" after the status text, and the size goes through
    // the same K and M formatting.
    EXPECT_EQ(StatusLine(StatusText("a.cfg", "Config File", 1500), true), " a.cfg (Config File, 1.5K)  - File Modified");
    // FileSizeText takes sizes beyond the int32 range, for example 3e9 bytes.
    EXPECT_EQ(FileSizeText(3'000'000'000), "3,000.0M");
    EXPECT_EQ(FileSizeText(2'000'000), "2.0M");
    // Only the name after the last '/' is shown, and the caption comes from that name. "readme"
    // has no dot, so its caption is "readme file". The size says "bytes" even for 1.
    EXPECT_EQ(EntryStatusLine("pak0.pak", "sound/items/r_item1.wav", 999), "  pak0.pak: r_item1.wav (Sound File, 999 bytes)");
    EXPECT_EQ(EntryStatusLine("pak0.pak", "progs.dat", 1), "  pak0.pak: progs.dat (Compiled Quake C, 1 bytes)");
    EXPECT_EQ(EntryStatusLine("a.pak", "maps/readme", 1), "  a.pak: readme (readme file, 1 bytes)");
    EXPECT_EQ(ExtractTooltip("pak0.pak", "maps/e1m1.bsp"), "Extract e1m1.bsp from pak0.pak");
    EXPECT_EQ(EntryDefaultExtension("gfx/palette.lmp"), "lmp");
    // With no dot the whole name comes back, as FileExtension does.
    EXPECT_EQ(EntryDefaultExtension("ab"), "ab");
    EXPECT_TRUE(EntryPlaysOnDoubleClick("sound/misc/talk.wav"));
    // The upper-case name does not count, so this check is case-sensitive.
    EXPECT_FALSE(EntryPlaysOnDoubleClick("sound/misc/TALK.WAV"));
    // Both questions break lines with a lone \r.
    EXPECT_EQ(OverwriteQuestion("a.txt"), "a.txt already exists in this location.\rDo you want to overwrite it?");
    EXPECT_EQ(DeleteQuestion("/q/id1", "a.cfg"),
              "Are you absolutely sure you want to delete the following file:\r/q/id1/a.cfg?\r"
              "This action is COMPLETELY IRREVERSIBLE.");
}

TEST(FileClassification, DeleteRules) {
    // Protected means pak0 or pak1 in id1, ignoring case; other directories or pak2 are not
    // protected.
    EXPECT_TRUE(IsProtectedGameArchive("id1", "pak0.pak"));
    EXPECT_TRUE(IsProtectedGameArchive("ID1", "PAK1.PAK"));
    EXPECT_FALSE(IsProtectedGameArchive("mypatch", "pak0.pak"));
    EXPECT_FALSE(IsProtectedGameArchive("id1", "pak2.pak"));
    // True when the second text, ignoring case, equals the file name or its part before the first
    // dot; empty text never matches.
    EXPECT_TRUE(DeleteDetachesBox("s1.sav", "S1"));
    EXPECT_FALSE(DeleteDetachesBox("s1.sav", "s2"));
    EXPECT_TRUE(DeleteDetachesBox("s1.sav", "S1.SAV"));
    EXPECT_FALSE(DeleteDetachesBox("s1.sav", "s1.dem"));
    EXPECT_TRUE(DeleteDetachesBox("demo", "DEMO"));
    EXPECT_FALSE(DeleteDetachesBox("s1.sav", ""));
    EXPECT_EQ(NameBeforeFirstDot("demo1.dem"), "demo1");
    EXPECT_EQ(NameBeforeFirstDot("a.b.c"), "a");
    EXPECT_EQ(SavedGameFileName("s0"), "s0.sav");
    // ".sav" is added unless the name already ends in it, ignoring case; plain "sav" has no dot,
    // so it still gets the suffix.
    EXPECT_EQ(SavedGameFileName("S0.SAV"), "S0.SAV");
    EXPECT_EQ(SavedGameFileName("sav"), "sav.sav");
}

TEST(FileClassification, EntryRefusals) {
    support::GameTree tree;
    tree.add("id1/README.TXT", "hi").addDir("empty/sub").add("other/sub/file.txt", "x");
    // When the third argument is true, the named file must exist, matched ignoring case
    // ("README.TXT"), and a directory of that name ("sub") does not count. When it is false, the
    // directory must directly hold a file: one holding only a subdirectory, only a nested file, or
    // nothing counts as empty.
    EXPECT_EQ(CheckExplorerRequest(tree.file("id1"), "readme.txt", true), ExplorerRefusal::None);
    EXPECT_EQ(CheckExplorerRequest(tree.file("id1"), "s0.sav", true), ExplorerRefusal::MissingFile);
    EXPECT_EQ(CheckExplorerRequest(tree.file("id1"), "anything", false), ExplorerRefusal::None);
    EXPECT_EQ(CheckExplorerRequest(tree.file("empty"), "readme.txt", false), ExplorerRefusal::EmptyDirectory);
    EXPECT_EQ(CheckExplorerRequest(tree.file("other"), "readme.txt", false), ExplorerRefusal::EmptyDirectory);
    EXPECT_EQ(CheckExplorerRequest(tree.file("missing"), "readme.txt", false), ExplorerRefusal::EmptyDirectory);
    EXPECT_EQ(CheckExplorerRequest(tree.file("missing"), "readme.txt", true), ExplorerRefusal::MissingFile);
    EXPECT_EQ(CheckExplorerRequest(tree.file("other"), "sub", true), ExplorerRefusal::MissingFile);
}

TEST(TextContent, LineEndsSurviveAnEdit) {
    // The first line end found decides, a lone CR included; text with no line end gets CR LF.
    EXPECT_EQ(DetectLineEnd("a\nb\r\n"), "\n");
    EXPECT_EQ(DetectLineEnd("a\r\nb\n"), "\r\n");
    EXPECT_EQ(DetectLineEnd("a\rb"), "\r");
    EXPECT_EQ(DetectLineEnd("one line"), "\r\n");
    EXPECT_EQ(TextForEditor("a\r\nb\rc\nd"), "a\nb\nc\nd");
    for (std::string_view original : {"bind x y\r\nexec a.cfg\r\n", "bind x y\nexec a.cfg\n", "a\rb\r", "no end"}) {
        const std::string_view end = DetectLineEnd(original);
        // The first save may change the text, for example by adding a final line end. Saving that
        // result again must give the same bytes.
        const std::string once = TextForFile(TextForEditor(original), end);
        EXPECT_EQ(TextForFile(TextForEditor(once), end), once) << "saving again adds nothing";
    }
    // Every line gets the chosen end, the last one included, so even empty text becomes one line
    // end.
    EXPECT_EQ(TextForFile("a\nb", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(TextForFile("", "\r\n"), "\r\n");
}
