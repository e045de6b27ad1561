// Header controls: a row of sections (the column captions over a list), each
// with its width and text. The person clicks a section that allows clicks
// and drags a section's right edge to resize it. Sections are laid out from
// the left inside the border; an owner-drawn section is drawn by
// onDrawSection, the control draws the button edge around it.
#pragma once

#include "control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Canvas;
class HeaderControl;

enum HeaderSectionStyle { hsText, hsOwnerDraw };

class HeaderSection {
public:
    HeaderControl& header() const { return header_; }
    int index() const;
    int width() const { return width_; }
    void setWidth(int w);  // not below 0
    // The section's left edge from the first section's (the widths before it).
    int left() const;
    const std::string& text() const { return text_; }
    void setText(std::string t);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    HeaderSectionStyle style() const { return style_; }
    void setStyle(HeaderSectionStyle s);
    bool allowClick() const { return allowClick_; }
    void setAllowClick(bool a) { allowClick_ = a; }
    // The width below which the section's column no longer shows its
    // caption and a typical value whole (0: none); the readability check
    // holds the section to it.
    int leastWidth() const { return leastWidth_; }
    void setLeastWidth(int w) { leastWidth_ = w; }
    // A blank piece that ends the row rather than a column (a list's
    // filler): drawn as the control's background, it takes no click and no
    // drag, and the mouse at its edge grabs nothing.
    bool filler() const { return filler_; }
    void setFiller(bool f);

private:
    friend class HeaderControl;
    explicit HeaderSection(HeaderControl& h) : header_(h) {}

    HeaderControl& header_;
    int width_ = 50;
    std::string text_;
    Alignment alignment_ = taLeftJustify;
    HeaderSectionStyle style_ = hsText;
    bool allowClick_ = true;
    int leastWidth_ = 0;
    bool filler_ = false;
};

enum HeaderStyle { hsButtons, hsFlat };

class HeaderControl : public WinControl {
public:
    explicit HeaderControl(Component* owner);
    ~HeaderControl() override;

    int sectionCount() const { return int(sections_.size()); }
    HeaderSection& section(int i) const { return *sections_[std::size_t(i)]; }
    HeaderSection& addSection();
    void clearSections();
    // Brackets many section changes: the control is drawn once at the end.
    void beginUpdate() { ++updates_; }
    void endUpdate();

    HeaderStyle style() const { return style_; }
    void setStyle(HeaderStyle s);
    // Pixels between the edge of the control and its sections.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);

    Rect sectionRect(int i) const;
    int sectionAtPos(Point p) const;  // -1 outside every section
    // The section whose right edge the mouse grabs at x, -1 for none: the
    // last of those whose edges meet there. A section of no width is
    // hidden and takes no drag: its edge is its left neighbour's; a filler
    // takes none either.
    int edgeAt(int x) const;

    std::function<void(Canvas&, HeaderSection&, const Rect&, bool pressed)> onDrawSection;
    std::function<void(HeaderSection&)> onSectionClick;
    std::function<void(HeaderSection&)> onSectionResize;

    // The person clicked a section (nothing on a disabled control, a filler
    // or a section that allows no clicks) or dragged its right edge.
    void userClick(int index);
    void userResize(int index, int width);

    void paint(Canvas& c) override;

private:
    friend class HeaderSection;
    void sectionsChanged();

    std::vector<std::unique_ptr<HeaderSection>> sections_;
    HeaderStyle style_ = hsButtons;
    int borderWidth_ = 0;
    int updates_ = 0;
};

}  // namespace ui
