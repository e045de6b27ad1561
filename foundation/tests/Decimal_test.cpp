/*
 * Checks that Decimal arithmetic and comparison are exact, that text() rounds half to even while
 * roundedHalfAway() rounds away from zero, and which typed amounts parseAmount accepts. Judging by
 * the cases, the constructor takes a sign, a digit string and a scale, and the value is those
 * digits over ten to the scale, so "5" at scale -3 prints 5000.
 */
#include "strings/Decimal.h"

#include <gtest/gtest.h>

using namespace om;

TEST(Decimal, ArithmeticIsExact) {
    Decimal a(false, "1", 1), b(false, "2", 1);
    EXPECT_EQ((a + b).text(1), "0.3");
    EXPECT_EQ((a + b), Decimal(false, "3", 1));
    EXPECT_EQ((a - b).text(2), "-0.10");
    EXPECT_EQ((b - b).text(0), "0");
    EXPECT_LT(a, b);
    EXPECT_GT(-a, -b);
    EXPECT_EQ(Decimal(false, "5", -3).text(0), "5000");
    // Zero digits with the sign set still print without a minus sign.
    EXPECT_EQ(Decimal(true, "000", 2).text(2), "0.00");  // no negative zero
}

TEST(Decimal, TextRoundsHalfToEven) {
    struct Case {
        const char* units;
        int scale, decimals;
        bool negative;
        const char* text;
    } cases[] = {{"25", 1, 0, false, "2"},       {"35", 1, 0, false, "4"},     {"12345678", 4, 2, false, "1234.57"},
                 {"125", 3, 2, false, "0.12"},   {"1251", 4, 2, false, "0.13"}, {"1", 3, 2, true, "0.00"},
                 {"15", 1, 0, true, "-2"},       {"5", 1, 0, false, "0"},       {"5", 3, 1, false, "0.0"},
                 {"999", 3, 2, false, "1.00"},   {"7", 0, 2, false, "7.00"},    {"995", 1, 0, false, "100"}};
    // Ties go to the even digit: 2.5 gives 2 and 3.5 gives 4. "1251" at scale 4 is 0.1251, above
    // the tie, so it gives 0.13.
    for (auto& c : cases) EXPECT_EQ(Decimal(c.negative, c.units, c.scale).text(c.decimals), c.text) << c.text;
}

TEST(Decimal, ParseAmount) {
    struct Case {
        const char* typed;
        const char* text;  // at two decimals; null when refused
    } cases[] = {{"1 234,56", "1234.56"}, {"1234.5", "1234.50"}, {" 12 ", "12.00"}, {"-3,10", "-3.10"},
                 {"+0.01", "0.01"},       {",5", "0.50"},        {"5,", "5.00"},    {"", nullptr},
                 {"-", nullptr},          {"1,2,3", nullptr},    {"1.2.3", nullptr}, {"12a", nullptr},
                 {"1e3", nullptr},        {"1 000 000", "1000000.00"}};
    for (auto& c : cases) {
        auto amount = parseAmount(c.typed);
        // A null expected text means parseAmount must return an empty result.
        if (!c.text) {
            EXPECT_FALSE(amount) << c.typed;
            continue;
        }
        ASSERT_TRUE(amount) << c.typed;
        EXPECT_EQ(amount->text(2), c.text) << c.typed;
    }
    // The scale follows the digits typed after the separator, and comma and dot both work, so 0,1
    // + 0.2 equals 0,3 exactly.
    EXPECT_EQ(parseAmount("0,1")->scale(), 1);
    EXPECT_EQ(*parseAmount("0,1") + *parseAmount("0.2"), *parseAmount("0,3"));
}

TEST(Decimal, MultiplyAndScaleAreExact) {
    // 0.1 * 0.2 is 0.02 exactly; a binary product is not.
    EXPECT_EQ(Decimal(false, "1", 1) * Decimal(false, "2", 1), Decimal(false, "2", 2));
    // 13 × 1000000 = 13000000; scaling down by 2 leaves 130000.
    EXPECT_EQ((*parseAmount("13") * *parseAmount("1000000")).scaledDown(2).text(0), "130000");
    EXPECT_EQ((*parseAmount("-1,5") * *parseAmount("3")).text(1), "-4.5");
    EXPECT_EQ((*parseAmount("-1,5") * Decimal()).text(1), "0.0");
    // A negative step scales up: 12.34 becomes 12340.
    EXPECT_EQ(parseAmount("12,34")->scaledDown(-3).text(0), "12340");
    EXPECT_EQ(parseAmount("7")->scaledDown(3).text(3), "0.007");
}

TEST(Decimal, RoundedHalfAwayFromZero) {
    struct Case {
        const char* typed;
        int decimals;
        const char* text;
    } cases[] = {{"2.5", 0, "3"},    {"2.4", 0, "2"},     {"-2.5", 0, "-3"}, {"0.5", 0, "1"},  {"0.39", 0, "0"},
                 {"0.049", 1, "0.0"}, {"9.95", 1, "10.0"}, {"12", 2, "12.00"}, {"-0.4", 0, "0"}, {"0.005", 2, "0.01"}};
    // Unlike text(), a tie moves away from zero: 2.5 gives 3 here but 2 through text(), and -0.4
    // rounds to 0 with no minus sign.
    for (auto& c : cases) EXPECT_EQ(parseAmount(c.typed)->roundedHalfAway(c.decimals).text(c.decimals), c.text) << c.typed;
}
