// A box whose content may be larger than itself: the children scroll under
// its client area. On each axis a scroll bar shows while the content
// overhangs and the bar is not switched off; a shown bar takes kScrollBarSize
// pixels of the client area. Aligned children are laid out in the scrolled
// area, so a child aligned left keeps its width and scrolls sideways. The
// content's width is the larger of the summed widths of the children aligned
// left or right and the farthest right edge of the others (the same for the
// height); children that fill the client area add nothing.
#pragma once

#include "control.h"

namespace ui {

inline constexpr int kScrollBarSize = 17;
// How far a notch of the wheel or a key scrolls.
inline constexpr int kScrollStep = 60;

class ScrollBox : public WinControl {
public:
    explicit ScrollBox(Component* owner);

    // A sunken 2-pixel border (on by default).
    bool border() const { return border_; }
    void setBorder(bool b);
    bool horzScrollBarVisible() const { return horz_.enabled; }
    void setHorzScrollBarVisible(bool v);
    bool vertScrollBarVisible() const { return vert_.enabled; }
    void setVertScrollBarVisible(bool v);

    // How far the content is scrolled, kept between 0 and the overhang. The
    // backends call these as the person scrolls.
    int horzPosition() const { return horz_.position; }
    void setHorzPosition(int p) { scrollTo(p, vert_.position); }
    int vertPosition() const { return vert_.position; }
    void setVertPosition(int p) { scrollTo(horz_.position, p); }

    Size contentSize() const;
    bool horzScrollBarShowing() const { return bars().horz; }
    bool vertScrollBarShowing() const { return bars().vert; }

    // Where a shown bar and its thumb stand (empty rectangles for a hidden
    // bar), for drawing and for the backends' mouse handling.
    struct BarGeometry {
        Rect band;
        Rect thumb;
        int page = 0;     // the visible length of the content
        int content = 0;  // the whole length
    };
    BarGeometry barGeometry(bool horizontal) const;
    // Where a thumb grabbed at position Grabbed and dragged Moved pixels
    // along its bar scrolls the content to.
    int thumbDragged(bool horizontal, int grabbed, int moved) const;

    Size clientSize() const override;
    Rect alignRect() const override;
    void paint(Canvas& c) override;

protected:
    void realigned() override { invalidate(); }

private:
    struct Axis {
        bool enabled = true;
        // Mutable: a content that shrank pulls it back while laying out.
        mutable int position = 0;
    };
    struct Bars {
        bool horz = false;
        bool vert = false;
    };

    int borderSize() const { return border_ ? 2 : 0; }
    Bars bars() const;
    Size overhang() const;
    void scrollTo(int h, int v);
    void restyle();

    bool border_ = true;
    Axis horz_;
    Axis vert_;
};

}  // namespace ui
