// Splitters: a thin bar aligned between two controls of one parent. The
// person drags it to resize the neighbouring control aligned the same way on
// its far side (under a bottom splitter, over a top one, left of a left one,
// right of a right one); the client-aligned control takes what is left.
// Its owner gives it its thickness (3 pixels at first) and its alignment.
#pragma once

#include "control.h"

namespace ui {

class Splitter : public Control {
public:
    static constexpr int kDefaultMinSize = 30;

    explicit Splitter(Component* owner);

    // Neither the neighbour nor the client-aligned sibling is dragged
    // smaller than this.
    int minSize() const { return minSize_; }
    void setMinSize(int m);

    // The visible sibling with the splitter's alignment that touches its
    // far side, or null.
    Control* neighbour() const;

    // The person dragged the bar by delta pixels (right or down positive);
    // returns how far it moved within the limits.
    int userDrag(int delta);

    void paint(Canvas& c) override;

private:
    bool vertical() const { return align() == alTop || align() == alBottom; }
    Control* clientSibling() const;

    int minSize_ = kDefaultMinSize;
};

}  // namespace ui
