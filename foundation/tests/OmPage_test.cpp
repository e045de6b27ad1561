/*
 * Tests that PageStrConvert and PageCharConvert move bytes between code pages 866 and 1251 as a
 * one-to-one mapping. Every byte value survives a round trip in either direction, characters both
 * pages have map to their counterpart, and any other pair of pages leaves the text as it is.
 */
#include "dbf/OmPage.h"

#include "text/cp1251.h"

#include <gtest/gtest.h>

#include <set>

using namespace om;

namespace {

// Each byte value 0 through 255 appears once, in order, so a conversion can be checked over the
// whole byte range.
std::string allBytes() {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    return all;
}

}  // namespace

TEST(OmPage, EveryByteSurvivesTheRoundTripBothWays) {
    const std::string all = allBytes();
    const std::string as866 = PageStrConvert(all, kPage866, kPage1251);
    const std::string as1251 = PageStrConvert(all, kPage1251, kPage866);
    EXPECT_EQ(PageStrConvert(as866, kPage1251, kPage866), all);
    EXPECT_EQ(PageStrConvert(as1251, kPage866, kPage1251), all);
    // With 256 distinct bytes in the result, no two inputs share an output byte, so the
    // 1251-to-866 mapping is a permutation.
    EXPECT_EQ(std::set<char>(as866.begin(), as866.end()).size(), 256u);
    // The ASCII half passes through unchanged.
    EXPECT_EQ(as866.substr(0, 128), all.substr(0, 128));
}

TEST(OmPage, SharedCharactersKeepTheirMeaning) {
    struct Pair {
        std::string_view text1251;
        unsigned char byte866;
    };
    const Pair pairs[] = {
        {"А"_cpv, 0x80}, {"Я"_cpv, 0x9F}, {"а"_cpv, 0xA0}, {"п"_cpv, 0xAF}, {"р"_cpv, 0xE0},
        {"я"_cpv, 0xEF}, {"Ё"_cpv, 0xF0}, {"ё"_cpv, 0xF1}, {"Є"_cpv, 0xF2}, {"ў"_cpv, 0xF7},
        {"°"_cpv, 0xF8}, {"·"_cpv, 0xFA}, {"№"_cpv, 0xFC}, {"¤"_cpv, 0xFD}, {"\u00A0"_cpv, 0xFF},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(cp1251ToUtf8(p.text1251));
        EXPECT_EQ(static_cast<unsigned char>(PageCharConvert(p.text1251[0], kPage866, kPage1251)), p.byte866);
        EXPECT_EQ(PageCharConvert(static_cast<char>(p.byte866), kPage1251, kPage866), p.text1251[0]);
    }
    const std::string word = "Ёлка ёж №5"_cp;
    EXPECT_EQ(PageStrConvert(word, kPage866, kPage1251), "\xF0\xAB\xAA\xA0 \xF1\xA6 \xFC" "5");
    EXPECT_EQ(PageStrConvert(PageStrConvert(word, kPage866, kPage1251), kPage1251, kPage866), word);
}

TEST(OmPage, OtherPairsOfPagesChangeNothing) {
    const std::string all = allBytes();
    EXPECT_EQ(PageStrConvert(all, kPage1251, kPage1251), all);
    EXPECT_EQ(PageStrConvert(all, kPage866, kPage866), all);
    // Page 437 is neither known page, so nothing is converted even toward 1251.
    EXPECT_EQ(PageStrConvert(all, 437, kPage1251), all);
}
