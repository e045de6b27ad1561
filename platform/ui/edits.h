// Text fields: one-line edits and multi-line memos. Positions are byte
// offsets into the Windows-1251 text (one byte, one character).
#pragma once

#include "control.h"
#include "lists.h"

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// What one-line and multi-line fields share: the text, the selection and
// typing into them.
class CustomEdit : public WinControl {
public:
    explicit CustomEdit(Component* owner);

    const std::string& text() const { return caption(); }
    // Runs onChange when the text changes; the caret goes to the start.
    void setText(std::string t);
    // setText that hands the old text back in t: a long text made again and
    // again in one buffer reuses the buffer of the text before.
    void swapText(std::string& t);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    int maxLength() const { return maxLength_; }  // 0: no limit
    void setMaxLength(int n);
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase c);

    int selStart() const { return selStart_; }
    void setSelStart(int s);  // empties the selection
    int selLength() const { return selLength_; }
    void setSelLength(int n);
    std::string selText() const;
    void selectAll();
    // Replaces the selection with t (within the length limit) and puts the
    // caret after it.
    void setSelText(std::string_view t);

    std::function<void()> onChange;

    // The person edited: the new text and caret, then onChange.
    void userText(std::string t, int selStart, int selLength);
    // The backend reports where the person put the caret (no event).
    void userSelection(int selStart, int selLength);

    void defaultKeyDown(Key key, ShiftState shift) override;
    void defaultKeyPress(char ch) override;
    bool takesCharacters() const override { return true; }
    char filterChar(char c) const override;
    Color defaultColor() const override { return clWindow; }

protected:
    void textChanged() override;
    void moveCaret(int to, bool extend);

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
    CharCase charCase_ = ecNormal;
    int selStart_ = 0;
    int selLength_ = 0;
    int anchor_ = 0;  // the fixed end of a selection made with Shift
};

class Edit : public CustomEdit {
public:
    explicit Edit(Component* owner);
    // Shown as this character instead of the text (0: the text itself).
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char c);
    // Selects the whole text when the focus arrives other than by a click.
    bool autoSelect() const { return autoSelect_; }
    void setAutoSelect(bool a) { autoSelect_ = a; }
    void focusArriving(bool byMouse) override;

private:
    char passwordChar_ = 0;
    bool autoSelect_ = true;
};

// What a framed control (a one-line edit, a combo box, a button) needs
// around its text on each side: frame and inner margin.
inline constexpr int kFramedMargin = 4;
// The width of a one-line edit that shows text whole in font.
int editWidthFor(const Font& font, std::string_view text);

enum ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line field. Lines are kept in `lines()`; the text is the lines
// joined by CR LF. A text set whole is cut into its lines when they are
// next read, not at once: a long report shown is not copied line by line.
class Memo : public CustomEdit {
public:
    explicit Memo(Component* owner);
    Strings& lines() {
        linesSettle();
        return lines_;
    }
    const Strings& lines() const {
        linesSettle();
        return lines_;
    }
    ScrollStyle scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollStyle s);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    bool wantReturns() const { return wantReturns_; }
    void setWantReturns(bool w) { wantReturns_ = w; }
    bool wantTabs() const { return wantTabs_; }
    void setWantTabs(bool w) { wantTabs_ = w; }

    bool wantsReturn() const override { return wantReturns_; }
    bool wantsTab() const override { return wantTabs_; }
    bool wantsArrows() const override { return true; }
    void defaultKeyPress(char ch) override;

protected:
    void textChanged() override;

private:
    // The lines cut from the text when it was set since they were last read.
    void linesSettle() const;

    mutable Strings lines_;
    mutable bool linesStale_ = false;
    std::string spare_;  // the buffer of the text before the last
    ScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    mutable bool syncing_ = false;
};

}  // namespace ui
