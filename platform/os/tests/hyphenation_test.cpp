#include "os/hyphenation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HyphenationPatterns.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// A word marked with "-" at its points.
std::string marked(const std::string& Word) {
    std::string out = Word;
    const std::vector<std::size_t> points = os::hyphenationPoints(Word);
    for (auto p = points.rbegin(); p != points.rend(); ++p) out.insert(*p, "-");
    return om::cp1251ToUtf8(out);
}

// The Russian patterns' points, whatever the word's case, never fewer than
// two letters either side; a word with anything but letters, or too short,
// has none.
TEST(Hyphenation, TheRussianPatternsGiveTheSyllables) {
    ASSERT_TRUE(HyphenationPatternsInstalled());
    EXPECT_EQ(marked("теплоэнергетического"_cp), "теп-лоэнерге-ти-че-ского");
    EXPECT_EQ(marked("ТЕПЛОЭНЕРГЕТИЧЕСКОГО"_cp), "ТЕП-ЛОЭНЕРГЕ-ТИ-ЧЕ-СКОГО");
    EXPECT_EQ(marked("Сельскохозяйственный"_cp), "Сельскохо-зяй-ствен-ный");
    EXPECT_EQ(marked("Единовременная"_cp), "Единовремен-ная");
    EXPECT_EQ(marked("Ёлочка"_cp), "Ёлоч-ка");
    EXPECT_EQ(marked("окно"_cp), "ок-но");
    for (const std::string& word : std::vector<std::string>{"ока"_cp, "ёж"_cp, "теплоэнерге1тического"_cp, "1245/ЗП"_cp, "гос-во"_cp, ""})
        EXPECT_EQ(os::hyphenationPoints(word), std::vector<std::size_t>{}) << om::cp1251ToUtf8(word);
}

}  // namespace
