/*
 * Tests the hint-string parser and letter helpers. A hint reads as a two-character letter count, a
 * space, that many letters, one motion digit, then free text. The cases show how short or
 * malformed hints fall back to empty letters and motion 0. LoadAnimation turns letters into
 * picture indexes.
 */
#include "core/head/HintScript.h"

#include <gtest/gtest.h>

using namespace core::head;

TEST(HintScript, ParseHint) {
    struct Case {
        const char* hint;
        Hint expected;
    } cases[] = {
        {"01 a2Move your mouse over an area.", {"a", 2, "Move your mouse over an area."}},
        {"13 amlicdegahbfk0PLEASE DO NOT", {"amlicdegahbfk", 0, "PLEASE DO NOT"}},
        {"08 gfahihaf0Sure...", {"gfahihaf", 0, "Sure..."}},
        {"01 a2", {"a", 2, ""}},
        {"01 `0Helping Head is in the Message Box", {"`", 0, "Helping Head is in the Message Box"}},
        // Cut short: whatever parts exist, the motion missing reads as 0.
        {"08 gfa", {"gfa", 0, ""}},
        {"01 a", {"a", 0, ""}},
        {"01", {"", 0, ""}},
        {"", {"", 0, ""}},
        {"1", {"", 0, ""}},
        // Motion character not a digit.
        {"01 ax rest", {"a", 0, " rest"}},
        // Garbage counts: no number, negative, fraction.
        {"xx garbage", {"", 0, "arbage"}},
        {"-1 a2x", {"", 0, "2x"}},
        {"99 ab", {"ab", 0, ""}},
        {" 2 ab1text", {"ab", 1, "text"}},
        {"00 2only text", {"", 2, "only text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const Hint h = ParseHint(c.hint);
        EXPECT_EQ(h.letters, c.expected.letters);
        EXPECT_EQ(h.motion, c.expected.motion);
        EXPECT_EQ(h.text, c.expected.text);
    }
}

TEST(HintScript, ScriptLettersAndCounts) {
    EXPECT_EQ(ScriptLetters("08 gfahihaf"), "gfahihaf");
    EXPECT_EQ(ScriptLetters("01 a"), "a");
    EXPECT_EQ(ScriptLetters("05 ab"), "ab");
    EXPECT_EQ(ScriptLetters(""), "");
    // Any count that isn't a number gives 0, so no letters are taken.
    EXPECT_EQ(ScriptLetters("zz"), "");
    EXPECT_EQ(LetterCount("13"), 13);
    EXPECT_EQ(LetterCount("&H"), 0);
    EXPECT_EQ(LetterCount("9"), 9);
}

TEST(HintScript, LoadAnimation) {
    std::string empty;
    EXPECT_EQ(LoadAnimation(empty), std::vector<int>{0});
    // LoadAnimation writes "a" back into the caller's empty string as well as returning picture 0.
    EXPECT_EQ(empty, "a") << "the caller's letters become \"a\" too";

    std::string all = "amlicdegahbfk";
    // Letters a to m map to 0 to 12 and the string is left as given.
    EXPECT_EQ(LoadAnimation(all), (std::vector<int>{0, 12, 11, 8, 2, 3, 4, 6, 0, 7, 1, 5, 10}));
    EXPECT_EQ(all, "amlicdegahbfk");

    std::string clear = "`";
    // The backtick maps to NoPicture. Every other character outside a to m, as in the last case,
    // maps to 0.
    EXPECT_EQ(LoadAnimation(clear), std::vector<int>{NoPicture});
    std::string odd = "zA\x01n";
    EXPECT_EQ(LoadAnimation(odd), (std::vector<int>{0, 0, 0, 0}));
}
