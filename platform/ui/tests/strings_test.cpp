#include "printers.h"
#include "ui/lists.h"
#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using om::operator""_cp;

namespace {

// Texts with equal ones in different case, to show where an added text goes.
std::vector<std::string> sample() {
    return {"Петров"_cp, "иванов"_cp, "Ёлкин"_cp, "ИВАНОВ"_cp, "Абрамов"_cp, "петров"_cp, "Жуков"_cp, "Иванов"_cp};
}

std::vector<std::string> oneByOne(const std::vector<std::string>& first, const std::vector<std::string>& then) {
    ui::Strings s;
    s.setSorted(true);
    for (const auto& t : first) s.add(t);
    for (const auto& t : then) s.add(t);
    return s.list();
}

// Adding in an update bracket gives the order adding one by one gives: each
// text after the equal ones already there, whether read at the end of the
// bracket or in the middle of it.
TEST(Strings, BulkAddInABracketKeepsTheOrderOfSingleAdds) {
    const std::vector<std::string> before = {"Иванов"_cp, "Петров"_cp};
    ui::Strings s;
    s.setSorted(true);
    for (const auto& t : before) s.add(t);
    int resets = 0;
    s.setListener([&](ui::Strings::Change c, int) { resets += c == ui::Strings::Change::Reset; });
    s.beginUpdate();
    std::vector<std::string> added = sample();
    for (const auto& t : added) s.add(t);
    EXPECT_EQ(s[0], "Абрамов"_cp);  // a read sorts them in
    s.add("Яковлев"_cp);
    added.push_back("Яковлев"_cp);
    s.add("аБРАМОВ"_cp);
    added.push_back("аБРАМОВ"_cp);
    s.endUpdate();
    EXPECT_EQ(s.list(), oneByOne(before, added));
    EXPECT_EQ(resets, 2);
}

TEST(Strings, BulkAddIntoAnEmptyListAndUnsortedList) {
    ui::Strings sorted;
    sorted.setSorted(true);
    sorted.beginUpdate();
    for (const auto& t : sample()) sorted.add(t);
    sorted.endUpdate();
    EXPECT_EQ(sorted.list(), oneByOne({}, sample()));

    ui::Strings plain;
    plain.beginUpdate();
    for (const auto& t : sample()) plain.add(t);
    plain.endUpdate();
    EXPECT_EQ(plain.list(), sample());
}

}  // namespace
