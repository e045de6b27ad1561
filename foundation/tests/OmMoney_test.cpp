/*
 * Tests the Russian amount-in-words text from MoneyInWords and the rule engine behind TOmMoney.
 * The tables check numeral and noun agreement for rubles, kopecks, thousands, millions and
 * milliards, and rounding to kopecks. They also check the sign, the empty result beyond twelve
 * integer digits or for infinity and NaN, and exact decimal input through parseAmount. Expected
 * strings are cp1251 bytes.
 */
#include "strings/OmMoney.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "text/cp1251.h"

using namespace om;

TEST(OmMoney, AmountsInWords) {
    struct Case {
        long double amount;
        std::string_view words;
    } cases[] = {
        {0, "Ноль рублей 00 копеек"_cpv},
        {1, "Один рубль 00 копеек"_cpv},
        {2, "Два рубля 00 копеек"_cpv},
        {11, "Одиннадцать рублей 00 копеек"_cpv},
        {21000, "Двадцать одна тысяча рублей 00 копеек"_cpv},
        {2022, "Две тысячи двадцать два рубля 00 копеек"_cpv},
        {1000000, "Один миллион рублей 00 копеек"_cpv},
        {5000000, "Пять миллионов рублей 00 копеек"_cpv},
        {123.45L, "Сто двадцать три рубля 45 копеек"_cpv},
        {1.01L, "Один рубль 01 копейка"_cpv},
        {1.04L, "Один рубль 04 копейки"_cpv},
        {0.11L, "Ноль рублей 11 копеек"_cpv},
        {0.01L, "Ноль рублей 01 копейка"_cpv},
        {0.999L, "Один рубль 00 копеек"_cpv},
        {1500.5L, "Одна тысяча пятьсот рублей 50 копеек"_cpv},
        {2001.01L, "Две тысячи один рубль 01 копейка"_cpv},
        {999999999.99L, "Девятьсот девяносто девять миллионов девятьсот девяносто девять тысяч "
                        "девятьсот девяносто девять рублей 99 копеек"_cpv},
        {12, "Двенадцать рублей 00 копеек"_cpv},
        {14, "Четырнадцать рублей 00 копеек"_cpv},
        {40, "Сорок рублей 00 копеек"_cpv},
        {90, "Девяносто рублей 00 копеек"_cpv},
        {10, "Десять рублей 00 копеек"_cpv},
        {578, "Пятьсот семьдесят восемь рублей 00 копеек"_cpv},
        {264, "Двести шестьдесят четыре рубля 00 копеек"_cpv},
        {312, "Триста двенадцать рублей 00 копеек"_cpv},
        {419, "Четыреста девятнадцать рублей 00 копеек"_cpv},
        {11000, "Одиннадцать тысяч рублей 00 копеек"_cpv},
        {44000, "Сорок четыре тысячи рублей 00 копеек"_cpv},
        {500000, "Пятьсот тысяч рублей 00 копеек"_cpv},
        {1001001, "Один миллион одна тысяча один рубль 00 копеек"_cpv},
        {22000000, "Двадцать два миллиона рублей 00 копеек"_cpv},
        {13000000, "Тринадцать миллионов рублей 00 копеек"_cpv},
        {0.1L + 0.2L, "Ноль рублей 30 копеек"_cpv},
    };
    // On failure the expected text is also printed in UTF-8 so it is readable in the test log.
    for (const Case& c : cases) EXPECT_EQ(MoneyInWords(c.amount), c.words) << cp1251ToUtf8(c.words);
}

TEST(OmMoney, MilliardsUpToTwelveDigits) {
    struct Case {
        long double amount;
        std::string_view words;
    } cases[] = {
        {1000000000, "Один миллиард рублей 00 копеек"_cpv},
        {2000000000, "Два миллиарда рублей 00 копеек"_cpv},
        {11000000000, "Одиннадцать миллиардов рублей 00 копеек"_cpv},
        {21000000000, "Двадцать один миллиард рублей 00 копеек"_cpv},
        {104000000000, "Сто четыре миллиарда рублей 00 копеек"_cpv},
        {12345678901.23L, "Двенадцать миллиардов триста сорок пять миллионов шестьсот семьдесят восемь тысяч "
                          "девятьсот один рубль 23 копейки"_cpv},
        {999999999999.99L, "Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов "
                           "девятьсот девяносто девять тысяч девятьсот девяносто девять рублей 99 копеек"_cpv},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyInWords(c.amount), c.words) << cp1251ToUtf8(c.words);
}

TEST(OmMoney, NegativeAmountsKeepTheirSign) {
    // A negative amount is worded like its magnitude, prefixed with "Минус".
    EXPECT_EQ(MoneyInWords(-5), "Минус пять рублей 00 копеек"_cp);
    EXPECT_EQ(MoneyInWords(-1000.01L), "Минус одна тысяча рублей 01 копейка"_cp);
    // A value that rounds to zero kopecks is printed as zero with no sign.
    EXPECT_EQ(MoneyInWords(-0.001L), "Ноль рублей 00 копеек"_cp);  // rounds to zero, which has no sign
}

TEST(OmMoney, NoWordsBeyondTheRules) {
    // Thirteen integer digits are beyond the rules and give an empty string, whatever the sign.
    EXPECT_EQ(MoneyInWords(1000000000000.0L), "");
    EXPECT_EQ(MoneyInWords(-1000000000000.0L), "");
    EXPECT_EQ(MoneyInWords(std::numeric_limits<long double>::infinity()), "");
    EXPECT_EQ(MoneyInWords(std::numeric_limits<long double>::quiet_NaN()), "");
}

// Amounts typed by the user reach the words exactly: no binary error on the
// way, a half-kopeck goes away from zero.
TEST(OmMoney, DecimalAmountsWordedExactly) {
    struct Case {
        std::string_view typed;
        std::string_view words;
    };
    const Case cases[] = {
        {"1500,50", "Одна тысяча пятьсот рублей 50 копеек"_cpv},
        {"1 500.50", "Одна тысяча пятьсот рублей 50 копеек"_cpv},
        {"0.285", "Ноль рублей 29 копеек"_cpv},
        {"-0.005", "Минус ноль рублей 01 копейка"_cpv},
        {"999999999999.995", ""},
    };
    for (const Case& c : cases) {
        std::optional<Decimal> amount = parseAmount(c.typed);
        ASSERT_TRUE(amount) << c.typed;
        EXPECT_EQ(MoneyInWords(*amount), c.words) << c.typed;
    }
}

// Custom rules replace the built-in ones. The expected outputs show which rules contribute for
// each value and that their texts appear in list order.
TEST(OmMoney, RuleEngine) {
    TOmMoney money;
    money.RubleRules = {
        "9-1:1:r",        // a reversed digit range
        "7:-:a",          // an empty range: every position
        "0+7:3+1:c",      // position 3 lies beyond the number and reads as 0
        "7 x:1 y: w",     // the patterns end at the first other character
        "7+7:1+1+1:n",    // a link without a digit set never matches
        "0:0:z",          // only for the zero text
        "5:1,9:n",        // a digit that does not match
    };
    money.KopeckRules = {"0:1,2:0", "5:1:k"};
    money.ValueSet(7.05L);
    // Ruble rules contribute r, a, c and " w" in list order; the kopeck rules add "0" and "k" for
    // the 05 kopecks.
    EXPECT_EQ(money.TextGet(), "rac w0k");
    money.ValueSet(0);
    // Only the zero rule matches among the ruble rules, followed by the kopeck text for 00.
    EXPECT_EQ(money.TextGet(), "z00");
    money.ValueSet(-7);
    // The sign prefix here is the lowercase word, unlike the capitalised "Минус" that MoneyInWords
    // produces.
    EXPECT_EQ(money.TextGet(), "минус rac w00"_cp);
}
