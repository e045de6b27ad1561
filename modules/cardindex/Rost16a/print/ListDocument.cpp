/*
 * Writes the RTF text of a list document in three pieces that the caller concatenates: a start,
 * one piece per card row, and an end. The start holds the header tables, the page setup, an empty
 * paragraph and the table head. The head has two rows: the column texts, then the column numbers.
 * Writer collects lines that each end in CR LF, and its helpers give the cell paragraph start and
 * the row end that head and body rows share. Only the head writes the row and cell definitions.
 * Each cell's right edge is the running sum of the twip widths from a fixed left offset.
 */
#include "ListDocument.h"

#include <cmath>

#include "document/RtfOffice.h"
#include "rtf/OmRtf.h"
#include "strings/OmSys.h"

namespace rost16a {

namespace {

// Ends every line that Writer writes.
constexpr std::string_view kEnd = "\r\n";
// The fonts of the other charsets are numbered from here, as the word
// processor that made the frame numbered them.
constexpr int kFontBase = 171;
constexpr int kColours = 16;
// Passed as the width of each of a cell's four sides.
constexpr int kBorder = 10;
// Cell edges count from here: widths of 567 and 1134 twips give edges at 539 and 1673.
constexpr int kRowLeft = -28;
constexpr int kAlignLeft = 0, kAlignCentre = 2;

std::string n(int value) { return om::IntToText(value); }

class Writer {
public:
    std::string out;

    void line(std::string_view text) {
        out += text;
        out += kEnd;
    }
    // A paragraph's start in the table, then the font of its text.
    void cellStart(int align, const std::string& font) {
        line(om::RtfParagraph(true, align, 0, 0, true));
        line(font);
    }
    void rowEnd(int align) {
        // Closes a row with an empty paragraph, a 14 half-point font by timesFont's scale, then
        // the row mark and the group brace.
        cellStart(align, om::RtfFont(false, false, false, 0, true, 14));
        line("\\row }");
    }
};

// Size in half-points: timesFont(14) is a 7-point font. Only the third flag differs from the font
// that rowEnd uses.
std::string timesFont(int halfPoints) { return om::RtfFont(false, false, true, 0, true, halfPoints); }

// Written into every document unchanged.
const char* const kStyleSheet =
    "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
    "\\fs24\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 \\snext0 Normal;}"
    "{\\*\\cs10 \\additive \\ssemihidden Default Paragraph Font;}"
    "{\\*\\ts11\\tsrowd\\trftsWidthB3\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3\\tscellwidthfts0\\tsvertalt "
    "\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
    "\\fs20\\lang1024\\langfe1024\\cgrid\\langnp1024\\langfenp1024 \\snext11 \\ssemihidden Normal Table;}"
    "{\\s15\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 "
    "\\f2\\fs20\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 \\sbasedon0 \\snext15 Plain Text;}}";

void prolog(Writer& w) {
    // This group stays open until the brace from ListDocumentEnd.
    w.line("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff1\\stshfdbch0");
    w.line("\\stshfloch0\\stshfhich0\\stshfbi0\\deflang1049");
    w.line(fw::RtfOfficeFontTable(kFontBase));
    w.line(fw::RtfOfficeColourTable(kColours));
    w.line(kStyleSheet);
    w.line("{\\*\\latentstyles\\lsdstimax156\\lsdlockeddef0}");
    w.line("{\\*\\generator Microsoft Word 11.0.5604;}");
    w.line("{\\info{\\vern24689}}");
}

void page(Writer& w, bool landscape) {
    // Landscape swaps the paper's width and height and moves the wider margins from the sides to
    // the top and bottom.
    w.line(landscape ? "\\paperh11907\\paperw16840\\margl567\\margr567\\margt1134\\margb1134 \\lndscpsxn"
                     : "\\paperw11907\\paperh16840\\margl1134\\margr1134\\margt567\\margb567 ");
    w.line("\\deftab708\\widowctrl\\ftnbj\\aenddoc\\noxlattoyen\\expshrtn\\noultrlspc\\dntblnsbdb\\nospaceforul"
           "\\lytprtmet\\hyphcaps0\\formshade\\horzdoc\\dgmargin\\dghspace187\\dgvspace180\\dghorigin1152"
           "\\dgvorigin567\\dghshow1\\dgvshow2\\jexpand\\viewkind1\\viewscale148\\viewzk2\\pgbrdrhead\\pgbrdrfoot"
           "\\bdrrlswsix\\nolnhtadjtbl\\oldas\\rempersonalinfo\\fet0\\sectd ");
    // Written again after \sectd, which resets the section properties to their defaults.
    if (landscape) w.line("\\lndscpsxn");
    w.line("\\linex0\\headery709\\footery709\\colsx708\\endnhere\\sectlinegrid360\\sectdefaultcl\\sftnbj " +
           fw::RtfOutlineLevels());
    // The empty paragraph that comes before the table.
    w.line(om::RtfParagraph(true, kAlignLeft, 0, 0, false));
    w.line(om::RtfFont(false, false, false, 0, true, 16) + "\\par }");
}

void tableHead(Writer& w, const std::vector<ListColumn>& columns) {
    // The only row and cell definitions in the document; the body rows come after them.
    w.line(om::RtfRowDefine(0, 0));
    w.line(om::RtfRowBorders());
    int right = kRowLeft;
    for (const ListColumn& c : columns) {
        // Each width is rounded to whole twips separately, so the edges are sums of rounded
        // widths.
        const int width = ListWidthTwips(c.Width);
        right += width;
        w.line("\\clvertalc" + om::RtfCellBorders(kBorder, kBorder, kBorder, kBorder) +
               "\\cltxlrtb\\clftsWidth3\\clwWidth" + n(width) + "\\clshdrawnil \\cellx" + n(right));
    }
    for (const ListColumn& c : columns) {
        // Head texts are 6-point (12 half-points); the number row below is 5-point.
        w.cellStart(kAlignCentre, timesFont(12));
        w.line(om::RtfText(c.Head) + "\\cell }");
    }
    w.cellStart(kAlignCentre, timesFont(14));
    w.line("\\row }");
    w.cellStart(kAlignCentre, timesFont(10));
    for (const ListColumn& c : columns) w.line(om::RtfText(c.Number) + "\\cell ");
    // The number row's cells share one paragraph group, which is closed here before the row ends.
    w.line("}");
    w.rowEnd(kAlignLeft);
}

}  // namespace

// Adds a half and floors, so halves round up: 1.5 cm is 850.5 twips, which gives 851.
int ListWidthTwips(double Centimetres) { return int(std::floor(Centimetres * 567 + 0.5)); }

std::string ListDocumentStart(const ListDocument& Document) {
    Writer w;
    prolog(w);
    page(w, Document.Landscape);
    tableHead(w, Document.Columns);
    return std::move(w.out);
}

// Missing cells print empty and extra cells are ignored, so each row has exactly one cell per
// column.
std::string ListDocumentRow(const ListDocument& Document, const std::vector<std::string>& Cells) {
    Writer w;
    for (std::size_t i = 0; i < Document.Columns.size(); ++i) {
        // The size in points is doubled to half-points: 7 points becomes 14.
        w.cellStart(kAlignLeft, timesFont(2 * Document.Columns[i].FontSize));
        w.line(om::RtfText(i < Cells.size() ? Cells[i] : std::string()) + "\\cell }");
    }
    w.rowEnd(kAlignLeft);
    return std::move(w.out);
}

std::string ListDocumentEnd() { return "}\r\n"; }

}  // namespace rost16a
