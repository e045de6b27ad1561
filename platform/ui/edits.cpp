/*
 * Implements the editing model of the text fields. The text lives in the control's caption, and
 * the selection is kept as a start, a length and a fixed anchor, so that Shift-extended caret
 * moves can grow the selection in either direction. Program setters clamp positions and report a
 * Selection change to the peer; userText and userSelection store what the backend reports without
 * clamping. The headless key handlers work through moveCaret and setSelText. Memo keeps its
 * Strings and its text in step: a line edit rejoins the text at once, while a text set whole only
 * marks the lines stale until they are next read.
 */
#include "edits.h"

#include "application.h"

#include "peer.h"
#include "text/cp1251.h"

#include <algorithm>
#include <cstdlib>

namespace ui {

using detail::Aspect;

CustomEdit::CustomEdit(Component* owner) : WinControl(owner) { setTabStop(true); }

namespace {

// Applies the letter-case rule to a whole text; ecNormal hands it back unchanged.
std::string inCase(std::string t, CharCase c) {
    if (c == ecUpperCase) return om::upperText(t);
    if (c == ecLowerCase) return om::lowerText(t);
    return t;
}

}  // namespace

// The field's letter case holds for text set by the program too, as it does
// for typed text.
void CustomEdit::setText(std::string t) {
    // The selection is cleared first so that its offsets cannot point past the end of a shorter
    // new text.
    selStart_ = selLength_ = anchor_ = 0;
    setCaption(inCase(std::move(t), charCase_));
    changed(Aspect::Selection);
}

void CustomEdit::swapText(std::string& t) {
    selStart_ = selLength_ = anchor_ = 0;
    // Only a case rule other than ecNormal rewrites t before the swap; once swapCaption returns, t
    // holds the previous text.
    if (charCase_ != ecNormal) t = inCase(std::move(t), charCase_);
    swapCaption(t);
    changed(Aspect::Selection);
}

void CustomEdit::textChanged() {
    WinControl::textChanged();
    // onChange runs after the base class has handled the text change.
    if (onChange) onChange();
}

void CustomEdit::setReadOnly(bool r) {
    readOnly_ = r;
    changed(Aspect::Style);
}

void CustomEdit::setMaxLength(int n) {
    // A negative length becomes 0, which means no limit.
    maxLength_ = std::max(0, n);
    changed(Aspect::Style);
}

void CustomEdit::setCharCase(CharCase c) {
    charCase_ = c;
    changed(Aspect::Style);
    // Switching to a case rule reapplies it to the current text through setText, which also moves
    // the caret to the start; going back to ecNormal leaves the text as it is.
    if (c != ecNormal) setText(text());
}

void CustomEdit::setSelStart(int s) {
    // The position is clamped to the text; for example, 10 on a 4-byte text puts the caret at 4.
    selStart_ = anchor_ = std::clamp(s, 0, int(text().size()));
    selLength_ = 0;
    changed(Aspect::Selection);
}

void CustomEdit::setSelLength(int n) {
    // The selection can end at the end of the text at most: with "hello" and selStart 3,
    // setSelLength(10) gives a length of 2.
    selLength_ = std::clamp(n, 0, int(text().size()) - selStart_);
    anchor_ = selStart_;
    changed(Aspect::Selection);
}

std::string CustomEdit::selText() const {
    return text().substr(std::size_t(selStart_), std::size_t(selLength_));
}

void CustomEdit::selectAll() {
    selStart_ = anchor_ = 0;
    selLength_ = int(text().size());
    changed(Aspect::Selection);
}

void CustomEdit::setSelText(std::string_view t) {
    const std::string& old = text();
    if (maxLength_ > 0) {
        // room is how many bytes may be inserted: the limit minus what remains once the selection
        // is removed. With maxLength 10, an 8-byte text and 3 bytes selected, room = 10 - 5 = 5,
        // so t is cut to its first 5 bytes. When room is negative, nothing is inserted.
        int room = maxLength_ - (int(old.size()) - selLength_);
        t = t.substr(0, std::size_t(std::max(0, room)));
    }
    // The new text is the prefix, then the inserted part, then everything past the selection; old
    // still refers to the caption, which setCaption replaces only afterwards.
    std::string next = old.substr(0, std::size_t(selStart_));
    next += t;
    next += old.substr(std::size_t(selStart_ + selLength_));
    // Caret and anchor land after the inserted text with an empty selection, and they are set
    // before setCaption so that they already fit the new text when the caption changes.
    selStart_ = anchor_ = selStart_ + int(t.size());
    selLength_ = 0;
    setCaption(std::move(next));
    changed(Aspect::Selection);
}

// Stores the backend's text and caret exactly as reported: no case rule, no length limit and no
// Selection change are applied here.
void CustomEdit::userText(std::string t, int selStart, int selLength) {
    selStart_ = anchor_ = selStart;
    selLength_ = selLength;
    setCaption(std::move(t));
}

void CustomEdit::userSelection(int selStart, int selLength) {
    selStart_ = anchor_ = selStart;
    selLength_ = selLength;
}

// Without extend, the caret moves and the selection empties. With extend, the anchor stays put and
// the selection spans from the anchor to the caret in either direction; for example, anchor 5 and
// to 2 give selStart 2 and length 3.
void CustomEdit::moveCaret(int to, bool extend) {
    to = std::clamp(to, 0, int(text().size()));
    if (!extend) {
        selStart_ = anchor_ = to;
        selLength_ = 0;
    } else {
        selStart_ = std::min(anchor_, to);
        selLength_ = std::abs(anchor_ - to);
    }
    changed(Aspect::Selection);
}

void CustomEdit::defaultKeyDown(Key key, ShiftState shift) {
    // This is the moving end of the selection. When the selection starts at the anchor, the caret
    // is at its far end; otherwise it is at its start. For example, anchor 2 with selStart 2 and
    // length 3 puts the caret at 5, and Shift+Left then selects 2..4.
    int caret = selStart_ == anchor_ ? selStart_ + selLength_ : selStart_;
    switch (key) {
    case VK_LEFT: moveCaret(caret - 1, shift.shift); break;
    case VK_RIGHT: moveCaret(caret + 1, shift.shift); break;
    case VK_HOME: moveCaret(0, shift.shift); break;
    case VK_END: moveCaret(int(text().size()), shift.shift); break;
    case VK_DELETE:
        if (readOnly_) break;
        // Delete with no selection removes the next byte by selecting it first; at the end of the
        // text it removes nothing.
        if (selLength_ == 0 && selStart_ < int(text().size())) selLength_ = 1;
        setSelText({});
        break;
    default: break;
    }
}

void CustomEdit::defaultKeyPress(char ch) {
    if (readOnly_) return;
    if (ch == '\b') {
        // Backspace likewise selects the previous byte; at the start of the text it removes only
        // an existing selection, if there is one.
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        setSelText({});
    } else if (static_cast<unsigned char>(ch) >= ' ') {
        setSelText(std::string_view(&ch, 1));
    }
}

char CustomEdit::filterChar(char c) const {
    if (charCase_ == ecUpperCase) return om::upperChar(c);
    if (charCase_ == ecLowerCase) return om::lowerChar(c);
    return c;
}

// ---------------------------------------------------------------------------

Edit::Edit(Component* owner) : CustomEdit(owner) { setBounds(0, 0, 121, 21); }

void Edit::focusArriving(bool byMouse) {
    // Only focus brought by the keyboard or by code selects everything, so a click can still place
    // the caret.
    if (autoSelect_ && !byMouse) selectAll();
}

void Edit::setPasswordChar(char c) {
    passwordChar_ = c;
    changed(Aspect::Style);
}

// ---------------------------------------------------------------------------

namespace {

// Sized first: a long report joined line by line would copy itself over
// and over as it grows. Out keeps its buffer when it is large enough.
void joinLines(const Strings& lines, std::string& out) {
    // Each line counts its CR LF, so the reserve is two bytes more than the joined length, since
    // no separator follows the last line.
    std::size_t size = 0;
    for (const std::string& line : lines.list()) size += line.size() + 2;
    out.clear();
    out.reserve(size);
    const std::vector<std::string>& all = lines.list();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i) out += "\r\n";
        out += all[i];
    }
}

}  // namespace

Memo::Memo(Component* owner) : CustomEdit(owner) {
    setBounds(0, 0, 185, 89);
    // Any change to the lines rejoins the text at once, unless it comes from linesSettle
    // (syncing_) or lines_ reports updating().
    lines_.setListener([this](Strings::Change, int) {
        if (syncing_ || lines_.updating()) return;
        syncing_ = true;
        // The text before goes to the spare buffer and takes the next join:
        // a long text shown again is not allocated and touched anew.
        joinLines(lines_, spare_);
        // After the swap, spare_ holds the previous text, and the next join reuses its capacity.
        swapCaption(spare_);
        syncing_ = false;
    });
}

void Memo::textChanged() {
    // A text set from outside the lines, by setText or typing, marks the lines stale; the
    // listener's rejoin runs with syncing_ set, so its own text change does not.
    if (!syncing_) linesStale_ = true;
    CustomEdit::textChanged();
}

void Memo::linesSettle() const {
    if (!linesStale_) return;
    linesStale_ = false;
    // syncing_ keeps the listener from rejoining the text while lines_ is refilled from it.
    syncing_ = true;
    lines_.setText(text());
    syncing_ = false;
}

void Memo::setScrollBars(ScrollStyle s) {
    scrollBars_ = s;
    changed(Aspect::Style);
}

void Memo::setWordWrap(bool w) {
    wordWrap_ = w;
    changed(Aspect::Style);
}

void Memo::defaultKeyPress(char ch) {
    if (readOnly()) return;
    // Return inserts CR LF, the same separator the lines are joined with, and Tab inserts a tab,
    // each only when the memo wants it; otherwise the keypress inserts nothing.
    if (ch == '\r') {
        if (wantReturns_) setSelText("\r\n");
        return;
    }
    if (ch == '\t') {
        if (wantTabs_) setSelText("\t");
        return;
    }
    CustomEdit::defaultKeyPress(ch);
}

int editWidthFor(const Font& font, std::string_view text) {
    // The text's width plus the framed margin on both sides.
    return application().textExtent(font, text).width + 2 * kFramedMargin;
}

}  // namespace ui
