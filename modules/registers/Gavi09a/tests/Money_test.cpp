// The act's money: the amount payable, the total and the total in words,
// exact, with "," or "." as the point; a sum or advance that is no number
// gives no figure rather than one nobody typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayLog.h"
#include "Gavi09a/Money.h"
#include "TempFolder.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

TEST(ActMoney, AmountPayableIsTheTotalLessTheAdvance) {
    const struct {
        std::vector<std::string> sums;
        const char* advance;
        const char* payable;
    } cases[] = {
        {{"150.50"}, "50", "100.50"},
        {{"100"}, "150", "-50"},
        {{"10.5"}, "0.25", "10.25"},
        {{}, "", "0"},
        {{}, "100", "-100"},
        {{"100", "50.5"}, "0.25", "150.25"},
        {{"100,5"}, "0,25", "100.25"},
        {{"1 000"}, " 1 000,00 ", "0.00"},
        {{"100"}, "abc", ""},
        {{"100", "12abc"}, "0", ""},
        {{"100", " "}, "", "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(gavi09a::AmountPayable(c.sums, c.advance), c.payable) << c.advance;
}

TEST(ActMoney, TotalKeepsTheLongestDecimals) {
    EXPECT_EQ(gavi09a::WorksTotal({"0.10", "0.2"}), "0.30");
    EXPECT_EQ(gavi09a::WorksTotal({"100", "50.5"}), "150.5");
    EXPECT_EQ(gavi09a::WorksTotal({"2", "0.125"}), "2.125");  // exact: no half kopeck to round
    EXPECT_EQ(gavi09a::WorksTotal({}), "");
}

TEST(ActMoney, TotalInWords) {
    const struct {
        std::vector<std::string> sums;
        const char* words;
    } cases[] = {
        {{"150.5"}, "Сто пятьдесят рублей 50 копеек"},
        {{}, "Ноль рублей 00 копеек"},
        {{"1 500,50"}, "Одна тысяча пятьсот рублей 50 копеек"},
        {{"100", "50.5"}, "Сто пятьдесят рублей 50 копеек"},
        // half a kopeck goes away from zero
        {{"2", "0.125"}, "Два рубля 13 копеек"},
        {{"0.005"}, "Ноль рублей 01 копейка"},
        {{"1.005"}, "Один рубль 01 копейка"},
        {{"-2.125"}, "Два рубля 13 копеек"},
    };
    for (const auto& c : cases) EXPECT_EQ(om::cp1251ToUtf8(gavi09a::TotalInWords(c.sums)), c.words);
}

// Printed, a text that is no number leaves the words and the amount
// payable empty and says so in the log.
TEST(ActMoney, NoNumberPrintsNoFigureAndLogsIt) {
    TempFolder dir;
    DayLog log(dir.path(), "Gavi09a: ");
    EXPECT_EQ(gavi09a::TotalInWords({"100", "сто"_cp}), "");
    EXPECT_EQ(gavi09a::AmountPayablePrinted({"100"}, "abc"), "");
    EXPECT_EQ(gavi09a::AmountPayablePrinted({"100"}, "30"), "70");
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"сто\""_cp), std::string::npos) << om::cp1251ToUtf8(lines[0]);
    EXPECT_NE(lines[1].find("\"abc\""), std::string::npos) << om::cp1251ToUtf8(lines[1]);
}

}  // namespace
