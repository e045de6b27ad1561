// Push buttons, buttons with a glyph, check boxes, radio buttons and radio
// groups. A caption may mark its accelerator with "&" ("&&" is a plain "&").
#pragma once

#include "bitmap.h"
#include "control.h"
#include "lists.h"

#include <vector>

namespace ui {

class Button : public WinControl {
public:
    explicit Button(Component* owner);

    // The default button answers Enter, the cancel button Esc, anywhere on
    // the form (unless hidden or disabled).
    bool isDefault() const { return default_; }
    void setDefault(bool d);
    // Whether the button shows the default role now: a focused button takes
    // it while it has the focus (Enter presses the focused button); while no
    // button has the focus, the default button shows it.
    bool showsDefault() const;
    bool cancel() const { return cancel_; }
    void setCancel(bool c) { cancel_ = c; }
    int modalResult() const { return modalResult_; }
    void setModalResult(int r) { modalResult_ = r; }

    // Sets the form's modal result to the button's, then runs onClick (which
    // may set it back to mrNone to keep the form open).
    void click() override;
    void defaultKeyPress(char ch) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = mrNone;
};

enum ButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class GlyphButton : public Button {
public:
    explicit GlyphButton(Component* owner);
    const Bitmap& glyph() const { return glyph_; }
    void setGlyph(Bitmap b);
    ButtonLayout layout() const { return layout_; }
    void setLayout(ButtonLayout l);

private:
    Bitmap glyph_;
    ButtonLayout layout_ = blGlyphLeft;
};

class CheckBox : public WinControl {
public:
    explicit CheckBox(Component* owner);
    bool checked() const { return checked_; }
    // Runs onClick when the state changes, whoever changes it.
    void setChecked(bool c);
    // Where the caption stands: taRightJustify puts it right of the box.
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    void click() override;  // toggles
    void defaultKeyPress(char ch) override;

private:
    bool checked_ = false;
    Alignment alignment_ = taRightJustify;
};

// Checking a radio button unchecks the other radio buttons of its parent.
class RadioButton : public WinControl {
public:
    explicit RadioButton(Component* owner);
    bool checked() const { return checked_; }
    // Runs onClick when the button becomes checked.
    void setChecked(bool c);
    void click() override;  // checks
    void defaultKeyPress(char ch) override;

private:
    bool checked_ = false;
};

// A group box of radio buttons made from its items, in columns.
class RadioGroup : public WinControl {
public:
    explicit RadioGroup(Component* owner);
    Strings& items() { return items_; }
    const Strings& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    // Checks the item's button; no event. A click on a button sets the
    // index and runs onClick.
    void setItemIndex(int i);
    int columns() const { return columns_; }
    void setColumns(int c);
    RadioButton* button(int i) const;

    Rect alignRect() const override;
    void paint(Canvas& c) override;

protected:
    void boundsChanged(const Rect& old) override;

private:
    void rebuild();
    void arrange();

    Strings items_;
    std::vector<RadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};

// The caption without its accelerator marks, and the marked character (0
// when there is none).
std::string stripAccelerator(std::string_view caption);
char acceleratorOf(std::string_view caption);
// Where the marked character stands in the stripped caption, or -1.
int acceleratorIndex(std::string_view caption);

}  // namespace ui
