/*
 * Tests that file names made of raw bytes are checked as UTF-8 and turned into readable,
 * always-valid UTF-8 text, and that error reports combine several failures into one message.
 */
#include "core/app/ErrorReport.h"
#include "core/app/FileNameText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

TEST(FileNameText, ReadableFileName) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
        std::string shown;
    };
    const Case cases[] = {
        {"ASCII", "ctf", true, "ctf"},
        {"UTF-8 kept", "caf\xc3\xa9", true, "caf\xc3\xa9"},
        {"Latin-1 byte", "caf\xe9", false, "caf\xc3\xa9"},
        {"stray continuation", "a\x80z", false, "a\xc2\x80z"},
        {"truncated sequence", "x\xe2\x82", false, "x\xc3\xa2\xc2\x82"},
        {"overlong slash", "\xc0\xaf", false, "\xc3\x80\xc2\xaf"},
        {"surrogate", "\xed\xa0\x80", false, "\xc3\xad\xc2\xa0\xc2\x80"},
        {"mixed", "\xc3\xa9\xe9", false, "\xc3\xa9\xc3\xa9"},
        {"empty", "", true, ""},
    };
    // For each case, valid input comes back unchanged, invalid input is rewritten, and the result
    // is always valid UTF-8; the empty name counts as valid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(core::ReadableFileName(c.bytes), c.shown);
        EXPECT_TRUE(core::IsValidUtf8(core::ReadableFileName(c.bytes)));
    }
}

TEST(ErrorReport, ManyFailuresInOneReport) {
    const std::vector<core::ErrorReportItem> one = {{62, "a.bsp: broken", "<Trying to Read Map a.bsp>"}};
    // With a single item, the combined report must equal the single-error report exactly.
    EXPECT_EQ(core::ReportErrorsText(one), core::ReportErrorText(62, "a.bsp: broken", "<Trying to Read Map a.bsp>"));

    std::vector<core::ErrorReportItem> many;
    for (int i = 0; i < 8; ++i) {
        many.push_back({62, "m" + std::to_string(i) + ".bsp: broken", "<Trying to Read Map m" + std::to_string(i) + ">"});
    }
    // The ninth item repeats the first, so there are eight distinct failures: the first five are
    // listed in full and the other three are counted as "... and 3 more", with every line ended by
    // "\r".
    many.push_back(many[0]);
    const std::string text = core::ReportErrorsText(many);
    EXPECT_EQ(text, "Ignite Error:\rVersion 0.93 Beta\r"
                    "Number 62: m0.bsp: broken <Trying to Read Map m0>\r"
                    "Number 62: m1.bsp: broken <Trying to Read Map m1>\r"
                    "Number 62: m2.bsp: broken <Trying to Read Map m2>\r"
                    "Number 62: m3.bsp: broken <Trying to Read Map m3>\r"
                    "Number 62: m4.bsp: broken <Trying to Read Map m4>\r"
                    "... and 3 more\r"
                    "Report to <ignite-bugs@example.org>");
}
