#include "lists/CellValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fw::CellValues;

namespace {

std::vector<std::string> all(const CellValues& v) { return v.strings(); }

}  // namespace

// Each step against a plain vector of strings doing the same.
TEST(CellValues, HoldWhatAVectorOfStringsHolds) {
    CellValues values;
    std::vector<std::string> expected;
    auto both = [&](auto step, auto plain) {
        step();
        plain();
        ASSERT_EQ(all(values), expected);
    };
    for (const char* v : {"", "Ivanov-Petrov-Sidorov", "a", "", "1234567890123456"})
        both([&] { values.push_back(v); }, [&] { expected.push_back(v); });
    both([&] { values.set(1, "Li"); }, [&] { expected[1] = "Li"; });                                // shorter
    both([&] { values.set(2, "much longer than before"); }, [&] { expected[2] = "much longer than before"; });
    both([&] { values.set(0, ""); }, [&] { expected[0] = ""; });
    both([&] { values.erase(0); }, [&] { expected.erase(expected.begin()); });
    both([&] { values.erase(values.size() - 1); }, [&] { expected.pop_back(); });
    // A value taken from the column itself, while the buffer grows.
    both([&] { values.push_back(values[1]); }, [&] { expected.push_back(expected[1]); });
    both([&] { values.set(0, values[1]); }, [&] { expected[0] = expected[1]; });
    values.clear();
    expected.clear();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.bytes(), 0u);
}

// Values replaced again and again by longer ones leave no growing heap of
// dead bytes behind.
TEST(CellValues, ReplacedValuesDoNotPileUp) {
    CellValues values;
    for (int row = 0; row < 100; ++row) values.push_back("row " + std::to_string(row));
    for (int round = 0; round < 200; ++round)
        for (int row = 0; row < 100; ++row) values.set(row, std::string(10 + round % 40, char('a' + row % 26)));
    std::size_t live = 0;
    for (int row = 0; row < 100; ++row) {
        EXPECT_EQ(values[row], std::string(10 + 199 % 40, char('a' + row % 26)));
        live += values[row].size();
    }
    EXPECT_LE(values.bytes(), 2 * live + 8192);
}
