// The decimal totals of a column: exact, read with the one amount parser,
// a value that is no number adding nothing (not its leading digits).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/ColumnTotals.h"

namespace {

TEST(ColumnTotals, DecimalSumReadsEveryAmountAlike) {
    const struct {
        std::vector<std::string> values;
        const char* total;
    } cases[] = {
        {{}, ""},
        {{"0.10", "0.2"}, "0.30"},
        {{"100", "50.5"}, "150.5"},
        {{"1 500,50", " 2 "}, "1502.50"},
        {{"12abc", "3"}, "3"},
        {{"abc"}, "0"},
        {{"-0.5", "0.25"}, "-0.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::TotalsOf(fw::ColTotals::DecimalSum, c.values), c.total);
}

}  // namespace
