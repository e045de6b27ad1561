// Tool bars: a strip along the top of a form holding flat tool buttons,
// separators and embedded controls (a combo box on a panel) side by side,
// left to right in the order they were added.
#pragma once

#include "containers.h"

namespace ui {

class ImageList;

enum ToolButtonStyle { tbsButton, tbsSeparator };

// A flat button showing one picture of its tool bar's image list (the
// disabled list's picture while disabled, when the bar has one).
class ToolButton : public Control {
public:
    explicit ToolButton(Component* owner);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    ToolButtonStyle style() const { return style_; }
    void setStyle(ToolButtonStyle s);
    // A separator and a disabled button do nothing.
    void click() override;
    void paint(Canvas& c) override;

private:
    int imageIndex_ = -1;
    ToolButtonStyle style_ = tbsButton;
};

class ToolBar : public Panel {
public:
    static constexpr int kSeparatorWidth = 8;

    explicit ToolBar(Component* owner);
    ImageList* images() const { return images_; }
    void setImages(ImageList* l);
    ImageList* disabledImages() const { return disabledImages_; }
    void setDisabledImages(ImageList* l);
    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    void setButtonSize(int width, int height);

    // Each placed right of what the bar holds already.
    ToolButton* addButton(std::string name, int imageIndex);
    ToolButton* addSeparator(std::string name);
    // Puts a control made on the bar (a panel with a combo box) in line.
    void placeControl(Control* c);
    // Places what the bar holds side by side again, in the order added (after
    // a control changed its width).
    void arrange();

private:
    ImageList* images_ = nullptr;
    ImageList* disabledImages_ = nullptr;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
};

}  // namespace ui
