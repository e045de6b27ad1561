/*
 * Tests for the header control: section rectangles and hit testing inside the border, click and
 * resize events passed to the owner's callbacks and held back when the control or a section
 * forbids them, and owner drawing of each section in its rectangle.
 */
#include "ui/testing.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

namespace t = ui::testing;

TEST(HeaderControl, SectionsLieSideBySideInsideTheBorder) {
    ui::Form f;
    f.setClientSize(300, 200);
    auto* h = f.add<ui::HeaderControl>("Header");
    h->setHeight(21);
    h->setBorderWidth(2);
    h->addSection().setWidth(40);
    h->addSection().setWidth(60);
    EXPECT_EQ(h->boundsRect(), ui::Rect::bounds(0, 0, 300, 21));  // aligned top by itself
    // A 2 px border on a 21 px header leaves the rows from 2 to 19, and section 0 runs from x = 2
    // to 2 + 40 = 42.
    EXPECT_EQ(h->sectionRect(0), (ui::Rect{2, 2, 42, 19}));
    EXPECT_EQ(h->sectionRect(1), (ui::Rect{42, 2, 102, 19}));
    // left() counts from the first section, not from the border.
    EXPECT_EQ(h->section(1).left(), 40);
    EXPECT_EQ(h->sectionAtPos({41, 5}), 0);
    // The right edge is exclusive, so x = 42 already belongs to section 1. x = 150 lies past 102,
    // so no section is hit.
    EXPECT_EQ(h->sectionAtPos({42, 5}), 1);
    EXPECT_EQ(h->sectionAtPos({150, 5}), -1);
}

TEST(HeaderControl, ClicksAndResizesReachTheOwner) {
    ui::Form f;
    auto* h = f.add<ui::HeaderControl>("Header");
    h->addSection();
    h->addSection().setAllowClick(false);
    std::vector<int> clicked, resized;
    h->onSectionClick = [&](ui::HeaderSection& s) { clicked.push_back(s.index()); };
    h->onSectionResize = [&](ui::HeaderSection& s) { resized.push_back(s.width()); };

    h->userClick(0);
    h->userClick(1);  // allows no clicks
    h->userResize(1, 33);
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_EQ(resized, std::vector<int>{33});

    // Once the control is disabled, neither a click nor a resize reaches the callbacks.
    h->setEnabled(false);
    h->userClick(0);
    h->userResize(0, 10);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(resized.size(), 1u);
}

TEST(HeaderControl, OwnerDrawsItsSectionsInTheirRectangles) {
    ui::Form f;
    auto* h = f.add<ui::HeaderControl>("Header");
    h->setBorderWidth(2);
    h->setHeight(21);
    for (int w : {30, 50}) {
        ui::HeaderSection& s = h->addSection();
        s.setWidth(w);
        s.setStyle(ui::hsOwnerDraw);
    }
    std::vector<ui::Rect> drawn;
    h->onDrawSection = [&](ui::Canvas& c, ui::HeaderSection& s, const ui::Rect& r, bool) {
        drawn.push_back(r);
        c.textOut(r.left, r.top, std::to_string(s.index()));
    };
    t::RecordingCanvas canvas;
    h->paint(canvas);
    // The rectangles follow the same arithmetic as above: 2 + 30 = 32, then 32 + 50 = 82.
    EXPECT_EQ(drawn, (std::vector<ui::Rect>{{2, 2, 32, 19}, {32, 2, 82, 19}}));
    EXPECT_EQ(canvas.texts(), (std::vector<std::string>{"0", "1"}));
}
