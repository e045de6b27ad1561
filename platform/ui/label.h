// Static text. An auto-size label takes the size of its text; with word wrap
// it keeps its width and takes the height of the wrapped lines. "\r" (or CR
// LF) breaks a line.
#pragma once

#include "control.h"

#include <string>
#include <vector>

namespace ui {

enum TextLayout { tlTop, tlCenter, tlBottom };

class Label : public Control {
public:
    explicit Label(Component* owner);

    bool autoSizing() const { return autoSize_; }
    void setAutoSize(bool a);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    TextLayout layout() const { return layout_; }
    void setLayout(TextLayout l);
    // A caption beside a field on the same row: the label moves up or down
    // so that its middle is the field's, where the field's text stands.
    void centreOn(const Control& field);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // Transparent labels show their parent through the background.
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    // The control that takes the focus on the label's "&" accelerator.
    WinControl* focusControl() const { return focusControl_; }
    void setFocusControl(WinControl* c) { focusControl_ = c; }
    bool showAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool s);

    // The text as shown, cut into lines for the current width.
    std::vector<std::string> displayLines() const;
    void paint(Canvas& c) override;

protected:
    std::optional<Size> autoSize() const override;
    void boundsChanged(const Rect& old) override;

private:
    bool autoSize_ = true;
    Alignment alignment_ = taLeftJustify;
    TextLayout layout_ = tlTop;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    WinControl* focusControl_ = nullptr;
};

// Cuts text into lines at CR, LF or CR LF and, when width > 0, wraps each
// line at blanks so that it fits (a word longer than the width is cut).
std::vector<std::string> wrapText(const Font& f, std::string_view text, int width);

}  // namespace ui
