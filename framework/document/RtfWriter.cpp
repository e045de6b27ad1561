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
    Writer(const PrintValues& values, bool office) : values_(values), office_(office) {}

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
                               n(page.MarginBottom) + "\\deftab708\\widowctrl";
        if (page.Landscape) settings += "\\landscape";
        // Page layout at the form's zoom, where it asks for one.
        if (form.Office.Zoom != 100) settings += "\\viewkind1\\viewscale" + n(form.Office.Zoom);
        line(settings);
        line(std::string("\\sectd") + (page.Landscape ? "\\lndscpsxn" : "") + "\\headery397\\footery397");
    }

    void block(const PrintBlock& b) {
        if (const auto* p = std::get_if<PrintParagraph>(&b)) {
            if (!p->When.empty() && om::StrTrim(values_.Value(p->When)).empty()) return;
            line(paragraph(p->Align, false));
            runs(p->Runs, -1);
            line("\\par");
        } else if (const auto* t = std::get_if<PrintTable>(&b)) {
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

    void closing() {
        line(paragraph(PrintAlign::Left, false));
        line("\\par }");
    }

private:
    std::string paragraph(PrintAlign align, bool inTable) const {
        std::string words = "\\pard\\plain ";
        if (office_) words += kOfficeParagraphStyle;
        return words + std::string(alignWord(align)) + "\\widctlpar" + (inTable ? "\\intbl " : " ");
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
        if (office_) def += kOfficeTableStyle;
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
            line(paragraph(cell.Align, true));
            runs(cell.Runs, lineNo);
            line("\\cell");
        }
        line("\\row");
    }

    const PrintValues& values_;
    const bool office_;
    std::string table_;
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
    Writer w(Values, Form.Office.FontBase > 0);
    w.header(Form);
    for (const PrintBlock& block : Form.Blocks) w.block(block);
    w.closing();
    return std::move(w.out);
}

}  // namespace fw
