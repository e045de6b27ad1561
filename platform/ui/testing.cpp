// Test helpers over the model: reading a form's texts, clicking, typing.
#include "testing.h"

#include "application.h"
#include "buttons.h"
#include "containers.h"
#include "edits.h"
#include "label.h"
#include "lists.h"
#include "peer.h"
#include "scrollbox.h"
#include "splitter.h"

namespace ui::testing {

namespace {

// Visible as far as the form goes (the form itself may be hidden).
bool visibleOnForm(const Control& c) {
    // Stops below the form, so a hidden form does not make its controls count as hidden. It also
    // stops at null for a control not on any form.
    for (const Control* p = &c; p && !dynamic_cast<const Form*>(p); p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// Depth-first, each parent before its children, in the order of each parent's controls().
template <class F>
void eachControl(const WinControl& parent, F&& f) {
    for (Control* c : parent.controls()) {
        f(*c);
        if (auto* w = dynamic_cast<WinControl*>(c)) eachControl(*w, f);
    }
}

// Edits and combo boxes give their text and status bars their simple text. List boxes give
// nothing, and every other control gives its caption without "&" marks.
std::string textOf(const Control& c) {
    if (auto* e = dynamic_cast<const CustomEdit*>(&c)) return e->text();
    if (auto* cb = dynamic_cast<const ComboBox*>(&c)) return cb->text();
    if (auto* s = dynamic_cast<const StatusBar*>(&c)) return s->simpleText();
    if (dynamic_cast<const ListBox*>(&c)) return {};
    return stripAccelerator(c.caption());
}

char charOfKey(Key k, ShiftState s) {
    // With Ctrl or Alt held a key carries no character. Letters come out lower case unless Shift
    // is held, and unlisted keys give 0.
    if (s.ctrl || s.alt) return 0;
    switch (k) {
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    default: break;
    }
    if (k >= '0' && k <= '9') return char(k);
    if (k >= 'A' && k <= 'Z') return char(s.shift ? k : k - 'A' + 'a');
    return 0;
}

}  // namespace

std::vector<std::string> formTexts(const Form& f) {
    std::vector<std::string> out;
    // The form's caption comes first and only when not empty. Controls with empty texts are left
    // out.
    if (!f.caption().empty()) out.push_back(f.caption());
    eachControl(f, [&](Control& c) {
        if (!visibleOnForm(c)) return;
        std::string t = textOf(c);
        if (!t.empty()) out.push_back(std::move(t));
    });
    return out;
}

Button* findButton(const Form& f, std::string_view caption) {
    Button* found = nullptr;
    eachControl(f, [&](Control& c) {
        auto* b = dynamic_cast<Button*>(&c);
        // The first match in traversal order wins; later buttons with the same caption are
        // ignored.
        if (!found && b && visibleOnForm(*b) && stripAccelerator(b->caption()) == caption) found = b;
    });
    return found;
}

bool press(Form& f, std::string_view caption) {
    Button* b = findButton(f, caption);
    return b && click(*b);
}

bool click(Control& c) {
    // Refuses a hidden control, one disabled through its parents, and any control on a disabled
    // form.
    if (!visibleOnForm(c) || !c.enabledInChain()) return false;
    if (Form* f = c.form(); f && !f->enabled()) return false;
    // A focusable tab stop takes the focus first, as with a real click, so enter and exit handlers
    // run before the click itself.
    if (auto* w = dynamic_cast<WinControl*>(&c); w && w->canFocus() && w->tabStop()) focus(*w);
    c.click();
    return true;
}

bool drag(Splitter& s, int delta) {
    if (!visibleOnForm(s) || !s.enabledInChain()) return false;
    // True even when the splitter could not move at all.
    s.userDrag(delta);
    return true;
}

bool dragThumb(ScrollBox& b, bool horizontal, int pixels) {
    // A hidden bar has an empty thumb, so this check also refuses a box that shows no such bar.
    // The drag starts from the current position, and the setter clamps the result.
    if (!visibleOnForm(b) || !b.enabledInChain() || b.barGeometry(horizontal).thumb.width() <= 0) return false;
    const int position = horizontal ? b.horzPosition() : b.vertPosition();
    const int to = b.thumbDragged(horizontal, position, pixels);
    if (horizontal) b.setHorzPosition(to);
    else b.setVertPosition(to);
    return true;
}

bool focus(WinControl& c) {
    Form* f = c.form();
    if (!f || !c.canFocus()) return false;
    f->userFocused(&c);
    // True only when the form actually made the control active, since userFocused may refuse it.
    return f->activeControl() == &c;
}

void key(Form& f, Key k, ShiftState s) { f.dispatchKey(k, s, charOfKey(k, s), false); }

void type(Form& f, std::string_view text) {
    for (char ch : text) {
        Key k = 0;
        ShiftState s;
        // A lower-case letter goes as its upper-case key without Shift, an upper-case letter with
        // Shift, and digits and space as themselves. Any other character goes with key 0 and only
        // its character code, as a comma or "+" does.
        if (ch >= 'a' && ch <= 'z') k = ch - 'a' + 'A';
        else if (ch >= 'A' && ch <= 'Z') k = ch, s.shift = true;
        else if ((ch >= '0' && ch <= '9') || ch == ' ') k = ch;
        f.dispatchKey(k, s, ch, false);
    }
}

void closeBox(Form& f) { f.close(); }

void hover(Control& c) {
    // Takes the nearest control up the parent chain that has a hint; the application hint is empty
    // when none has one.
    const Control* p = &c;
    while (p && p->hint().empty()) p = p->parent();
    application().setHint(p ? longHint(p->hint()) : std::string());
}

std::vector<DrawOp> paint(Control& c) {
    RecordingCanvas canvas;
    // The control's font is set first, so the text extents recorded match what the control would
    // measure.
    canvas.font = c.font();
    c.paint(canvas);
    return std::move(canvas.ops);
}

bool savePicture(Form& f, const std::string& pngPath) {
    return detail::backend().savePicture(f, pngPath);
}

std::vector<std::string> droppedDownCut(ComboBox& c) { return detail::backend().droppedDownCut(c); }

// ---------------------------------------------------------------------------

void RecordingCanvas::fillRect(const Rect& r) { ops.push_back({DrawOp::FillRect, r, {}, brush.color, {}}); }

// Rectangles record the brush colour, lines the pen colour with from and to packed in the
// rectangle, and text the font colour with its headless extent.
void RecordingCanvas::frameRect(const Rect& r) {
    ops.push_back({DrawOp::FrameRect, r, {}, brush.color, {}});
}

void RecordingCanvas::rectangle(const Rect& r) {
    ops.push_back({DrawOp::Rectangle, r, {}, brush.color, {}});
}

void RecordingCanvas::line(Point from, Point to) {
    ops.push_back({DrawOp::Line, {from.x, from.y, to.x, to.y}, {}, pen.color, {}});
}

void RecordingCanvas::textOut(int x, int y, std::string_view text) {
    Size s = textExtent(text);
    ops.push_back({DrawOp::Text, Rect::bounds(x, y, s.width, s.height), std::string(text), font.color, {}});
}

// The clip is ignored; the text is recorded as a plain textOut at x and y.
void RecordingCanvas::textRect(const Rect&, int x, int y, std::string_view text) { textOut(x, y, text); }

Size RecordingCanvas::textExtent(std::string_view text) { return headlessTextExtent(font, text); }

void RecordingCanvas::draw(int x, int y, const Bitmap& b, std::optional<Rect>) {
    // Bitmaps record colour 0 and their own size; the clip is not recorded.
    ops.push_back({DrawOp::Draw, Rect::bounds(x, y, b.width(), b.height()), {}, 0, {b.width(), b.height()}});
}

void RecordingCanvas::stretchDraw(const Rect& r, const Bitmap& b) {
    ops.push_back({DrawOp::StretchDraw, r, {}, 0, {b.width(), b.height()}});
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

}  // namespace ui::testing
