/*
 * Checks the sign encoding that lets one number hold both a check box and its value: zero or more
 * means the box is on and shows the number itself, and a negative v means off and shows -v-1,
 * except that doubles between -1 and 0 show their size. DecodeOption turns a stored number into
 * box and text. The Valued and OrOff helpers go the other way from field text, using the lenient
 * parsing of IntegerFromText and NumberFromText. Named fields keep their box as the first
 * character of a string.
 */
#include "core/launch/OptionEncoding.h"

#include <gtest/gtest.h>

#include <limits>

using namespace core::launch;

// Off values decode as -v-1, so -1 shows 0 and -17 shows 16; the smallest int16, -32768, shows
// 32767, so every stored value has a text inside the type's range.
TEST(OptionEncoding, DecodesSignEncodedIntegers) {
    struct Case {
        std::int16_t value;
        DecodedOption shown;
    } cases[] = {
        {16, {true, "16"}},   {0, {true, "0"}},     {-1, {false, "0"}},          {-17, {false, "16"}},
        {-3, {false, "2"}},   {-26001, {false, "26000"}}, {-32768, {false, "32767"}}, {32767, {true, "32767"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DecodeOption(c.value), c.shown);
    }
}

// Doubles show their short text, so 0.1 + 0.2 reads 0.3 and 1e20 takes exponent form; -0.0 counts
// as on.
TEST(OptionEncoding, DecodesSignEncodedDoublesInTheirShortTextForm) {
    struct Case {
        double value;
        DecodedOption shown;
    } cases[] = {
        {-1.4, {false, "0.4"}}, {-1.3, {false, "0.3"}}, {-1, {false, "0"}},    {0.3, {true, "0.3"}},
        {2, {true, "2"}},       {-0.5, {false, "0.5"}}, {-3.25, {false, "2.25"}}, {0.1 + 0.2, {true, "0.3"}},
        {1e20, {true, "1e+20"}}, {-0.0, {true, "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DecodeOption(c.value), c.shown);
    }
}

TEST(OptionEncoding, ValuedCheckBoxRuleRoundTrips) {
    // Unchecking keeps the typed value in the sign; the selection shows it again.
    EXPECT_EQ(ValuedIntegerField("16", false), -17);
    EXPECT_EQ(ValuedIntegerField("16", true), 16);
    EXPECT_EQ(DecodeOption(ValuedIntegerField("16", false)), (DecodedOption{false, "16"}));
    EXPECT_EQ(ValuedDoubleField("0.4", false), -1.4);
    EXPECT_EQ(ValuedDoubleField("0.3", false), -1.3);
    EXPECT_EQ(DecodeOption(ValuedDoubleField("0.4", false)), (DecodedOption{false, "0.4"}));
    EXPECT_EQ(ValuedDoubleField("0.4", true), 0.4);
    EXPECT_EQ(ValuedIntegerField("2", false), -3);

    // Integer fields round n first, so the off value shows what "on" would store.
    EXPECT_EQ(ValuedIntegerField("2.5", true), 2);
    // Integer text is rounded before encoding: 2.5 rounds half to even to 2, giving -2-1 = -3, and
    // 3.5 rounds to 4, giving -5.
    EXPECT_EQ(ValuedIntegerField("2.5", false), -3);
    EXPECT_EQ(ValuedIntegerField("3.5", false), -5);
    // The ends of the range stay in the field either way.
    EXPECT_EQ(ValuedIntegerField("32767", false), -32768);
    // A typed -32768 gives -(-32768)-1 = 32767, which decodes as on, while 99999 first clamps to
    // 32767, whose off form is -32768.
    EXPECT_EQ(ValuedIntegerField("-32768", false), 32767);
    EXPECT_EQ(ValuedIntegerField("99999", false), -32768);
    // Empty or unreadable text counts as 0, so its off value is -1.
    EXPECT_EQ(ValuedIntegerField("", false), -1);
    EXPECT_EQ(ValuedDoubleField("abc", false), -1.0);
}

TEST(OptionEncoding, NumbersFromText) {
    struct Case {
        const char* text;
        std::int16_t integer;
    } cases[] = {
        {"16", 16},       {"", 0},           {"abc", 0},          {"12abc", 12},        {" 1 6", 16},
        {"2.5", 2},       {"3.5", 4},        {"-2.5", -2},        {"99999", 32767},     {"-99999", -32768},
        {"1e999", 32767}, {"-1e999", -32768}, {"&HFFFF", -1},     {"32767.4", 32767},   {"&HFFFFFFFFF", 32767},
    };
    // Reading skips inner spaces, stops at the first character that cannot continue a number, and
    // clamps out-of-range values to the int16 ends; &HFFFF reads as -1 while a longer hex text
    // clamps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerFromText(c.text), c.integer);
    }
    EXPECT_EQ(NumberFromText("0.4"), 0.4);
    // An overflowing double clamps to the largest finite value, and its off form stays -max
    // because subtracting 1 is lost to rounding.
    EXPECT_EQ(NumberFromText("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberFromText(" \t-1e999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(ValuedDoubleField("1e999", false), -std::numeric_limits<double>::max());
}

TEST(OptionEncoding, TextChangeAndMaxPlayersFields) {
    // An empty field means off, but text that reads as nothing stores 0, not off.
    EXPECT_EQ(IntegerFieldOrOff(""), -1);
    EXPECT_EQ(IntegerFieldOrOff("27001"), 27001);
    EXPECT_EQ(IntegerFieldOrOff("x"), 0);
    EXPECT_EQ(DoubleFieldOrOff(""), -1.0);
    EXPECT_EQ(DoubleFieldOrOff("0.5"), 0.5);

    // With its box clear, max players stores -1 whatever the text; checked, empty text stores 0
    // and large values clamp.
    EXPECT_EQ(MaxPlayersField(false, "8"), -1);
    EXPECT_EQ(MaxPlayersField(true, "8"), 8);
    EXPECT_EQ(MaxPlayersField(true, ""), 0);
    EXPECT_EQ(MaxPlayersField(true, "100000"), 32767);
}

TEST(OptionEncoding, NamedFieldsCarryTheirBoxInTheFirstCharacter) {
    struct Case {
        const char* field;
        bool flag;
        const char* name;
    } cases[] = {
        {"1Slayer", true, "Slayer"}, {"0IgniteServer", false, "IgniteServer"}, {"1", true, ""},
        {"", false, ""},             {"2abc", false, "abc"},                   {"1My Server", true, "My Server"},
    };
    // Only a leading '1' sets the flag; any other first character, such as '2', is still dropped
    // as the flag, and an empty field has neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(FlagOfNamedField(c.field), c.flag);
        EXPECT_EQ(NameOfNamedField(c.field), c.name);
    }

    // Unchecking keeps the name; typing keeps the box.
    std::string field = NamedFieldWithFlag("1Slayer", false);
    EXPECT_EQ(field, "0Slayer");
    EXPECT_EQ(NamedFieldWithName(field, "Ranger"), "0Ranger");
    EXPECT_EQ(NamedFieldWithFlag("0Ranger", true), "1Ranger");
    // Setting a flag on an empty field creates the one-character field, and a name set on an empty
    // field gets '0' in front.
    EXPECT_EQ(NamedFieldWithFlag("1", false), "0");
    EXPECT_EQ(NamedFieldWithFlag("", true), "1");
    EXPECT_EQ(NamedFieldWithName("1Old", ""), "1");
    EXPECT_EQ(NamedFieldWithName("", "Bob"), "0Bob");
}
