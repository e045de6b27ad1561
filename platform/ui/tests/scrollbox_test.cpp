/*
 * Tests that a ScrollBox shows its horizontal bar only while its content is wider than its client
 * area. They also check that the box keeps the scroll position within the overhang and shifts
 * children by that position.
 */
#include "ui/testing.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

TEST(ScrollBox, WideContentScrollsSideways) {
    ui::Form f;
    f.setClientSize(200, 150);
    auto* box = f.add<ui::ScrollBox>("Box");
    box->setBorder(false);
    box->setVertScrollBarVisible(false);
    box->setAlign(ui::alClient);
    auto* content = box->add<ui::Panel>("Content");
    content->setAlign(ui::alLeft);
    content->setWidth(150);
    EXPECT_FALSE(box->horzScrollBarShowing());
    EXPECT_EQ(content->boundsRect(), ui::Rect::bounds(0, 0, 150, 150));

    content->setWidth(500);
    EXPECT_TRUE(box->horzScrollBarShowing());
    EXPECT_FALSE(box->vertScrollBarShowing());
    EXPECT_EQ(box->clientSize(), (ui::Size{200, 150 - ui::kScrollBarSize}));
    EXPECT_EQ(content->height(), 150 - ui::kScrollBarSize);

    // With a client width of 200 and content 500 wide, the overhang is 500 - 200 = 300, so the
    // requested 1000 is cut to 300.
    box->setHorzPosition(1000);  // kept within the overhang
    EXPECT_EQ(box->horzPosition(), 300);
    EXPECT_EQ(content->left(), -300);

    // The new overhang is 400 - 200 = 200, so the earlier position of 300 is pulled back to 200.
    content->setWidth(400);  // the content shrank: the position follows
    EXPECT_EQ(box->horzPosition(), 200);
    EXPECT_EQ(content->left(), -200);

    f.setClientSize(600, 150);  // room for everything: no bar, no scrolling
    EXPECT_FALSE(box->horzScrollBarShowing());
    EXPECT_EQ(box->horzPosition(), 0);
    EXPECT_EQ(content->boundsRect(), ui::Rect::bounds(0, 0, 400, 150));
}

TEST(ScrollBox, ChildrenInPlaceMoveWithThePosition) {
    ui::ScrollBox box(nullptr);
    box.setBounds(0, 0, 100, 100);
    auto* b = box.add<ui::Button>("Far");
    b->setBounds(150, 10, 50, 20);
    EXPECT_TRUE(box.horzScrollBarShowing());
    // The button spans 150..200 by 10..30, measured from the box's outer edge; less the border,
    // that gives 198 by 28.
    EXPECT_EQ(box.contentSize(), (ui::Size{198, 28}));  // inside the 2-pixel border
    box.setHorzPosition(20);
    // The child's left is its set left minus the position: 150 - 20 = 130.
    EXPECT_EQ(b->left(), 130);
    box.setHorzPosition(0);
    EXPECT_EQ(b->left(), 150);
}
