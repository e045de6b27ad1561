// Controls that hold others or frame them: panels, group boxes, bevels, page
// controls with their tab sheets, and status bars.
#pragma once

#include "control.h"

#include <vector>

namespace ui {

enum PanelBevel { bvNone, bvLowered, bvRaised };

class Panel : public WinControl {
public:
    explicit Panel(Component* owner);
    PanelBevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(PanelBevel b);
    PanelBevel bevelInner() const { return bevelInner_; }
    void setBevelInner(PanelBevel b);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int w);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

    // Aligned children stay inside the bevels and the border.
    Rect alignRect() const override;
    void paint(Canvas& c) override;

private:
    void restyle();

    PanelBevel bevelOuter_ = bvRaised;
    PanelBevel bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    Alignment alignment_ = taCenter;
};

// A frame with the caption in its top edge; aligned children stay below it.
class GroupBox : public WinControl {
public:
    explicit GroupBox(Component* owner);
    Rect alignRect() const override;
    void paint(Canvas& c) override;
};

enum BevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum BevelStyle { bsLowered, bsRaised };

class Bevel : public Control {
public:
    explicit Bevel(Component* owner);
    BevelShape shape() const { return shape_; }
    void setShape(BevelShape s);
    BevelStyle style() const { return style_; }
    void setStyle(BevelStyle s);
    void paint(Canvas& c) override;

private:
    BevelShape shape_ = bsBox;
    BevelStyle style_ = bsLowered;
};

class PageControl;

// One page of a page control; its caption is the tab's text.
class TabSheet : public WinControl {
public:
    explicit TabSheet(Component* owner);
    ~TabSheet() override;
    PageControl* pageControl() const;
    void setPageControl(PageControl* p);
    int pageIndex() const;
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v);
    void paint(Canvas& c) override;

protected:
    void parentChanged(WinControl* old) override;
    void textChanged() override;

private:
    bool tabVisible_ = true;
};

// Tabs along the top (20 pixels) over a framed page area; the active sheet
// fills the page area (see pageRect) and the others are hidden.
class PageControl : public WinControl {
public:
    static constexpr int kTabHeight = 20;

    explicit PageControl(Component* owner);
    ~PageControl() override;

    int pageCount() const { return int(pages_.size()); }
    TabSheet* page(int i) const { return pages_[std::size_t(i)]; }
    TabSheet* activePage() const { return active_; }
    // Shows the page; no event, as on the original platform.
    void setActivePage(TabSheet* p);
    int activePageIndex() const;
    void setActivePageIndex(int i);
    // The sheet after (or before) the active one with a visible tab.
    TabSheet* findNextPage(TabSheet* from, bool forward) const;
    void selectNextPage(bool forward);
    // Tab texts of the pages whose tabs are visible, in order.
    std::vector<TabSheet*> visibleTabs() const;

    Rect pageRect() const;
    // The person picked a tab: onChanging may refuse, then the page changes
    // and onChange runs.
    void userSelect(TabSheet* p);

    std::function<void(bool& allow)> onChanging;
    std::function<void()> onChange;
    void paint(Canvas& c) override;

protected:
    void boundsChanged(const Rect& old) override;

private:
    friend class TabSheet;
    void insertPage(TabSheet* p);
    void removePage(TabSheet* p);
    void placePages();

    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

// A bar at the bottom of the form showing one simple text.
class StatusBar : public WinControl {
public:
    explicit StatusBar(Component* owner);
    bool simplePanel() const { return simplePanel_; }
    void setSimplePanel(bool s);
    const std::string& simpleText() const { return simpleText_; }
    void setSimpleText(std::string t);
    void paint(Canvas& c) override;

private:
    bool simplePanel_ = false;
    std::string simpleText_;
};

}  // namespace ui
