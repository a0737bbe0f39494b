/*
 * Checks the list filter: filterWords cuts typed text into lower-case words, and filterList
 * returns, in list order, the indices of the titles that contain every word.
 */
#include "core/gamedata/ListFilter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::gamedata::filterList;
using core::gamedata::filterWords;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ListFilter, WordsAreSplitAtSpacesAndLowerCased) {
    EXPECT_THAT(filterWords("  Castle  OF\tthe "), ElementsAre("castle", "of", "the"));
    EXPECT_THAT(filterWords(""), IsEmpty());
    EXPECT_THAT(filterWords("   "), IsEmpty());
    EXPECT_THAT(filterWords("E1M1:"), ElementsAre("e1m1:"));
}

TEST(ListFilter, EntriesHoldingEveryWordInOrder) {
    const std::vector<std::string> titles = {
        "e1m1: the Slipgate Complex", "e1m2: Castle of the Damned", "e2m1: the Installation",
        "dm3: the Abandoned Base",    "START",                       "e1m3: the Necropolis [BSP2]",
    };
    struct Case {
        const char* typed;
        std::vector<std::size_t> kept;
    };
    // Each word matches as a substring anywhere in a title, so "sta" keeps "the Installation" as
    // well as "START", and word order does not matter. Blank text keeps every title, and one
    // unmatched word drops a title.
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4, 5}},
        {"   ", {0, 1, 2, 3, 4, 5}},
        {"e1", {0, 1, 5}},
        {"THE e1", {0, 1, 5}},
        {"castle damned", {1}},
        {"damned castle", {1}},
        {"start", {4}},
        {"sta", {2, 4}},
        {"bsp2", {5}},
        {"castle xyz", {}},
        {"m1:", {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(filterList(titles, c.typed), c.kept);
    }
}

TEST(ListFilter, OnlyAsciiLettersFoldCase) {
    // Bytes outside A to Z are compared as they are, as every other name comparison does.
    const std::vector<std::string> titles = {"caf\xc3\xa9", "CAF\xc3\x89"};
    // Only the ASCII letters fold, so the typed text matches the first title and not the second,
    // whose trailing bytes differ from it.
    EXPECT_EQ(filterList(titles, "CAF\xc3\xa9"), std::vector<std::size_t>{0});
}
