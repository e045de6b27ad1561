// A printed form as data: the page, then blocks of paragraphs and table
// rows whose cells say their width, borders, alignment, vertical merge, and
// the runs of text they hold, each run with its font and with what fills it
// (a fixed text, a field as the editor shows it, a value computed from the
// fields, or a field of a line for the rows repeated once per line of a
// table). RtfDocument (RtfWriter.h) is the one writer that turns it into RTF.
//
// Lengths are twips (567 a centimetre), font sizes half-points (20 = 10 pt).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fields/Field.h"

namespace fw {

// What the writer reads: the editor's values as they stand, trimmed, dates
// as DD.MM.YYYY (PrintSource of FormDocument.h), and the lines of its
// tables in the order the editor shows them.
class PrintValues {
public:
    virtual ~PrintValues() = default;
    virtual std::string Value(std::string_view Field) const = 0;
    virtual int LineCount(std::string_view Table) const = 0;
    virtual std::string LineValue(std::string_view Table, int Line, std::string_view Field) const = 0;
    // The text of a display of the editor that no field holds: a name
    // looked up in a reference book, a line composed of kept parts.
    virtual std::string Display(std::string_view /*Control*/) const { return {}; }
    // The total the list of Table shows under the column of Field, where an
    // editor shows one; none: the total of the lines is printed.
    virtual std::optional<std::string> LineTotal(std::string_view /*Table*/, std::string_view /*Field*/) const {
        return std::nullopt;
    }
};

using PrintCompute = std::function<std::string(const PrintValues&)>;

struct PrintText {
    enum class Source { Fixed, Field, Computed, LineField, LineNumber, Display, ParagraphBreak };
    Source From = Source::Fixed;
    // Fixed: the text ("\n" a line break); Field, LineField: the code;
    // Display: the control's name
    std::string Text;
    PrintCompute Compute = nullptr;
    // Field, LineField: the codes of the values that share the cell after
    // the first, each written after one blank; empty values are left out.
    std::vector<std::string> More = {};
};

// A fixed text of the form (Windows-1251; "\n" breaks the line).
PrintText Fixed(std::string Text);
// The field as the editor shows it.
PrintText ValueOf(Field Code);
PrintText Computed(PrintCompute Compute);
// In a repeated row: the line's value of the field, or its number from 1.
PrintText LineValueOf(Field Code);
PrintText LineNumber();
// Values sharing one place: the non-empty ones, one blank between each two.
PrintText ValuesJoined(const std::vector<Field>& Codes);
PrintText LineValuesJoined(const std::vector<Field>& Codes);
// The text the editor's display Control shows (PrintValues::Display).
PrintText DisplayOf(std::string Control);
// The end of a paragraph inside a cell or paragraph: the runs after it make
// a new one, aligned alike.
PrintText ParagraphBreak();

// A face's number is its font's number in the document's font table.
enum class PrintFace { TimesNewRoman = 0, Arial = 1, CourierNew = 2 };

// The fonts of the faces, each once: the family's name, its kind and pitch
// as the font table gives them, and its PANOSE classification.
struct PrintFamily {
    PrintFace Face;
    std::string_view Name;
    std::string_view Kind;
    int Pitch;
    std::string_view Panose;
};
inline constexpr std::array<PrintFamily, 3> kPrintFamilies{{
    {PrintFace::TimesNewRoman, "Times New Roman", "froman", 2, "02020603050405020304"},
    {PrintFace::Arial, "Arial", "fswiss", 2, "020b0604020202020204"},
    {PrintFace::CourierNew, "Courier New", "fmodern", 1, "02070309020205020404"},
}};
// The font table lists them by their numbers.
static_assert(kPrintFamilies[0].Face == PrintFace(0) && kPrintFamilies[1].Face == PrintFace(1) &&
              kPrintFamilies[2].Face == PrintFace(2));

struct PrintFont {
    bool Bold = false;
    bool Underline = false;
    int Size = 20;
    PrintFace Face = PrintFace::Arial;
};
inline constexpr PrintFont kPlain{};
inline constexpr PrintFont kBold{.Bold = true};
inline constexpr PrintFont kBoldUnderlined{.Bold = true, .Underline = true};

struct PrintRun {
    PrintText What;
    PrintFont Font = kPlain;
};

enum class PrintAlign { Left, Right, Centre, Justified };

// Cell borders, combined with |.
enum PrintBorder : unsigned {
    pbNone = 0,
    pbTop = 1,
    pbLeft = 2,
    pbBottom = 4,
    pbRight = 8,
    pbAll = 15,
};

// A cell spanning rows: the first cell of the merge holds the text, the
// cells under it in the same column continue it and hold none.
enum class PrintMerge { None, First, Continued };

// A paragraph's indents from its cell's edges: left and right (negative
// ones reach into the cell's padding), and its first line's from the left.
struct PrintIndent {
    int Left = 0;
    int Right = 0;
    int First = 0;
};

struct PrintCell {
    int Width = 0;
    std::vector<PrintRun> Runs = {};
    unsigned Borders = pbNone;
    PrintAlign Align = PrintAlign::Left;
    PrintMerge Merge = PrintMerge::None;
    PrintIndent Indent = {};
};

enum class PrintVAlign { Top, Centre };

struct PrintRow {
    std::vector<PrintCell> Cells;
    int Height = 0;  // the least height; 0: as the text needs
    PrintVAlign VAlign = PrintVAlign::Top;
    // The row itself ruled all round and inside (its cells' own borders,
    // drawn over these, are what shows).
    bool Ruled = false;
    // A section's heading row: it goes to the next page with the row
    // after it rather than stand alone at a page's foot.
    bool KeepNext = false;
};

struct PrintParagraph {
    std::vector<PrintRun> Runs = {};  // none: an empty line
    PrintAlign Align = PrintAlign::Left;
    // Written only when the editor shows a value of this field (a chosen
    // radio button, a ticked box); always when empty.
    std::string When = {};
    // A section's heading: it stays on the page of the paragraph or the
    // table row that follows it.
    bool KeepNext = false;
};

// The room between a cell's text and its left and right edges.
inline constexpr int kCellMargin = 57;

struct PrintTable {
    std::vector<PrintRow> Rows;
    int BorderWidth = 10;
    // The table's edges stay where the form puts them; a narrower margin
    // gives its cells' texts more of their width.
    int CellMargin = kCellMargin;
    // Its rows stay on one page (a signature block): each keeps with the
    // next.
    bool Together = false;
    // Its first rows are the head of the table that goes on with the rows
    // after them (the line rows that follow this block): repeated at the
    // top of every page the table continues on, and kept with the first
    // row under them.
    int HeadingRows = 0;
};

// Rows, written in turn once per line of the editor's table Table
// (LineTable::Name), in the order the editor shows the lines; no line, no
// rows.
struct PrintLines {
    std::string Table;
    std::vector<PrintRow> Rows;
    int BorderWidth = 10;
    int CellMargin = kCellMargin;
    // Written once in their place when the table has no line: the blank a
    // clerk fills in by hand.
    std::vector<PrintRow> NoLineRows = {};
};

using PrintBlock = std::variant<PrintParagraph, PrintTable, PrintLines>;

// A4 portrait, margins 1134 left, right and bottom, 567 top, unless the
// form says otherwise.
struct PrintPage {
    int Width = 11906;  // A4
    int Height = 16838;
    bool Landscape = false;
    int MarginLeft = 1134;
    int MarginRight = 1134;
    int MarginTop = 567;
    int MarginBottom = 1134;
    int DefaultTab = 708;    // the distance of the default tab stops
    int HeaderFooter = 397;  // the header's and the footer's distance from the edge

    // The paper as it is turned, and the width between its side margins,
    // which a form's rows share.
    constexpr int PaperWidth() const { return Landscape ? Height : Width; }
    constexpr int PaperHeight() const { return Landscape ? Width : Height; }
    constexpr int TextWidth() const { return PaperWidth() - MarginLeft - MarginRight; }
};

// The header of a form made in the word processor: its full font table
// (its faces in nine charsets, the others numbered from FontBase), its
// colour table, its style sheet (OfficeStyles), its generator (none when
// empty) and version, and its view. Without a FontBase the header is the
// short one of three fonts.
struct PrintTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
};

// The template's own information: its title (fixed text), empty author,
// operator and company, the times and statistics it was saved with, and
// no protection.
struct PrintInfo {
    std::string Title = {};
    PrintTime Created;
    PrintTime Revised;
    int Edits = 0;
    int Minutes = 0;
    int Words = 0;
    int Characters = 0;
    int CharactersWithSpaces = 0;
};

// The word processor's style sheet of a form, and with it the faces of its
// font table and its colours: the unified forms' "ConsPlus" paragraph
// styles over Times New Roman, Arial and Courier New and seventeen
// colours, which the body's paragraphs and tables take; or the plain
// template's "Normal", "heading 3", "Normal Table" and "Table Grid" over
// Times New Roman and Arial and the usual sixteen colours, the body in
// "Normal".
enum class OfficeStyles { ConsPlus, Heading };

struct PrintOffice {
    int FontBase = 0;
    std::string Generator = {};
    int InfoVersion = 0;
    int Zoom = 100;
    // The later word processor's words: the right-to-left defaults and the
    // XML-namespace table.
    bool RightToLeft = false;
    // Without it the information holds the version number only; the short
    // header of three fonts takes its title alone.
    std::optional<PrintInfo> Info = std::nullopt;
    OfficeStyles Styles = OfficeStyles::ConsPlus;
};

struct PrintForm {
    PrintPage Page = {};
    PrintOffice Office = {};
    std::vector<PrintBlock> Blocks;
    // The heading rows of its first table that has them are printed again
    // at the top of every page after the first, as the pages' header: a
    // register's one long table, whose continuation pages show its column
    // headings in every word processor (LibreOffice does not repeat the
    // rows RTF marks as a table's heading). Those rows are then not marked.
    bool HeadOnEveryPage = false;

    bool empty() const { return Blocks.empty(); }
    // Every field the form reads, for the description check.
    std::vector<std::string> Fields() const;
};

// The cells of a row, each as wide as given, in one go: a label cell.
PrintCell TextCell(int Width, std::string Text, unsigned Borders = pbNone, PrintAlign Align = PrintAlign::Left,
                   PrintFont Font = kPlain);
PrintCell ValueCell(int Width, Field Code, unsigned Borders = pbNone, PrintAlign Align = PrintAlign::Left,
                    PrintFont Font = kBold);
// A framed, centred cell of a table's head.
PrintCell BoxedText(int Width, std::string Text);
// A framed cell of a repeated row: the line's value of the field.
PrintCell BoxedLineValue(int Width, Field Code, PrintAlign Align = PrintAlign::Left);
// A cell without text, centred (as the unified forms' cells are unless
// named otherwise).
PrintCell EmptyCell(int Width, unsigned Borders = pbNone);
// A value in a box, bold and centred.
PrintCell BoxedValue(int Width, Field Code);
// A value on a line (bold, centred, ruled under) and the caption under a
// line (plain, centred, ruled over).
PrintCell ValueOnLine(int Width, PrintText What);
PrintCell CaptionUnderLine(int Width, const std::string& Caption);
// The two rows of a value on a line of one cell over its caption,
// vertically centred.
std::vector<PrintRow> ValueOverCaption(int Width, Field Code, const std::string& Caption);

// The widths of cells whose right edges are Edges, measured from where the
// row's left edge stands (Origin): the forms give their rows by the cells'
// right edges.
std::vector<int> WidthsOf(const std::vector<int>& Edges, int Origin = 0);

// The table with its rows kept on one page: a signature block.
PrintTable Together(PrintTable Table);
// Rows that head a table, every one of them repeated on each page the
// table continues on (HeadingRows).
PrintTable Heading(std::vector<PrintRow> Rows, int BorderWidth = 10, int CellMargin = kCellMargin);
// A section's heading row or paragraph, kept with what follows it.
PrintRow KeptWithNext(PrintRow Row);
PrintParagraph KeptWithNext(PrintParagraph Paragraph);

// Blocks, a table or a row with every run's font size made Size (half
// points): for the forms whose small print is one size throughout.
std::vector<PrintBlock> Resized(std::vector<PrintBlock> Blocks, int Size);
PrintTable Resized(PrintTable Table, int Size);
PrintRow Resized(PrintRow Row, int Size);

// A printed form of a module that has several: the item of the print
// button's menu that writes it, and the ending of its file's name before
// ".rtf" ("_Back": KomU0012_Back.rtf).
struct PrintChoice {
    std::string MenuItem;  // "MenuPrintBack"
    std::string Caption;   // "Оборотная сторона"
    std::string FileSuffix;
    PrintForm Form;
};

}  // namespace fw
