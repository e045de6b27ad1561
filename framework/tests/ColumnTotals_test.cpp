// The totals of a column: decimal sums exact, read with the one amount
// parser, a value that is no number adding nothing (not its leading
// digits); the total of a whole column the same as adding its values one
// by one, as the list does when a row comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/ColumnTotals.h"

namespace {

TEST(ColumnTotals, SumsReadEveryAmountAlike) {
    using enum fw::ColTotals;
    const struct {
        fw::ColTotals kind;
        std::vector<std::string> values;
        const char* total;
    } cases[] = {
        {DecimalSum, {}, ""},
        {DecimalSum, {"0.10", "0.2"}, "0.30"},
        {DecimalSum, {"100", "50.5"}, "150.5"},
        {DecimalSum, {"1.5", "2.25"}, "3.75"},
        {DecimalSum, {"0.5", "0,5"}, "1.0"},
        {DecimalSum, {"1 500,50", " 2 "}, "1502.50"},
        {DecimalSum, {"12abc", " 1", "1 000"}, "1001"},
        {DecimalSum, {"12abc", "3"}, "3"},
        {DecimalSum, {"abc"}, "0"},
        {DecimalSum, {"-0.5", "0.25"}, "-0.25"},
        {IntegerSum, {}, "0"},
        {IntegerSum, {"7", "-2", "x"}, "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fw::TotalsOf(c.kind, c.values), c.total) << c.values.size();
        std::string sum = fw::TotalsStart(c.kind);
        for (const std::string& value : c.values) sum = fw::TotalsAdd(c.kind, sum, value);
        EXPECT_EQ(sum, c.total) << c.values.size();
    }
}

}  // namespace
