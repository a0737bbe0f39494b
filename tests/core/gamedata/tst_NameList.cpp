/*
 * Tests MergeNameLists and the name limit. A merge appends the second list after the first and
 * clears the caption. Mode 8 also drops second-list names already present in the first, comparing
 * with ASCII-only case folding. Growing a list past MaxNames names throws a RunTimeError.
 */
#include "core/app/RunTimeError.h"
#include "core/gamedata/NameList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using core::gamedata::MergeNameLists;
using core::gamedata::NameList;
using testing::ElementsAre;

namespace {
NameList list(std::vector<std::string> names, std::string caption = "") {
    return NameList{std::move(caption), std::move(names)};
}
} // namespace

TEST(NameList, MergeKeepsOrderAndInModeEightDropsNamesAlreadyInTheFirstList) {
    NameList a = list({"e1m1: A", "e1m2: B"}, "Quake Maps (2 Maps)");
    NameList b = list({"E1M1: A", "e2m1: C", "e2m1: C"}, core::gamedata::MapNotFoundMarker);

    NameList plain = MergeNameLists(a, b, 0);
    EXPECT_THAT(plain.Names, ElementsAre("e1m1: A", "e1m2: B", "E1M1: A", "e2m1: C", "e2m1: C"));
    EXPECT_EQ(plain.Caption, "");

    // Names of b are compared only with a, so b's own duplicate stays.
    NameList skipping = MergeNameLists(a, b, 8);
    EXPECT_THAT(skipping.Names, ElementsAre("e1m1: A", "e1m2: B", "e2m1: C", "e2m1: C"));
    EXPECT_EQ(skipping.Caption, "");

    // Only ASCII letters fold: an accented capital is a different name.
    EXPECT_THAT(MergeNameLists(list({"\xC9t\xE9"}), list({"\xE9T\xC9", "\xC9T\xE9"}), 8).Names,
                ElementsAre("\xC9t\xE9", "\xE9T\xC9"));
}

TEST(NameList, ListsHoldAtMost32767Names) {
    NameList full = list(std::vector<std::string>(core::gamedata::MaxNames, "x"));
    try {
        MergeNameLists(full, list({"y"}), 0);
        ADD_FAILURE() << "merged past the limit";
    } catch (const core::RunTimeError& e) {
        EXPECT_EQ(e.number(), core::ErrorNumber::Overflow);
    }
    // In mode 8, "X" matches the existing "x" ignoring case and is dropped, so the full list comes
    // back at MaxNames without overflowing.
    EXPECT_EQ(MergeNameLists(full, list({"X"}), 8).Names.size(), core::gamedata::MaxNames);
    EXPECT_THROW(core::gamedata::appendName(full, "z"), core::RunTimeError);
}
