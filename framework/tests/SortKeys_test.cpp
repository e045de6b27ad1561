#include "lists/SortKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A column repeats its values: a value added again, before or after the keys
// were sorted, changes nothing, and of equal numbers the first spelling
// stays. A cleared column forgets what it had.
TEST(SortKeys, ValuesAddedAgainKeepTheFirstSpellingAndClearForgetsThem) {
    fw::SortKeys keys(fw::ColData::Decimal);
    for (const char* v : {"2.50", "10", "2.5", "2.50"}) keys.add(v);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.text(0), "2.50");
    keys.add("2.5");
    keys.add("1");
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.text(1), "2.50");
    EXPECT_EQ(keys.rankOf("2.5", false), 1);

    keys.clear();
    EXPECT_EQ(keys.count(), 0);
    keys.add("2.5");
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.text(0), "2.5");
}

// A rank asked for once is not kept past a change of the keys: values added
// later move it, a clear forgets it; ranks with and without regard to case
// are told apart.
TEST(SortKeys, RanksFollowTheKeysAddedAfterThem) {
    fw::SortKeys keys(fw::ColData::Text);
    keys.add("b");
    keys.add("B");  // upper case after lower
    EXPECT_EQ(keys.rankOf("B", true), 1);
    EXPECT_EQ(keys.rankOf("B", false), 0);
    keys.add("a");
    EXPECT_EQ(keys.rankOf("B", true), 2);
    EXPECT_EQ(keys.rankOf("B", false), 1);
    keys.clear();
    keys.add("B");
    EXPECT_EQ(keys.rankOf("B", true), 0);
}

}  // namespace
