/*
 * These tests cover an image list chained from a head node. ItemNew links a new item before a
 * given next one and renumbers every item behind it from its own id. Find looks up a bitmap and
 * colour by id, and Clear unlinks the items and frees only the bitmaps marked as owned.
 */
#include "dialogs/OmImg.h"

#include <gtest/gtest.h>

#include <vector>

using namespace om;

namespace {

// The walk starts after Head, so the head node itself never appears in the result.
std::vector<int> ids(TOmImageList& list) {
    std::vector<int> out;
    for (TOmImageItem* n = list.Head().Next; n; n = n->Next) out.push_back(n->Id);
    return out;
}

class OmImgTest : public ::testing::Test {
protected:
    ui::Bitmap row = ui::Bitmap::fromPixels(16, 16, std::vector<ui::Color>(256, ui::clOlive));
    ui::Bitmap up = ui::Bitmap::fromPixels(8, 8, std::vector<ui::Color>(64, ui::clBlack));
    ui::Bitmap down = ui::Bitmap::fromPixels(8, 4, std::vector<ui::Color>(32, ui::clBlack));
    TOmImageList list;
};

TEST_F(OmImgTest, ChainBuiltFromItsEndIsNumberedFromItsStart) {
    TOmImageItem* i2 = TOmImageList::ItemNew(2, &down, false, ui::clOlive, nullptr);
    TOmImageItem* i1 = TOmImageList::ItemNew(1, &up, false, ui::clOlive, i2);
    list.Head().Next = TOmImageList::ItemNew(0, &row, false, ui::clOlive, i1);
    EXPECT_EQ(ids(list), (std::vector<int>{0, 1, 2}));

    const ui::Bitmap* b = nullptr;
    // c starts at a non-zero value, so both the colour Find writes and the later reset to 0 are
    // visible.
    ui::Color c = 1;
    list.Find(1, b, c);
    EXPECT_EQ(b, &up);
    EXPECT_EQ(c, ui::clOlive);
    // A missing id clears both outputs rather than leaving them as they were.
    list.Find(3, b, c);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, 0u);
}

TEST_F(OmImgTest, ItemNewRenumbersEverythingBehindIt) {
    TOmImageItem* tail = TOmImageList::ItemNew(9, &row, false, 0, nullptr);
    // Ids passed to ItemNew for later items are overwritten. Linking 1 ahead of this chain gives
    // 1, 2, 3 even after tail is set to 30.
    TOmImageItem* next = TOmImageList::ItemNew(7, &row, false, 0, tail);  // tail becomes 8
    tail->Id = 30;
    list.Head().Next = TOmImageList::ItemNew(1, &up, false, 0, next);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3}));
}

TEST_F(OmImgTest, FindOfMinusOneGivesNothingEvenWithAnEmptyNode) {
    list.Head().Next = TOmImageList::ItemNewEmpty();
    // The node holds a bitmap, so the null result shows that id -1 matches nothing.
    list.Head().Next->Bitmap = &row;
    const ui::Bitmap* b = &up;
    ui::Color c = 5;
    list.Find(-1, b, c);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, 0u);
}

TEST_F(OmImgTest, ClearEmptiesTheListAndFreesOwnedBitmaps) {
    auto* owned = new ui::Bitmap(row);
    // Passing true marks the copy as owned, so Clear deletes it.
    list.Head().Next = TOmImageList::ItemNew(0, owned, true, ui::clOlive, nullptr);
    list.Clear();
    EXPECT_EQ(list.Head().Next, nullptr);
    EXPECT_EQ(row.width(), 16);  // the caller's own bitmap is untouched
    const ui::Bitmap* b = &up;
    ui::Color c = 5;
    list.Find(0, b, c);
    EXPECT_EQ(b, nullptr);
}

}  // namespace
