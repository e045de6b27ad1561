/*
 * Draws static text and sizes it to that text. The caption, with its accelerator marker removed
 * when shown, is split at CR, LF or CR LF and, under word wrap, wrapped to the current width.
 * displayLines is the one source of lines for autoSize, paint and the layout checks, so measured
 * and painted text agree. Setters that change the lines call applyAutoSize before invalidate, and
 * a width change under word wrap does the same through boundsChanged.
 */
#include "label.h"

#include "application.h"
#include "buttons.h"
#include "canvas.h"

#include <algorithm>

namespace ui {

namespace {

// Starts with one empty line, so empty text gives one empty line and a trailing break gives an
// empty last line: "a\r\nb\n" gives "a", "b", "".
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}

int widthOf(const Font& f, std::string_view s) { return application().textExtent(f, s).width; }

// Wraps one line: words go on while they fit; a word wider than the whole
// width is cut where it stops fitting.
void wrapLine(const Font& f, const std::string& line, int width, std::vector<std::string>& out) {
    std::string current;
    std::size_t i = 0;
    while (i < line.size()) {
        // Words end at each single space, so two blanks in a row make an empty word, and the extra
        // blank stays in the line.
        std::size_t end = line.find(' ', i);
        if (end == std::string::npos) end = line.size();
        std::string word = line.substr(i, end - i);
        std::string candidate = current.empty() ? word : current + " " + word;
        // The first word of a line is taken even when it is too wide, and the loop below cuts it.
        if (current.empty() || widthOf(f, candidate) <= width) {
            current = std::move(candidate);
        } else {
            out.push_back(std::move(current));
            current = std::move(word);
        }
        // At least one character is always left, so a width narrower than any character still ends
        // the loop. The rest stays current and the next word is joined to it.
        while (current.size() > 1 && widthOf(f, current) > width) {
            std::size_t fit = current.size() - 1;
            while (fit > 1 && widthOf(f, current.substr(0, fit)) > width) --fit;
            out.push_back(current.substr(0, fit));
            current.erase(0, fit);
        }
        i = end + 1;
    }
    out.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> wrapText(const Font& f, std::string_view text, int width) {
    std::vector<std::string> lines = splitLines(text);
    // A width of 0 or less means no wrapping, which is what displayLines asks for when word wrap
    // is off.
    if (width <= 0) return lines;
    std::vector<std::string> out;
    for (const std::string& line : lines) wrapLine(f, line, width, out);
    return out;
}

Label::Label(Component* owner) : Control(owner) { setBounds(0, 0, 32, 13); }

void Label::setAutoSize(bool a) {
    autoSize_ = a;
    applyAutoSize();
}

void Label::setAlignment(Alignment a) {
    alignment_ = a;
    invalidate();
}

void Label::setLayout(TextLayout l) {
    layout_ = l;
    invalidate();
}

// Example: a field at top 10 with height 21 and a label of height 13 gives a top of 10 + (21 − 13)
// / 2 = 14.
void Label::centreOn(const Control& field) { setTop(field.top() + (field.height() - height()) / 2); }

void Label::setWordWrap(bool w) {
    wordWrap_ = w;
    applyAutoSize();
    invalidate();
}

void Label::setTransparent(bool t) {
    transparent_ = t;
    invalidate();
}

void Label::setShowAccelChar(bool s) {
    showAccelChar_ = s;
    applyAutoSize();
    invalidate();
}

std::vector<std::string> Label::displayLines() const {
    std::string text = showAccelChar_ ? stripAccelerator(caption()) : caption();
    return wrapText(font(), text, wordWrap_ ? width() : 0);
}

std::optional<Size> Label::autoSize() const {
    if (!autoSize_) return std::nullopt;
    Font f = font();
    std::vector<std::string> lines = displayLines();
    // "Wg" has an ascender and a descender, so it gives the full line height. paint measures the
    // same sample.
    int lineHeight = application().textExtent(f, "Wg").height;
    int w = 0;
    for (const std::string& l : lines) w = std::max(w, widthOf(f, l));
    // Example: unwrapped lines of 40 and 55 px at a line height of 13 give 55 × 26. When wrapped,
    // the width stays and only the height follows the lines.
    return Size{wordWrap_ ? width() : w, lineHeight * int(lines.size())};
}

void Label::boundsChanged(const Rect& old) {
    Control::boundsChanged(old);
    // Only a new width under word wrap changes the number of lines.
    if (wordWrap_ && old.width() != width()) {
        applyAutoSize();
        invalidate();
    }
}

void Label::paint(Canvas& c) {
    Rect r{0, 0, width(), height()};
    if (!transparent_) {
        c.brush.color = color();
        c.brush.style = bsSolid;
        c.fillRect(r);
    }
    c.font = font();
    // Greyed only when disabled itself: in a disabled panel it reads as
    // normal text, as an edit there does.
    if (!enabled()) c.font.color = clGrayText;
    c.brush.style = bsClear;
    std::vector<std::string> lines = displayLines();
    int lineHeight = c.textHeight("Wg");
    int total = lineHeight * int(lines.size());
    // Example: height 40 and two lines of 13 give a total of 26, so the text starts at 7 when
    // centred and at 14 at the bottom. Text taller than the label starts above 0.
    int y = layout_ == tlTop ? 0 : layout_ == tlCenter ? (height() - total) / 2 : height() - total;
    // The underline is drawn only when the caption shows as a single line, so a wrapped caption
    // gets none.
    int mark = showAccelChar_ && lines.size() == 1 ? acceleratorIndex(caption()) : -1;
    for (const std::string& line : lines) {
        int w = c.textWidth(line);
        // Example: width 100 and a line of 60 px give x 20 when centred and x 40 when
        // right-aligned.
        int x = alignment_ == taLeftJustify ? 0
                : alignment_ == taCenter    ? (width() - w) / 2
                                            : width() - w;
        c.textRect(r, x, y, line);
        if (mark >= 0) {  // the accelerator's underline
            int from = x + c.textWidth(std::string_view(line).substr(0, std::size_t(mark)));
            int to = from + c.textWidth(std::string_view(line).substr(std::size_t(mark), 1));
            c.pen.color = c.font.color;
            c.line({from, y + lineHeight - 2}, {to, y + lineHeight - 2});
        }
        y += lineHeight;
    }
}

}  // namespace ui
