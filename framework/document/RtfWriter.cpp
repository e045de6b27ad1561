#include "RtfWriter.h"

#include "RtfOffice.h"
#include "rtf/OmRtf.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

constexpr std::string_view kEnd = "\r\n";
constexpr int kCellGap = 57;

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
// when the form fills its page.
constexpr PrintFont kClosingMark{.Size = 2};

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
        line(
            "{\\fonttbl{\\f0\\froman\\fcharset204\\fprq2 Times New Roman;}{\\f1\\fswiss\\fcharset204\\fprq2 Arial;}"
            "{\\f2\\fmodern\\fcharset204\\fprq1 Courier New;}}");
        line("{\\colortbl;\\red0\\green0\\blue0;}");
        line("{\\stylesheet{\\ql\\widctlpar\\f0\\fs24\\lang1049 \\snext0 Normal;}}");
        // The short header's information: the form's title where it has one.
        const std::string title =
            form.Office.Info ? "{\\title " + RtfFixedText(form.Office.Info->Title) + "}" : std::string();
        line("{\\info" + title + "{\\author }{\\operator }{\\company }}");
        std::string settings = "\\paperw" + n(page.Landscape ? page.Height : page.Width) + "\\paperh" +
                               n(page.Landscape ? page.Width : page.Height) + "\\margl" + n(page.MarginLeft) +
                               "\\margr" + n(page.MarginRight) + "\\margt" + n(page.MarginTop) + "\\margb" +
                               n(page.MarginBottom) + "\\deftab" + n(page.DefaultTab) + "\\widowctrl";
        if (page.Landscape) settings += "\\landscape";
        // Page layout at the form's zoom, where it asks for one.
        if (form.Office.Zoom != 100) settings += "\\viewkind1\\viewscale" + n(form.Office.Zoom);
        line(settings);
        line(std::string("\\sectd") + (page.Landscape ? "\\lndscpsxn" : "") + "\\headery" + n(page.HeaderFooter) +
             "\\footery" + n(page.HeaderFooter));
    }

    // A block; Closing: an empty paragraph of those that close the form.
    void block(const PrintBlock& b, bool Closing) {
        if (const auto* p = std::get_if<PrintParagraph>(&b)) {
            if (!p->When.empty() && om::StrTrim(values_.Value(p->When)).empty()) return;
            endParagraph();
            line(paragraph(p->Align, false, Closing ? kClosingMark : markOf(p->Runs)));
            runs(p->Runs, -1);
            paragraphOpen_ = true;
            return;
        }
        endParagraph();
        if (const auto* t = std::get_if<PrintTable>(&b)) {
            for (std::size_t i = 0; i < t->Rows.size(); ++i)
                row(t->Rows[i], t->BorderWidth, -1, i + 1 == t->Rows.size());
        } else if (const auto* l = std::get_if<PrintLines>(&b)) {
            table_ = l->Table;
            const int count = values_.LineCount(l->Table);
            for (int i = 0; i < count; ++i)
                for (std::size_t r = 0; r < l->Rows.size(); ++r)
                    row(l->Rows[r], l->BorderWidth, i, i + 1 == count && r + 1 == l->Rows.size());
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

    std::string paragraph(PrintAlign align, bool inTable, const PrintFont& mark) const {
        std::string words = "\\pard\\plain ";
        if (office_) words += RtfOfficeParagraphStyle(styles_);
        return words + std::string(alignWord(align)) + "\\widctlpar" + (inTable ? "\\intbl" : "") + "\\f" +
               n(int(mark.Face)) + "\\fs" + n(mark.Size) + " ";
    }

    void line(const std::string& text) {
        out += text;
        out += kEnd;
    }

    std::string text(const PrintText& what, int lineNo) const {
        switch (what.From) {
            case PrintText::Source::Fixed:
                return RtfFixedText(what.Text);
            case PrintText::Source::Field:
                return RtfValueText(om::StrTrim(values_.Value(what.Text)));
            case PrintText::Source::Computed:
                return what.Compute ? RtfValueText(what.Compute(values_)) : std::string();
            case PrintText::Source::LineField:
                return lineNo < 0 ? std::string()
                                  : RtfValueText(om::StrTrim(values_.LineValue(table_, lineNo, what.Text)));
            case PrintText::Source::LineNumber:
                return lineNo < 0 ? std::string() : n(lineNo + 1);
        }
        return {};
    }

    void runs(const std::vector<PrintRun>& rs, int lineNo) {
        for (const PrintRun& run : rs) {
            // The value on a line of its own, as the word processor's own
            // documents have them; the line break means nothing in RTF.
            line("{" + fontWords(run.Font));
            line(text(run.What, lineNo));
            line("}");
        }
    }

    void row(const PrintRow& r, int borderWidth, int lineNo, bool last) {
        std::string def = "\\trowd ";
        if (office_) def += RtfOfficeTableStyle(styles_);
        def += "\\trgaph" + n(kCellGap) + "\\trleft-" + n(kCellGap);
        if (r.Height > 0) def += "\\trrh" + n(r.Height);
        if (r.Ruled) def += om::RtfRowBorders();
        def += "\\trftsWidth1\\trpaddl" + n(kCellGap) + "\\trpaddr" + n(kCellGap) + "\\trpaddfl3\\trpaddfr3";
        if (last) def += "\\lastrow";
        const std::string_view vertical = r.VAlign == PrintVAlign::Centre ? "\\clvertalc" : "\\clvertalt";
        int right = -kCellGap;
        for (const PrintCell& cell : r.Cells) {
            right += cell.Width;
            auto width = [&](unsigned side) { return cell.Borders & side ? borderWidth : 0; };
            def += std::string(vertical) + std::string(mergeWord(cell.Merge)) +
                   om::RtfCellBorders(width(pbTop), width(pbLeft), width(pbBottom), width(pbRight)) +
                   "\\cltxlrtb\\clftsWidth3\\clwWidth" + n(cell.Width) + "\\cellx" + n(right);
        }
        line(def);
        for (const PrintCell& cell : r.Cells) {
            line(paragraph(cell.Align, true, markOf(cell.Runs)));
            runs(cell.Runs, lineNo);
            line("\\cell");
        }
        line("\\row");
    }

    const PrintValues& values_;
    const bool office_;
    const OfficeStyles styles_;
    std::string table_;
    bool paragraphOpen_ = false;
};

}  // namespace

std::string RtfValueText(std::string_view Value) {
    std::string out;
    for (std::size_t i = 0; i < Value.size(); ++i) {
        const char c = Value[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
            out += "\\line ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else {
            out += om::RtfText(std::string_view(&c, 1));
        }
    }
    return out;
}

std::string RtfDocument(const PrintForm& Form, const PrintValues& Values) {
    Writer w(Values, Form.Office);
    w.header(Form);
    const std::size_t closing = closingStart(Form.Blocks);
    for (std::size_t i = 0; i < Form.Blocks.size(); ++i) w.block(Form.Blocks[i], i >= closing);
    w.closing();
    return std::move(w.out);
}

}  // namespace fw
