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

}  // namespace
