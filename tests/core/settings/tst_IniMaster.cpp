/*
 * Tests the INI reading helpers: ReadINISection returns a section of an IniDocument as one string
 * of entries, each ended by a NUL byte, and ReadINIValue finds a key's value in such a string or
 * returns the default passed to it.
 */
#include "core/settings/IniMaster.h"

#include <gtest/gtest.h>

using namespace core::settings;
using namespace std::string_literals;

TEST(IniMaster, SectionsReadAlikeWhateverTheLineEnds) {
    // CRLF, a lone LF and a lone CR must all split the text into the same lines.
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(eol)));
        std::string text = "[Main]"s + eol + "A=1" + eol + eol + "  B = two words " + eol + "; note" + eol +
                           "bare line" + eol + "[QuakeSet X]" + eol + "C=3";
        IniDocument doc = IniDocument::fromText(text);
        // The blank line and the ";" comment vanish, spaces around key and value are trimmed, and
        // a line without "=" stays an entry; the s suffix keeps the embedded NULs in the literal.
        EXPECT_EQ(ReadINISection(doc, "Main"), "A=1\0B=two words\0bare line\0"s);
        // Section names match whatever their letter case.
        EXPECT_EQ(ReadINISection(doc, "quakeset x"), "C=3\0"s);
        EXPECT_EQ(ReadINISection(doc, "Missing"), "");
    }
}

TEST(IniMaster, FirstOfDuplicateSectionsWinsAndEmptyNamesMatch) {
    // "[S]" and "[s]" name the same section, so only the first one's entries come back.
    IniDocument doc = IniDocument::fromText("[S]\nA=1\n[s]\nA=2\n[QuakeSet ]\nQuakeDir=/q\n");
    EXPECT_EQ(ReadINISection(doc, "S"), "A=1\0"s);
    EXPECT_EQ(ReadINISection(doc, "QuakeSet "), "QuakeDir=/q\0"s);
}

TEST(IniMaster, LongSectionsAreReadWhole) {
    std::string text = "[S]\n";
    for (int i = 0; i < 5000; ++i) text += "Key" + std::to_string(i) + "=value\n";
    std::string section = ReadINISection(IniDocument::fromText(text), "S");
    // More than 32767 bytes come back, so the section is not cut short.
    EXPECT_GT(section.size(), 32767u);
    EXPECT_EQ(section.substr(0, 11), "Key0=value\0"s);
    EXPECT_EQ(ReadINIValue(section, "Key4999", "dflt"), "value");
}

TEST(IniMaster, ReadINIValueQuirks) {
    struct Case {
        const char* name;
        std::string section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"plain", "QuakeDir=/q\0QuakeApp=quake\0"s, "QuakeApp", "quake"},
        {"missing key gives default", "QuakeDir=/q\0"s, "MouseLook", "dflt"},
        {"empty value is not the default", "SelectedMap=\0"s, "SelectedMap", ""},
        {"value keeps later equals signs", "AdditionalArguments=+exec a=b\0"s, "AdditionalArguments",
         "+exec a=b"},
        {"key inside an earlier value is not the key", "QuakeDir=/games/deathmatch=x\0deathmatch=1\0"s, "deathmatch",
         "1"},
        {"key inside an earlier value without equals", "QuakeDir=/games/deathmatch\0deathmatch=1\0"s, "deathmatch",
         "1"},
        {"bare line is no entry", "MouseLook\0MouseLook=1\0"s, "MouseLook", "1"},
        {"case-sensitive", "mouselook=1\0"s, "MouseLook", "dflt"},
    };
    // A key matches only a whole entry name at the start of an entry, in its exact letter case,
    // and the value runs from the first "=" to the entry's end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadINIValue(c.section, c.key, "dflt"), c.expected);
    }
}
