// A cell's text set smaller where its longest word does not fit the cell,
// by the widths of the face the word processor sets it in.
#include <gtest/gtest.h>

#include <string>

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
    // Bold Arial 10 pt: some 1 800 twips; the blank-parted words count
    // apart, the double word's halves apart.
    EXPECT_NEAR(at10, 1800, 200);
    EXPECT_DOUBLE_EQ(fw::LongestWord("МГТУ "_cp + word + " им."_cp, kValue), at10);
    EXPECT_LT(fw::LongestWord("ВЕРХОВСКАЯ-БЕЛЯЕВА"_cp, kValue), fw::LongestWord("ВЕРХОВСКАЯБЕЛЯЕВА"_cp, kValue) * 0.7);
    struct Case {
        double Room;  // of the word at 10 pt
        int Size;
    };
    for (const Case& c : {Case{1.0, 20}, Case{1.5, 20}, Case{0.9, 18}, Case{0.76, 15}, Case{0.5, 14}}) {
        SCOPED_TRACE(c.Room);
        EXPECT_EQ(fw::FittedSize(word, kValue, int(at10 * c.Room + 1)), c.Size);
    }
    // Text set below 7 pt goes down to 5 pt.
    EXPECT_EQ(fw::FittedSize(word, {.Bold = true, .Size = 12}, int(at10 * 0.2)), 10);
    EXPECT_EQ(fw::FittedSize(word, {.Bold = true, .Size = 12}, int(at10 * 0.58)), 11);
    EXPECT_EQ(fw::FittedSize(word, kValue, 0), 20) << "no room: as the form sets it";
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

}  // namespace
