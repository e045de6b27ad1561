// A cell's text set smaller where its longest word does not fit the cell,
// by the widths of the face the word processor sets it in.
#include <gtest/gtest.h>

#include <string>

#include "HyphenationPatterns.h"
#include "RtfFit.h"
#include "document/CellFit.h"
#include "document/RtfWriter.h"
#include "text/cp1251.h"

using om::operator""_cp;
using fw::operator""_fld;

namespace {

constexpr fw::PrintFont kValue{.Bold = true};

bool facesInstalled() { return fw::LongestWord("a", {}) > 0; }

TEST(CellFit, TheLongestWordSetsTheSize) {
    if (!facesInstalled()) GTEST_SKIP() << "no face for Arial installed";
    const std::string word = "государственный"_cp;
    const double at10 = fw::LongestWord(word, kValue);
    // Bold Arial 10 pt, each letter as wide as its glyph: two words of one
    // length differ by a fifth; the blank-parted words count apart, the
    // double word's halves apart.
    const std::string narrow = "лицензиат"_cp, wide = "ЖУРНАЛИСТ"_cp;
    for (const std::string& w : {word, narrow, wide})
        EXPECT_NEAR(fw::LongestWord(w, kValue), rtfTextWidth(w, RtfFace::Arial, true, 20), 0.5) << om::cp1251ToUtf8(w);
    EXPECT_GT(fw::LongestWord(wide, kValue), fw::LongestWord(narrow, kValue) * 1.2);
    EXPECT_DOUBLE_EQ(fw::LongestWord("МГТУ "_cp + word + " им."_cp, kValue), at10);
    EXPECT_LT(fw::LongestWord("ВЕРХОВСКАЯ-БЕЛЯЕВА"_cp, kValue), fw::LongestWord("ВЕРХОВСКАЯБЕЛЯЕВА"_cp, kValue) * 0.7);
    struct Case {
        double Room;  // of the word at 10 pt
        int Size;
    };
    for (const Case& c : {Case{1.0, 20}, Case{1.5, 20}, Case{0.9, 18}, Case{0.76, 15}, Case{0.5, 14}}) {
        SCOPED_TRACE(c.Room);
        EXPECT_EQ(fw::FittedCellText(word, kValue, int(at10 * c.Room + 1)).Size, c.Size);
    }
    // Text set below 7 pt goes down to 5 pt.
    EXPECT_EQ(fw::FittedCellText(word, {.Bold = true, .Size = 12}, int(at10 * 0.2)).Size, 10);
    EXPECT_EQ(fw::FittedCellText(word, {.Bold = true, .Size = 12}, int(at10 * 0.58)).Size, 11);
    EXPECT_EQ(fw::FittedCellText(word, kValue, 0).Size, 20) << "no room: as the form sets it";
}

// Through the writer: the value of a narrow cell smaller, the same value
// in a wide one and the caption that fits at their sizes.
TEST(CellFit, TheWriterSetsALongWordSmaller) {
    if (!facesInstalled()) GTEST_SKIP() << "no face for Arial installed";
    struct Values : fw::PrintValues {
        std::string Value(std::string_view) const override { return "Удостоверение"_cp; }
        int LineCount(std::string_view) const override { return 0; }
        std::string LineValue(std::string_view, int, std::string_view) const override { return {}; }
    } values;
    const fw::PrintRow row{{{1200, {{fw::ValueOf("ОД"_fld), kValue}}, fw::pbAll},
                            {3000, {{fw::ValueOf("ОД"_fld), kValue}}, fw::pbAll},
                            {3000, {{fw::Fixed("Наименование"_cp), {.Size = 12}}}, fw::pbAll}}};
    const std::string rtf = fw::RtfDocument({.Blocks = {fw::PrintTable{{row}}}}, values);
    const std::size_t narrow = rtf.find("\\fs1");
    ASSERT_NE(narrow, std::string::npos);
    EXPECT_LT(rtf.find("\\f1\\fs20\\b"), rtf.find("\\f1\\fs12 ")) << "the wide cell's value at 10 pt";
    EXPECT_NE(rtf.find("\\f1\\fs12 "), std::string::npos) << "the caption at its 6 pt";
    const int size = std::stoi(rtf.substr(narrow + 3, 2));
    EXPECT_GE(size, 14);
    EXPECT_LT(size, 20);
}

// A word that no size down to the least fits gets the hyphenation points of
// its syllables, and no other word of its text does; text that fits at a
// smaller size, or as it is, gets none.
TEST(CellFit, OnlyAWordTooLongAtTheLeastSizeIsHyphenated) {
    ASSERT_TRUE(HyphenationPatternsInstalled());
    if (!facesInstalled()) GTEST_SKIP() << "no face for Arial installed";
    const std::string post = "Заместитель начальника теплоэнергетического отдела"_cp;
    constexpr fw::PrintFont kLeast{.Bold = true, .Size = fw::kLeastFittedSize};
    const double longWord = fw::LongestWord("теплоэнергетического"_cp, kLeast);
    const double next = fw::LongestWord("Заместитель"_cp, kLeast);
    ASSERT_GT(longWord, next);
    const fw::FittedText narrow = fw::FittedCellText(post, kValue, int((longWord + next) / 2));
    EXPECT_EQ(narrow.Size, fw::kLeastFittedSize);
    const std::size_t at = post.find("теплоэнергетического"_cp);
    // теп-лоэнерге-ти-че-ского
    EXPECT_EQ(narrow.Hyphens, (std::vector<std::size_t>{at + 3, at + 11, at + 13, at + 15}));
    const fw::FittedText smaller = fw::FittedCellText(post, kValue, int(longWord + 1));
    EXPECT_EQ(smaller.Size, fw::kLeastFittedSize);
    EXPECT_EQ(smaller.Hyphens, std::vector<std::size_t>{});
    EXPECT_EQ(fw::FittedCellText(post, kValue, 5000).Hyphens, std::vector<std::size_t>{});
}

// The writer marks the points as optional hyphens, in a value and in a
// fixed text alike; the same texts in a wide cell are written as they are.
TEST(CellFit, TheWriterMarksOptionalHyphens) {
    ASSERT_TRUE(HyphenationPatternsInstalled());
    if (!facesInstalled()) GTEST_SKIP() << "no face for Arial installed";
    struct Values : fw::PrintValues {
        std::string Value(std::string_view) const override { return "Единовременная выплата"_cp; }
        int LineCount(std::string_view) const override { return 0; }
        std::string LineValue(std::string_view, int, std::string_view) const override { return {}; }
    } values;
    const fw::PrintRun value{fw::ValueOf("ОД"_fld), kValue};
    const fw::PrintRun caption{fw::Fixed("Сельскохозяйственный"_cp), {.Size = 12}};
    const fw::PrintRow narrow{{{800, {value}, fw::pbAll}, {600, {caption}, fw::pbAll}}};
    const std::string rtf = fw::RtfDocument({.Blocks = {fw::PrintTable{{narrow}}}}, values);
    EXPECT_NE(rtf.find("Единовремен\\-ная выплата"_cp), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\'d1\\'e5\\'eb\\'fc\\'f1\\'ea\\'ee\\'f5\\'ee\\-\\'e7\\'ff\\'e9\\-"), std::string::npos)
        << "Сельскохо-зяй-ствен-ный";
    const fw::PrintRow wide{{{5000, {value}, fw::pbAll}, {5000, {caption}, fw::pbAll}}};
    EXPECT_EQ(fw::RtfDocument({.Blocks = {fw::PrintTable{{wide}}}}, values).find("\\-"), std::string::npos);
}

}  // namespace
