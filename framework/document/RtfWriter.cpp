#include "RtfWriter.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "CellFit.h"
#include "RtfOffice.h"
#include "rtf/OmRtf.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

constexpr std::string_view kEnd = "\r\n";
// Every table starts this far left of the margin, so that its texts, at
// the usual cell margin, stand on the margin.
constexpr int kCellGap = kCellMargin;

std::string n(int value) { return om::IntToText(value); }

std::string_view alignWord(PrintAlign align) {
    switch (align) {
        case PrintAlign::Right:
            return "\\qr";
        case PrintAlign::Centre:
            return "\\qc";
        case PrintAlign::Justified:
            return "\\qj";
        default:
            return "\\ql";
    }
}

std::string fontWords(const PrintFont& font) {
    std::string words = "\\f" + n(int(font.Face)) + "\\fs" + n(font.Size);
    if (font.Bold) words += "\\b";
    if (font.Underline) words += "\\ul";
    return words + " ";
}

// The font of a paragraph's mark: its last run's, or the form's plain text
// where it has none. The mark's font sets the height of an empty paragraph
// and, in the word processor, of a paragraph's last line.
PrintFont markOf(const std::vector<PrintRun>& runs) { return runs.empty() ? kPlain : runs.back().Font; }

// The mark of the empty paragraphs that close a document: they show
// nothing, and at their full height they would only start a blank page
// when the form fills its page. Their lines are exactly a twip high
// (kClosingSpacing): even at the smallest size a word processor gives a
// line some height, enough to start a page of its own below a table that
// ends at the page's foot.
constexpr PrintFont kClosingMark{.Size = 2};
constexpr std::string_view kClosingSpacing = "\\sl-1\\slmult0";

bool blank(const PrintBlock& b) {
    const auto* p = std::get_if<PrintParagraph>(&b);
    if (!p) return false;
    for (const PrintRun& run : p->Runs)
        if (run.What.From != PrintText::Source::Fixed || !run.What.Text.empty()) return false;
    return true;
}

// Where the empty paragraphs that close the form begin.
std::size_t closingStart(const std::vector<PrintBlock>& blocks) {
    std::size_t start = blocks.size();
    while (start > 0 && blank(blocks[start - 1])) --start;
    return start;
}

std::string_view mergeWord(PrintMerge merge) {
    switch (merge) {
        case PrintMerge::First:
            return "\\clvmgf";
        case PrintMerge::Continued:
            return "\\clvmrg";
        default:
            return {};
    }
}

// A hyphen inside a number or code ("1245/ЗП-12", "123-456-789 01"): the
// word processor must not break the line there, or one number reads as two.
bool hyphenInNumber(std::string_view value, std::size_t i) {
    return value[i] == '-' && i > 0 && i + 1 < value.size() && value[i - 1] != ' ' && value[i - 1] != '-' &&
           std::isdigit(static_cast<unsigned char>(value[i + 1]));
}

// Value as written: escaped, its line breaks (CR LF, CR or LF) and tabs as
// words, a hyphen inside a number as the non-breaking one.
void valueAppend(std::string& out, std::string_view value) {
    std::size_t plain = 0;  // where the text not yet appended starts
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const bool hyphen = hyphenInNumber(value, i);
        if (c != '\r' && c != '\n' && c != '\t' && !hyphen) continue;
        om::RtfTextAppend(out, value.substr(plain, i - plain));
        out += hyphen ? "\\_" : c == '\t' ? "\\tab " : "\\line ";
        if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        plain = i + 1;
    }
    om::RtfTextAppend(out, value.substr(plain));
}

// Text written by Append in pieces, an optional hyphen at each of Hyphens
// (offsets between two letters, which no escape spans).
template <class Append>
void hyphenatedAppend(std::string& out, std::string_view text, const std::vector<std::size_t>& hyphens, Append append) {
    std::size_t from = 0;
    for (std::size_t at : hyphens) {
        append(out, text.substr(from, at - from));
        out += "\\-";
        from = at;
    }
    append(out, text.substr(from));
}

// A row as text that does not change from line to line: its definition
// and, for each cell, the paragraph's words and each run's opening group;
// only the values are written anew for each line.
struct RunText {
    std::string Open;  // "{" and the font's words, on a line of their own
    const PrintText& What;
    PrintFont Font;
    std::string Fixed = {};  // a fixed text as it is written
};

struct CellText {
    std::string Paragraph;
    std::vector<RunText> Runs;
    int Room = 0;  // the width of its lines: its words fit in it
};

struct RowText {
    std::string Head;        // up to the row's end-of-table word
    std::string Cells = {};  // the cells' definitions and the line's end
    std::vector<CellText> CellTexts = {};
};

// How a row stands at a page's end: a heading row is repeated on the pages
// the table continues on; a row kept with the next goes to the next page
// with it.
struct RowKeep {
    bool Heading = false;
    bool WithNext = false;
};

class Writer {
public:
    Writer(const PrintValues& values, const PrintOffice& office)
        : values_(values), office_(office.FontBase > 0), styles_(office.Styles) {}

    std::string out;

    void header(const PrintForm& form) {
        if (office_) {
            out += RtfOfficeHead(form.Page, form.Office);
            return;
        }
        const PrintPage& page = form.Page;
        line("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0\\deflang1049\\deflangfe1049");
        line(RtfFontTable());
        line("{\\colortbl;\\red0\\green0\\blue0;}");
        line("{\\stylesheet{\\ql\\widctlpar\\f0\\fs24\\lang1049 \\snext0 Normal;}}");
        // The short header's information: the form's title where it has one.
        const std::string title =
            form.Office.Info ? "{\\title " + RtfFixedText(form.Office.Info->Title) + "}" : std::string();
        line("{\\info" + title + "{\\author }{\\operator }{\\company }}");
        std::string settings = "\\paperw" + n(page.PaperWidth()) + "\\paperh" + n(page.PaperHeight()) +
                               "\\margl" + n(page.MarginLeft) +
                               "\\margr" + n(page.MarginRight) + "\\margt" + n(page.MarginTop) + "\\margb" +
                               n(page.MarginBottom) + "\\deftab" + n(page.DefaultTab) + "\\widowctrl";
        if (page.Landscape) settings += "\\landscape";
        // Page layout at the form's zoom, where it asks for one.
        if (form.Office.Zoom != 100) settings += "\\viewkind1\\viewscale" + n(form.Office.Zoom);
        line(settings);
        line(std::string("\\sectd") + (page.Landscape ? "\\lndscpsxn" : "") + "\\headery" + n(page.HeaderFooter) +
             "\\footery" + n(page.HeaderFooter));
    }

    // The heading rows of the form's first table that has them, as the
    // header of every page but the first (whose own header is empty).
    void pageHead(const PrintForm& form) {
        if (!form.HeadOnEveryPage) return;
        marksHeadings_ = false;
        for (const PrintBlock& b : form.Blocks) {
            const auto* t = std::get_if<PrintTable>(&b);
            if (!t || t->HeadingRows <= 0) continue;
            line("\\titlepg");
            line("{\\headerf " + paragraph(PrintAlign::Left, false, kClosingMark) + "\\par}");
            line("{\\header ");
            const std::size_t rows = std::min(t->Rows.size(), std::size_t(t->HeadingRows));
            for (std::size_t i = 0; i < rows; ++i)
                rowWrite(rowText(t->Rows[i], t->BorderWidth, t->CellMargin), -1, i + 1 == rows);
            line(paragraph(PrintAlign::Left, false, kClosingMark) + "\\par}");
            return;
        }
    }

    // A block; Closing: an empty paragraph of those that close the form.
    void block(const PrintBlock& b, bool Closing) {
        if (const auto* p = std::get_if<PrintParagraph>(&b)) {
            if (!p->When.empty() && om::StrTrim(values_.Value(p->When)).empty()) return;
            endParagraph();
            line(paragraph(p->Align, false, Closing ? kClosingMark : markOf(p->Runs), {}, p->KeepNext));
            for (const RunText& run : runTexts(p->Runs)) runWrite(run, -1, 0);
            paragraphOpen_ = true;
            return;
        }
        endParagraph();
        if (const auto* t = std::get_if<PrintTable>(&b)) {
            for (std::size_t i = 0; i < t->Rows.size(); ++i) {
                const bool last = i + 1 == t->Rows.size();
                const bool heading = int(i) < t->HeadingRows;
                const RowKeep keep{heading && marksHeadings_, heading || (t->Together && !last) || t->Rows[i].KeepNext};
                rowWrite(rowText(t->Rows[i], t->BorderWidth, t->CellMargin, keep), -1, last);
            }
        } else if (const auto* l = std::get_if<PrintLines>(&b)) {
            table_ = l->Table;
            // A line's rows stay together, and so do the rows for no line.
            const auto together = [&](const std::vector<PrintRow>& Rows) {
                std::vector<RowText> texts;
                for (std::size_t r = 0; r < Rows.size(); ++r)
                    texts.push_back(rowText(Rows[r], l->BorderWidth, l->CellMargin,
                                            {false, r + 1 < Rows.size() || Rows[r].KeepNext}));
                return texts;
            };
            const std::vector<RowText> rows = together(l->Rows);
            const int count = values_.LineCount(l->Table);
            if (count == 0) {
                const std::vector<RowText> none = together(l->NoLineRows);
                for (std::size_t r = 0; r < none.size(); ++r) rowWrite(none[r], -1, r + 1 == none.size());
            }
            const std::size_t start = out.size();
            for (int i = 0; i < count; ++i) {
                // After the first line: room for every line half as long
                // again as it and for as much text after the lines as
                // before them, so that the text is not copied as it grows.
                if (i == 1) out.reserve(start * 2 + (out.size() - start) * std::size_t(count) * 3 / 2);
                for (std::size_t r = 0; r < rows.size(); ++r)
                    rowWrite(rows[r], i, i + 1 == count && r + 1 == rows.size());
            }
        }
    }

    // The document ends with its last paragraph; after a table, which
    // cannot end it, with an empty one.
    void closing() {
        if (!paragraphOpen_) line(paragraph(PrintAlign::Left, false, kClosingMark));
        line("\\par }");
    }

private:
    // A paragraph is ended by the block after it, or by the document's end.
    void endParagraph() {
        if (paragraphOpen_) line("\\par");
        paragraphOpen_ = false;
    }

    std::string paragraph(PrintAlign align, bool inTable, const PrintFont& mark, const PrintIndent& indent = {},
                          bool keepNext = false) const {
        std::string words = "\\pard\\plain ";
        if (office_) words += RtfOfficeParagraphStyle(styles_);
        words += alignWord(align);
        if (keepNext) words += "\\keepn";
        if (mark.Size == kClosingMark.Size) words += kClosingSpacing;
        if (indent.First != 0) words += "\\fi" + n(indent.First);
        if (indent.Left != 0) words += "\\li" + n(indent.Left);
        if (indent.Right != 0) words += "\\ri" + n(indent.Right);
        return words + "\\widctlpar" + (inTable ? "\\intbl" : "") + "\\f" + n(int(mark.Face)) + "\\fs" +
               n(mark.Size) + " ";
    }

    void line(std::string_view text) {
        out += text;
        out += kEnd;
    }

    static std::string openWords(const PrintFont& font) { return "{" + fontWords(font) + std::string(kEnd); }

    // Room: the width a cell gives its runs' words; a fixed text is set at
    // the size at which its words fit once for all lines.
    std::vector<RunText> runTexts(const std::vector<PrintRun>& rs, int room = 0) const {
        std::vector<RunText> texts;
        for (const PrintRun& run : rs) {
            PrintFont font = run.Font;
            if (run.What.From != PrintText::Source::Fixed) {
                texts.push_back({openWords(font), run.What, font});
                continue;
            }
            const FittedText fitted = FittedCellText(run.What.Text, font, room);
            font.Size = fitted.Size;
            RunText t{openWords(font), run.What, font};
            hyphenatedAppend(t.Fixed, run.What.Text, fitted.Hyphens,
                             [](std::string& out, std::string_view piece) { out += RtfFixedText(piece); });
            texts.push_back(std::move(t));
        }
        return texts;
    }

    // Every row is kept whole on its page.
    RowText rowText(const PrintRow& r, int borderWidth, int margin, RowKeep keep = {}) const {
        RowText text{"\\trowd "};
        if (office_) text.Head += RtfOfficeTableStyle(styles_);
        text.Head += "\\trgaph" + n(margin) + "\\trleft-" + n(kCellGap) + "\\trkeep";
        if (keep.Heading) text.Head += "\\trhdr";
        if (r.Height > 0) text.Head += "\\trrh" + n(r.Height);
        if (r.Ruled) text.Head += om::RtfRowBorders();
        text.Head += "\\trftsWidth1\\trpaddl" + n(margin) + "\\trpaddr" + n(margin) + "\\trpaddfl3\\trpaddfr3";
        // Top alignment and the left-to-right flow are a cell's defaults:
        // not written, they leave a long table a tenth shorter.
        const std::string_view vertical = r.VAlign == PrintVAlign::Centre ? "\\clvertalc" : "";
        int right = -kCellGap;
        for (const PrintCell& cell : r.Cells) {
            right += cell.Width;
            auto width = [&](unsigned side) { return cell.Borders & side ? borderWidth : 0; };
            text.Cells += std::string(vertical) + std::string(mergeWord(cell.Merge)) +
                          om::RtfCellBorders(width(pbTop), width(pbLeft), width(pbBottom), width(pbRight)) +
                          "\\clftsWidth3\\clwWidth" + n(cell.Width) + "\\cellx" + n(right);
            // The word processor sets the text within the cell's padding; its
            // borders take none of it.
            const int room = cell.Width - 2 * margin - cell.Indent.Left - cell.Indent.Right;
            text.CellTexts.push_back({paragraph(cell.Align, true, markOf(cell.Runs), cell.Indent, keep.WithNext) +
                                          std::string(kEnd),
                                      runTexts(cell.Runs, room), room});
        }
        text.Cells += kEnd;
        return text;
    }

    void rowWrite(const RowText& r, int lineNo, bool last) {
        out += r.Head;
        if (last) out += "\\lastrow";
        out += r.Cells;
        for (const CellText& cell : r.CellTexts) {
            out += cell.Paragraph;
            for (const RunText& run : cell.Runs) runWrite(run, lineNo, cell.Room);
            line("\\cell");
        }
        line("\\row");
    }

    // The value on a line of its own, as the word processor's own documents
    // have them; the line break means nothing in RTF.
    // A value is set at the size at which its words fit the cell's Room.
    void runWrite(const RunText& run, int lineNo, int room) {
        if (run.What.From == PrintText::Source::ParagraphBreak) return line("\\par");
        if (run.What.From == PrintText::Source::Fixed) {
            out += run.Open;
            out += run.Fixed;
        } else {
            const std::string value = valueText(run.What, lineNo);
            const FittedText fitted = FittedCellText(value, run.Font, room);
            PrintFont font = run.Font;
            font.Size = fitted.Size;
            out += font.Size == run.Font.Size ? run.Open : openWords(font);
            hyphenatedAppend(out, value, fitted.Hyphens, valueAppend);
        }
        out += kEnd;
        line("}");
    }

    std::string valueText(const PrintText& what, int lineNo) const {
        switch (what.From) {
            case PrintText::Source::Field:
                return joined(what, [&](std::string_view code) { return values_.Value(code); });
            case PrintText::Source::Computed:
                return what.Compute ? what.Compute(values_) : std::string();
            case PrintText::Source::LineField:
                if (lineNo < 0) return {};
                return joined(what, [&](std::string_view code) { return values_.LineValue(table_, lineNo, code); });
            case PrintText::Source::LineNumber:
                return lineNo >= 0 ? n(lineNo + 1) : std::string();
            case PrintText::Source::Display:
                return std::string(om::StrTrimmed(values_.Display(what.Text)));
            default:
                return {};
        }
    }

    // The value of the field, and of those sharing its place, trimmed: the
    // non-empty ones with one blank between each two.
    template <class ValueOf>
    static std::string joined(const PrintText& what, ValueOf valueOf) {
        const std::string first = valueOf(what.Text);
        std::string text(om::StrTrimmed(first));
        for (const std::string& code : what.More) {
            const std::string value = valueOf(code);
            const std::string_view part = om::StrTrimmed(value);
            if (part.empty()) continue;
            if (!text.empty()) text += ' ';
            text += part;
        }
        return text;
    }

    const PrintValues& values_;
    const bool office_;
    const OfficeStyles styles_;
    std::string table_;
    bool paragraphOpen_ = false;
    // Heading rows are marked as such, unless the pages' header repeats them.
    bool marksHeadings_ = true;
};

}  // namespace

std::string RtfValueText(std::string_view Value) {
    std::string out;
    valueAppend(out, Value);
    return out;
}

std::string RtfDocument(const PrintForm& Form, const PrintValues& Values) {
    Writer w(Values, Form.Office);
    w.header(Form);
    w.pageHead(Form);
    const std::size_t closing = closingStart(Form.Blocks);
    for (std::size_t i = 0; i < Form.Blocks.size(); ++i) w.block(Form.Blocks[i], i >= closing);
    w.closing();
    return std::move(w.out);
}

}  // namespace fw
