#include "lists/CellLayout.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels a character.
int width10(std::string_view s) { return int(s.size()) * 10; }

struct PlaceCase {
    int align;
    std::vector<fw::CellIcon> icons;
    int textX;
    std::vector<int> iconX;
};

}  // namespace

TEST(CellLayout, IconsAndTextByAlignmentAndPlace) {
    // Area 0..100, text "ab" (20 pixels), icons 16 (first) and 8 (second).
    const std::vector<PlaceCase> cases = {
        {0, {{16, 0}}, 16, {0}},                 // left edge, text beside it
        {1, {{16, 0}}, 80, {0}},                 // right-aligned text, icon still at the left edge
        {2, {{16, 1}}, (84 - 20) / 2, {84}},     // centred in what the edge icon leaves
        {0, {{16, 2}}, 16, {0}},                 // before left-aligned text: the left edge
        {1, {{16, 2}}, 80, {64}},                // before right-aligned text
        {1, {{16, 3}}, 64, {84}},                // after right-aligned text: the right edge
        {2, {{16, 3}}, 32, {52}},                // after centred text
        {2, {{16, 2}, {8, 2}}, 52, {28, 44}},    // both before: the second next to the text
        {2, {{16, 3}, {8, 3}}, 28, {56, 48}},    // both after: the second next to the text
        {1, {{16, 1}, {8, 2}}, 64, {84, 56}},    // sort icon outermost, header icon before the text
        {0, {{0, 1}}, 0, {100}},                 // an icon that is not there takes no room
    };
    for (const PlaceCase& c : cases) {
        fw::CellPlacement p = fw::placeCell(0, 100, c.align, "ab", c.icons, width10);
        EXPECT_EQ(p.text, "ab");
        EXPECT_EQ(p.textX, c.textX) << "align " << c.align << " place " << c.icons[0].place;
        EXPECT_EQ(p.iconX, c.iconX) << "align " << c.align << " place " << c.icons[0].place;
    }
}

TEST(CellLayout, TextTooWideIsShortenedBesideTheIcons) {
    EXPECT_EQ(fw::shortenText("abcdefgh", 80, width10), "abcdefgh");
    EXPECT_EQ(fw::shortenText("abcdefgh", 79, width10), "abcd...");
    EXPECT_EQ(fw::shortenText("abcdefgh", 20, width10), "...");  // nothing fits: the dots alone
    EXPECT_EQ(fw::shortenText("", -5, width10), "");
    fw::CellPlacement p = fw::placeCell(0, 60, 1, "abcdefgh", {{16, 0}}, width10);
    EXPECT_EQ(p.text, "a...");
    EXPECT_EQ(p.textX, 20);
}
