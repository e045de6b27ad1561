/*
 * These tests check the check digits and validation codes of two kinds of identity number, and the
 * error texts built from those codes. InnCheckSum gives a check digit as a number, and
 * InnCheckChar gives it as a character. InnCheck and SnilsCheck return a valid code, a bad-sum
 * code, a bad-length code, or the one-based position of a bad character. The error-text functions
 * turn any such code into a message.
 */
#include "strings/OmINN.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using namespace om;

TEST(OmINN, CheckDigits) {
    EXPECT_EQ(InnCheckSum("7710140679"), 8);
    // The eleven-character prefix gives 8, and 8 is the twelfth digit of the valid "771014067988"
    // in the next test.
    EXPECT_EQ(InnCheckSum("77101406798"), 8);
    EXPECT_EQ(InnCheckChar("5001007322"), '5');
    // '9' matches the last digit of "500100732259", which the next test accepts as valid.
    EXPECT_EQ(InnCheckChar("50010073225"), '9');
    EXPECT_EQ(InnCheckSum("0000000000"), 0);
    EXPECT_EQ(InnCheckSum("50x10y7322"), -6);  // the last bad character, counted from the start
    EXPECT_EQ(InnCheckChar("50x10y7322"), 'y');
}

// Only twelve characters pass the length check. A letter in either of the last two places counts
// as a bad sum, not as a bad position. With two bad characters the later one is reported:
// "50a100b32259" gives 7 for 'b', not 3 for 'a'.
TEST(OmINN, PersonalNumberCheck) {
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"500100732259", IdCheckValid},
        {"771014067988", IdCheckValid},
        {"000000000000", IdCheckValid},
        {"500100732258", IdCheckBadSum},
        {"500100732269", IdCheckBadSum},
        {"5001007322x9", IdCheckBadSum},
        {"50010073225x", IdCheckBadSum},
        {"50a100b32259", 7},
        {" 00100732259", 1},
        {"5001007322", IdCheckBadLength},  // an organisation's number
        {"50010073225", IdCheckBadLength},
        {"5001007322590", IdCheckBadLength},
        {"", IdCheckBadLength},
    };
    for (const Case& c : cases) EXPECT_EQ(InnCheck(c.text), c.result) << c.text;
}

// Here the earlier bad character wins: "112-233-4x5 9y" gives 10 for 'x', not 14 for 'y'.
// Positions 4 and 12 must hold '-' and ' '.
TEST(OmINN, InsuranceNumberCheck) {
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"112-233-445 95", IdCheckValid},
        {"112-233-445 96", IdCheckBadSum},
        {"222-223-333 00", IdCheckValid},    // weighted sum 100
        {"222-223-334 00", IdCheckValid},    // 101
        {"222-223-335 01", IdCheckValid},    // 102
        {"222-223-335 00", IdCheckBadSum},
        {"222-223-335 001", IdCheckValid},   // a third check digit: the number 1
        {"222-223-335 002", IdCheckBadSum},
        {"112 233-445 95", 4},
        {"112-233-445-95", 12},
        {"112-233-4x5 9y", 10},
        {"112-233-445 9", IdCheckBadLength},
        {"", IdCheckBadLength},
    };
    for (const Case& c : cases) EXPECT_EQ(SnilsCheck(c.text), c.result) << c.text;
}

TEST(OmINN, ErrorTexts) {
    EXPECT_EQ(InnErrorText(0), "Ошибок нет"_cp);
    EXPECT_EQ(InnErrorText(-1), "Неверная длина"_cp);
    EXPECT_EQ(InnErrorText(-2), "Неверная контрольная сумма"_cp);
    EXPECT_EQ(InnErrorText(7), "Неверный символ в позиции: 7"_cp);
    // Only positive codes quote the character at that position; negative codes fall back to the
    // plain texts.
    EXPECT_EQ(InnErrorTextChar("50a100b32259", 7), "Неверный символ \"b\" в позиции: 7"_cp);
    EXPECT_EQ(InnErrorTextChar("50a100b32259", -2), "Неверная контрольная сумма"_cp);
    EXPECT_EQ(SnilsErrorTextChar("112 233-445 95", SnilsCheck("112 233-445 95")),
              "Неверный символ \" \" в позиции: 4"_cp);
    EXPECT_EQ(SnilsErrorText(-1), "Неверная длина"_cp);
}
