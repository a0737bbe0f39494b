/*
 * Checks the small text helpers: ASCII-only case folding and list lookup, splitting and joining,
 * replacement, suffix and colon cuts, and file size formatting. Bytes above 0x7F are used to show
 * where case folding stops.
 */
#include "core/app/Utilities.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Utilities, LowerCaseAsciiFoldsOnlyAsciiLetters) {
    // Only A to Z change; the bytes above 0x7F pass through unchanged.
    EXPECT_EQ(LowerCaseAscii("ABC xyz [Z] \xC4\xD6"), "abc xyz [z] \xC4\xD6");
}

TEST(Utilities, FindListItemIgnoresAsciiCaseOnly) {
    // The third item differs from the third query only in a byte above 0x7F, so that lookup finds
    // nothing. Not found and an empty list both give -1.
    StringList items{"Default", "Deathmatch", "\xC4rger"};
    EXPECT_EQ(FindListItem(items, "DEATHMATCH"), 1);
    EXPECT_EQ(FindListItem(items, "default"), 0);
    EXPECT_EQ(FindListItem(items, "\xE4rger"), -1);
    EXPECT_EQ(FindListItem({}, "x"), -1);
}

TEST(Utilities, SplitToList) {
    struct Case {
        const char* text;
        StringList expected;
    } cases[] = {
        {"a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"", {}}, {",", {""}}, {"a", {"a"}}, {",a", {"", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The list starts with "keep", and the result must still hold it first, so SplitToList
        // appends to its output rather than clearing it.
        StringList list{"keep"};
        SplitToList(c.text, ',', list);
        StringList expected{"keep"};
        // From the cases: a trailing separator adds no empty item ("a," gives {"a"}, "," gives
        // {""}), empty text adds nothing, and a leading separator gives an empty first item.
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list, expected);
    }
}

TEST(Utilities, JoinListAndReplaceText) {
    EXPECT_EQ(JoinList({"a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(JoinList({}, "*"), "");
    EXPECT_EQ(ReplaceText("bind x jump&&bind y fire", "&&", "\r\n"), "bind x jump\r\nbind y fire");
    // Inserted text is not searched again ("aaa" becomes six a's rather than looping), and matches
    // do not overlap ("&&&" gives "|&").
    EXPECT_EQ(ReplaceText("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceText("&&&", "&&", "|"), "|&");
}

TEST(Utilities, TextAfterLastAndBeforeColon) {
    EXPECT_EQ(TextAfterLast("/games/quake/id1", '/'), "id1");
    // Without the separator the whole text comes back; a text ending in it gives "".
    EXPECT_EQ(TextAfterLast("id1", '/'), "id1");
    EXPECT_EQ(TextAfterLast("id1/", '/'), "");
    EXPECT_EQ(TextBeforeColon("e1m1: Slipgate Complex"), "e1m1");
    EXPECT_EQ(TextBeforeColon("start"), "start");
}

TEST(Utilities, FormatFileSize) {
    struct Case {
        std::int32_t bytes;
        const char* text;
    } cases[] = {{0, "0 bytes"},      {512, "512 bytes"},     {999, "999 bytes"},
                 {1000, "1.0K"},      {1500, "1.5K"},         {999999, "1000.0K"},
                 {1000000, "1.0M"},   {1234567890, "1,234.6M"}, {2147483647, "2,147.5M"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(FormatFileSize(c.bytes), c.text);
    }
}
