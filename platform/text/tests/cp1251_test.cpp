/*
 * Checks the Windows-1251 helpers against fixed examples: compile-time literals, the UTF-8 round
 * trip, replacement of characters the code page lacks, letter case, and the Russian sort order.
 */
#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace om;

TEST(Cp1251, LiteralIsWindows1251Bytes) {
    // Each side of the expected string is built from separate literals so the hex escapes cannot
    // swallow the digit that follows them.
    EXPECT_EQ("Ёж №1 «x»"_cp, std::string("\xA8\xE6 \xB9" "1 \xABx\xBB"));
    // A static_assert proves that _cpv yields a constant view whose length counts characters, not
    // UTF-8 bytes.
    static_assert("Да"_cpv.size() == 2);
    EXPECT_EQ(""_cp, "");
}

TEST(Cp1251, EveryByteSurvivesUtf8RoundTrip) {
    std::string all;
    // Every nonzero byte value goes through UTF-8 and back unchanged, including the one unassigned
    // byte.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(all)), all);
    EXPECT_EQ(cp1251ToUtf8("Привет"_cp), "Привет");
}

TEST(Cp1251, Utf8WithoutCounterpartIsReplacedOrDropped) {
    EXPECT_EQ(utf8ToCp1251("a\u4e2db"), "a?b");
    EXPECT_EQ(utf8ToCp1251("a\u4e2db", 0), "ab");
    // A lone lead byte with no continuation counts as a single bad character, so 'b' after it
    // survives.
    EXPECT_EQ(utf8ToCp1251(std::string("a\xC3") + "b"), "a?b");  // broken sequence
}

TEST(Cp1251, CaseCoversCyrillicAndYo) {
    EXPECT_EQ(upperText("ёлка Ярь abc"_cp), "ЁЛКА ЯРЬ ABC"_cp);
    EXPECT_EQ(lowerText("ЁЛКА Ї"_cp), "ёлка ї"_cp);
    EXPECT_EQ(upperText("№1-«"_cp), "№1-«"_cp);
    EXPECT_TRUE(isCyrillic("ё"_cp[0]));
    EXPECT_FALSE(isLetter("№"_cp[0]));
}

TEST(Cp1251, RussianOrder) {
    // Sorting uses compareRu with case kept. "ёж" sorts before "Ежи" because Ё weighs as Е and a
    // text whose letters are a prefix of the other's comes first. "ель" sorts before "Ель" because
    // lower case comes first.
    std::vector<std::string> words = {"Яков"_cp, "ёж"_cp, "Жук"_cp, "ель"_cp, "Ель"_cp, "абв"_cp,
                                      "Zeta"_cp, "alpha"_cp, "10"_cp, " x"_cp, "Ежи"_cp};
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return compareRu(a, b, false) < 0; });
    std::vector<std::string> expected = {" x"_cp, "10"_cp, "alpha"_cp, "Zeta"_cp, "абв"_cp, "ёж"_cp,
                                         "Ежи"_cp, "ель"_cp, "Ель"_cp, "Жук"_cp, "Яков"_cp};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(compareRu("ИВАНОВ"_cp, "иванов"_cp, true), 0);
    EXPECT_NE(compareRu("ИВАНОВ"_cp, "иванов"_cp, false), 0);
    // The letters are Е Л Ь against Е Л К А. Ь follows К, so the result is decided before Ё is
    // considered.
    EXPECT_GT(compareRu("Ель"_cp, "Ёлка"_cp, true), 0);  // Ё weighs as Е
    EXPECT_LT(compareRu("Ель"_cp, "Ёль"_cp, true), 0);   // and follows it only on a tie
}

// Texts that begin alike compare by what follows, at every level: letter,
// Ё after Е, lower case before upper, then length.
TEST(Cp1251, TextsThatBeginAlikeCompareByWhatFollows) {
    // The sign is the expected sign of compareRu(a, b). Each case is also checked reversed, so the
    // sign must flip.
    struct Case {
        const char* a;
        const char* b;
        bool ignoreCase;
        int sign;
    };
    const Case cases[] = {
        {"Петров Иван", "Петров Иван", false, 0},  {"Петров Ёж", "Петров Еж", true, 1},
        {"Петров еж", "Петров Еж", false, -1},     {"Петров еж", "Петров Еж", true, 0},
        {"Петров", "Петров Иван", true, -1},       {"Петров Ия", "Петров иван", true, 1},
        {"\\0012\\3", "\\0012\\10", true, 1},
    };
    for (const Case& c : cases) {
        const int d = compareRu(om::utf8ToCp1251(c.a), om::utf8ToCp1251(c.b), c.ignoreCase);
        EXPECT_EQ((d > 0) - (d < 0), c.sign) << c.a << " | " << c.b;
        const int back = compareRu(om::utf8ToCp1251(c.b), om::utf8ToCp1251(c.a), c.ignoreCase);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " | " << c.a;
    }
}
