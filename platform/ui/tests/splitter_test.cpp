#include "ui/testing.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

namespace t = ui::testing;

namespace {

// A 400 x 300 form: a 60 px neighbour and a 3 px splitter aligned one way,
// a client panel filling the rest (340 px along the drag).
struct Layout {
    ui::Form form;
    ui::Panel* neighbour;
    ui::Splitter* splitter;
    ui::Panel* client;

    explicit Layout(ui::Align a) {
        form.setClientSize(400, 300);
        neighbour = form.add<ui::Panel>("Neighbour");
        neighbour->setBounds(0, 0, 60, 60);
        neighbour->setAlign(a);
        splitter = form.add<ui::Splitter>("Splitter");
        splitter->setBounds(0, 0, 3, 3);
        splitter->setAlign(a);
        client = form.add<ui::Panel>("Client");
        client->setAlign(ui::alClient);
    }
    bool vertical() const { return splitter->align() == ui::alTop || splitter->align() == ui::alBottom; }
    int along(const ui::Control& c) const { return vertical() ? c.height() : c.width(); }
};

struct DragCase {
    const char* name;
    ui::Align align;
    int delta;
    int neighbourSize;  // after the drag
    int moved;
};

}  // namespace

// The neighbour takes what the bar moved, down to the minimum; the client
// panel gives it up, also down to the minimum; the splitter stays between.
TEST(Splitter, DragResizesTheNeighbourWithinLimits) {
    const DragCase cases[] = {
        {"bottom up", ui::alBottom, -20, 80, -20},
        {"bottom down", ui::alBottom, 20, 40, 20},
        {"bottom down beyond the minimum", ui::alBottom, 100, 30, 30},
        {"bottom up beyond the client's minimum", ui::alBottom, -1000, 267, -207},
        {"top down", ui::alTop, 25, 85, 25},
        {"top up beyond the minimum", ui::alTop, -50, 30, -30},
        {"left right beyond the client's minimum", ui::alLeft, 1000, 367, 307},
        {"right right", ui::alRight, 10, 50, 10},
        {"right left", ui::alRight, -10, 70, -10},
        {"no move", ui::alLeft, 0, 60, 0},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Layout l(c.align);
        ASSERT_EQ(l.splitter->neighbour(), l.neighbour);
        EXPECT_EQ(l.splitter->userDrag(c.delta), c.moved);
        EXPECT_EQ(l.along(*l.neighbour), c.neighbourSize);
        EXPECT_EQ(l.along(*l.neighbour) + l.along(*l.splitter) + l.along(*l.client), l.vertical() ? 300 : 400);
        // The bar still touches the neighbour, so a second drag works on.
        EXPECT_EQ(l.splitter->neighbour(), l.neighbour);
    }
}

TEST(Splitter, NoDragWhenHiddenDisabledOrWithoutNeighbour) {
    Layout l(ui::alBottom);
    l.splitter->setEnabled(false);
    EXPECT_FALSE(t::drag(*l.splitter, -10));
    l.splitter->setEnabled(true);
    EXPECT_TRUE(t::drag(*l.splitter, -10));
    EXPECT_EQ(l.neighbour->height(), 70);
    l.neighbour->hide();
    EXPECT_EQ(l.splitter->neighbour(), nullptr);
    EXPECT_EQ(l.splitter->userDrag(-10), 0);
    l.splitter->hide();
    EXPECT_FALSE(t::drag(*l.splitter, -10));
}
