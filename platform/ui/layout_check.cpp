// Test helper: the layout faults a person sees on a form (testing.h).
#include "testing.h"

#include "application.h"
#include "buttons.h"
#include "edits.h"
#include "form.h"
#include "header.h"
#include "label.h"
#include "lists.h"
#include "scrollbox.h"

#include <algorithm>
#include <utility>

namespace ui::testing {

namespace {

// One line of text with an ascender and a descender.
constexpr std::string_view kLineSample = "Йу";

bool deliberate(const std::vector<NamePair>& pairs, const std::string& a, const std::string& b) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const NamePair& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

bool overlapping(const Rect& a, const Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

std::string named(const Control& c) {
    if (!c.name().empty()) return c.name();
    auto* f = dynamic_cast<const Form*>(&c);
    return f ? f->className() : "(unnamed)";
}

// The room a control's one line of text needs, or 0 when it shows none.
int lineRoom(const Control& c) {
    const int line = application().textExtent(c.font(), kLineSample).height;
    if (dynamic_cast<const CustomEdit*>(&c) && !dynamic_cast<const Memo*>(&c)) return line + kFramedMargin;
    if (dynamic_cast<const ComboBox*>(&c)) return line + kFramedMargin;
    if (c.caption().empty()) return 0;
    if (dynamic_cast<const Button*>(&c)) return line + kFramedMargin;
    if (dynamic_cast<const Label*>(&c) || dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const RadioButton*>(&c))
        return line;
    return 0;
}

// Whether the control lies wholly within its parent's client area, where
// the parent draws it (a part beyond is cut off); a scroll box scrolls to
// what lies beyond.
bool inside(const Control& c, const WinControl& parent) {
    if (dynamic_cast<const ScrollBox*>(&parent)) return true;
    const Rect r = c.boundsRect();
    const Size client = parent.clientSize();
    return r.left >= 0 && r.top >= 0 && r.right <= client.width && r.bottom <= client.height;
}

// What of a label's text its control cuts off: the widest line beyond its
// width, or the lines below its height.
void labelCut(const Control& c, std::vector<std::string>& out) {
    auto* label = dynamic_cast<const Label*>(&c);
    if (!label || label->caption().empty()) return;
    const std::vector<std::string> lines = label->displayLines();
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, application().textExtent(c.font(), line).width);
    if (widest > c.width())
        out.push_back(named(c) + ": its text needs " + std::to_string(widest) + " px, it has " + std::to_string(c.width()));
    const int tall = int(lines.size()) * application().textExtent(c.font(), kLineSample).height;
    if (lines.size() > 1 && tall > c.height())
        out.push_back(named(c) + ": its " + std::to_string(lines.size()) + " lines need " + std::to_string(tall) +
                      " px, it has " + std::to_string(c.height()));
}

// A memo shows this many whole lines at least (a list: kListLeastRows).
constexpr int kMemoLines = 2;

// What of a list's rows or a memo's lines its height cuts off.
void rowsCut(const Control& c, std::vector<std::string>& out) {
    if (auto* list = dynamic_cast<const ListBox*>(&c); list && list->itemHeight() > 0) {
        const int rows = list->clientSize().height / list->itemHeight();
        if (rows < kListLeastRows)
            out.push_back(named(c) + ": it shows " + std::to_string(rows) + " rows, a list needs " +
                          std::to_string(kListLeastRows));
    }
    if (dynamic_cast<const Memo*>(&c)) {
        const int line = application().textExtent(c.font(), kLineSample).height;
        const int lines = (c.height() - kFramedMargin) / line;
        if (lines < kMemoLines)
            out.push_back(named(c) + ": it shows " + std::to_string(lines) + " whole lines, a memo needs " +
                          std::to_string(kMemoLines));
    }
}

// An edit whose text is wider than its room shows only part of it.
void textCut(const Control& c, std::vector<std::string>& out) {
    auto* edit = dynamic_cast<const Edit*>(&c);
    if (!edit || edit->text().empty()) return;
    const int needs = editWidthFor(c.font(), edit->text());
    if (needs > c.width())
        out.push_back(named(c) + ": its text needs " + std::to_string(needs) + " px, it has " +
                      std::to_string(c.width()));
}

void faultsOf(const WinControl& parent, const std::vector<NamePair>& pairs, bool clientArea, std::vector<std::string>& out) {
    std::vector<const Control*> shown;
    for (const Control* c : parent.controls())
        if (c->visible() && c->width() > 0 && c->height() > 0) shown.push_back(c);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Control& a = *shown[i];
        if (clientArea && !inside(a, parent)) out.push_back(named(parent) + ": " + named(a) + " lies outside the client area");
        if (const int room = lineRoom(a); room > a.height())
            out.push_back(named(a) + ": a line of text needs " + std::to_string(room) + " px, it has " +
                          std::to_string(a.height()));
        labelCut(a, out);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Control& b = *shown[j];
            if (overlapping(a.boundsRect(), b.boundsRect()) && !deliberate(pairs, a.name(), b.name()))
                out.push_back(named(parent) + ": " + named(a) + " overlaps " + named(b));
        }
        if (auto* w = dynamic_cast<const WinControl*>(&a)) faultsOf(*w, pairs, clientArea, out);
    }
}

// A list's column narrower than its caption and a typical value need; a
// list wider than its place scrolls sideways, so what lies beyond is read.
void columnsCut(const Control& c, std::vector<std::string>& out) {
    auto* header = dynamic_cast<const HeaderControl*>(&c);
    if (!header) return;
    for (int i = 0; i < header->sectionCount(); ++i) {
        const HeaderSection& s = header->section(i);
        if (s.width() < s.leastWidth())
            out.push_back(named(c) + ": column " + std::to_string(i) + (s.text().empty() ? "" : " \"" + s.text() + "\"") +
                          " needs " + std::to_string(s.leastWidth()) + " px, it has " + std::to_string(s.width()));
    }
}

// A list or a header that its owner draws shows a text it had to shorten
// ("12..."): a value or a caption cut, or the mark of a column with no room
// drawn beside its neighbour.
void drawnCut(Control& c, std::vector<std::string>& out) {
    auto* list = dynamic_cast<const ListBox*>(&c);
    if (!dynamic_cast<const HeaderControl*>(&c) && !(list && list->style() == lbOwnerDrawFixed)) return;
    constexpr std::string_view kShortened = "...";
    for (const DrawOp& op : paint(c))
        if (op.kind == DrawOp::Text && op.text.ends_with(kShortened))
            out.push_back(named(c) + ": it shows \"" + op.text + "\" cut");
}

// A drop-down list that cuts an item: narrower than the item with its
// insets, where the screen has the room (wider than the screen, it wraps).
void dropDownCut(const Control& c, std::vector<std::string>& out) {
    auto* combo = dynamic_cast<const ComboBox*>(&c);
    if (!combo) return;
    const int has = combo->dropDownWidth();
    for (const std::string& item : combo->items().list()) {
        const int needs = application().textExtent(c.font(), item).width + 2 * ComboBox::kDropDownInset;
        if (needs > has && has < application().screenWidth())
            out.push_back(named(c) + ": its list cuts \"" + item + "\", which needs " + std::to_string(needs) +
                          " px, it has " + std::to_string(has));
    }
}

// A shown label with a text that a layout squeezed to nothing.
void labelLost(const Control& c, std::vector<std::string>& out) {
    auto* label = dynamic_cast<const Label*>(&c);
    if (!label || label->caption().empty()) return;
    out.push_back(named(c) + ": its text needs " +
                  std::to_string(application().textExtent(c.font(), label->caption()).width) + " px, it has " +
                  std::to_string(std::max(0, std::min(c.width(), c.height()))));
}

// Where a parent's client area lies in its window's (the form's): at
// origin, and whether a scroll box holds it, which scrolls to what lies
// beyond the window.
struct InWindow {
    Point origin;
    bool scrolled = false;
};

// A control that its window's edge cuts: a part of it lies beyond the
// form's client area, where the window shows nothing of it.
void windowCut(const Control& c, const Form& f, InWindow at, std::vector<std::string>& out) {
    if (at.scrolled) return;
    const Rect r = Rect::bounds(at.origin.x + c.left(), at.origin.y + c.top(), c.width(), c.height());
    const Size client = f.clientSize();
    if (r.left < 0 || r.top < 0 || r.right > client.width || r.bottom > client.height)
        out.push_back(named(c) + ": the window's edge cuts it");
}

void readableOf(const WinControl& parent, const Form& f, InWindow at, std::vector<std::string>& out) {
    for (Control* c : parent.controls()) {
        if (!c->visible()) continue;
        if (c->width() <= 0 || c->height() <= 0) {
            labelLost(*c, out);
            continue;
        }
        windowCut(*c, f, at, out);
        rowsCut(*c, out);
        textCut(*c, out);
        columnsCut(*c, out);
        drawnCut(*c, out);
        dropDownCut(*c, out);
        if (auto* w = dynamic_cast<const WinControl*>(c)) {
            const InWindow inner{{at.origin.x + c->left(), at.origin.y + c->top()},
                                 at.scrolled || dynamic_cast<const ScrollBox*>(c) != nullptr};
            readableOf(*w, f, inner, out);
        }
    }
}

// The faults Find gives of the form as it stands and, where it has a least
// size, of the form at that size.
template <class Find>
std::vector<std::string> atBothSizes(Form& f, Find find) {
    std::vector<std::string> faults;
    find(faults);
    const Constraints c = f.constraints();
    if (c.minWidth <= 0 && c.minHeight <= 0) return faults;
    const Rect designed = f.boundsRect();
    f.setBounds(designed.left, designed.top, std::max(c.minWidth, 1), std::max(c.minHeight, 1));
    std::vector<std::string> smallest;
    find(smallest);
    f.setBounds(designed.left, designed.top, designed.width(), designed.height());
    for (std::string& fault : smallest)
        if (std::find(faults.begin(), faults.end(), fault) == faults.end())
            faults.push_back("at the smallest size: " + fault);
    return faults;
}

}  // namespace

std::vector<std::string> layoutFaults(Form& f, const std::vector<NamePair>& deliberateOverlaps, bool clientArea) {
    return atBothSizes(f, [&](std::vector<std::string>& out) { faultsOf(f, deliberateOverlaps, clientArea, out); });
}

std::vector<std::string> readabilityFaults(Form& f) {
    return atBothSizes(f, [&](std::vector<std::string>& out) { readableOf(f, f, {}, out); });
}

}  // namespace ui::testing
