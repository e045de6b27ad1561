/*
 * Builds the parts of a printed form and lists the fields a form reads. The text makers set a
 * PrintText's source and its Text. Joined texts put the first code in Text and the rest in More.
 * The cell helpers compose TextCell and ValueCell with borders and fonts. The modifiers take a
 * value and return a changed copy, so they nest inside a form's initializers.
 */
#include "PrintForm.h"

namespace fw {

namespace {

// Only Field and LineField runs name fields: Text and every code of More. Computed, Display and
// Fixed runs add none, and a code met twice is listed twice.
void runFields(const std::vector<PrintRun>& runs, std::vector<std::string>& fields) {
    for (const PrintRun& run : runs)
        if (run.What.From == PrintText::Source::Field || run.What.From == PrintText::Source::LineField) {
            fields.push_back(run.What.Text);
            fields.insert(fields.end(), run.What.More.begin(), run.What.More.end());
        }
}

void rowFields(const PrintRow& row, std::vector<std::string>& fields) {
    for (const PrintCell& cell : row.Cells) runFields(cell.Runs, fields);
}

}  // namespace

PrintText Fixed(std::string Text) { return {PrintText::Source::Fixed, std::move(Text)}; }

PrintText ValueOf(Field Code) { return {PrintText::Source::Field, Code.text()}; }

PrintText Computed(PrintCompute Compute) { return {PrintText::Source::Computed, {}, std::move(Compute)}; }

PrintText LineValueOf(Field Code) { return {PrintText::Source::LineField, Code.text()}; }

PrintText LineNumber() { return {PrintText::Source::LineNumber, {}}; }

namespace {

PrintText joined(PrintText::Source From, const std::vector<Field>& Codes) {
    // No codes gives an empty Text and no More. With codes {A, B, C}, Text is A and More is {B,
    // C}.
    PrintText text{From, Codes.empty() ? std::string() : Codes.front().text()};
    for (std::size_t i = 1; i < Codes.size(); ++i) text.More.push_back(Codes[i].text());
    return text;
}

}  // namespace

PrintText ValuesJoined(const std::vector<Field>& Codes) { return joined(PrintText::Source::Field, Codes); }

PrintText LineValuesJoined(const std::vector<Field>& Codes) { return joined(PrintText::Source::LineField, Codes); }

PrintText DisplayOf(std::string Control) { return {PrintText::Source::Display, std::move(Control)}; }

PrintText ParagraphBreak() { return {PrintText::Source::ParagraphBreak, {}}; }

// Block by block: a paragraph adds its runs' fields and its When field. A table adds its rows'
// fields. A lines block adds both its Rows and its NoLineRows, so the fields of the hand-filled
// blank are listed as well.
std::vector<std::string> PrintForm::Fields() const {
    std::vector<std::string> fields;
    for (const PrintBlock& block : Blocks) {
        if (const auto* p = std::get_if<PrintParagraph>(&block)) {
            runFields(p->Runs, fields);
            if (!p->When.empty()) fields.push_back(p->When);
        }
        if (const auto* t = std::get_if<PrintTable>(&block))
            for (const PrintRow& row : t->Rows) rowFields(row, fields);
        if (const auto* l = std::get_if<PrintLines>(&block)) {
            for (const PrintRow& row : l->Rows) rowFields(row, fields);
            for (const PrintRow& row : l->NoLineRows) rowFields(row, fields);
        }
    }
    return fields;
}

// One run of fixed text; Merge stays None and the indents zero, as PrintCell has them.
PrintCell TextCell(int Width, std::string Text, unsigned Borders, PrintAlign Align, PrintFont Font) {
    return {Width, {{Fixed(std::move(Text)), Font}}, Borders, Align};
}

PrintCell ValueCell(int Width, Field Code, unsigned Borders, PrintAlign Align, PrintFont Font) {
    return {Width, {{ValueOf(Code), Font}}, Borders, Align};
}

PrintCell BoxedText(int Width, std::string Text) {
    return TextCell(Width, std::move(Text), pbAll, PrintAlign::Centre);
}

// The run keeps the default font, kPlain.
PrintCell BoxedLineValue(int Width, Field Code, PrintAlign Align) {
    return {Width, {{LineValueOf(Code)}}, pbAll, Align};
}

// Still one run, of empty fixed text, not a cell with no runs.
PrintCell EmptyCell(int Width, unsigned Borders) { return TextCell(Width, {}, Borders, PrintAlign::Centre); }

PrintCell BoxedValue(int Width, Field Code) { return ValueCell(Width, Code, pbAll, PrintAlign::Centre); }

// Ruled only underneath, so the value sits on a line.
PrintCell ValueOnLine(int Width, PrintText What) {
    return {Width, {{std::move(What), kBold}}, pbBottom, PrintAlign::Centre};
}

PrintCell CaptionUnderLine(int Width, const std::string& Caption) {
    return TextCell(Width, Caption, pbTop, PrintAlign::Centre);
}

// Each width is an edge less the edge before it, starting from Origin. Edges {1000, 2500, 4000}
// give {1000, 1500, 1500}. An edge not past the one before it gives a width of zero or less.
std::vector<int> WidthsOf(const std::vector<int>& Edges, int Origin) {
    std::vector<int> widths;
    int left = Origin;
    for (int edge : Edges) {
        widths.push_back(edge - left);
        left = edge;
    }
    return widths;
}

std::vector<PrintRow> ValueOverCaption(int Width, Field Code, const std::string& Caption) {
    return {{{ValueOnLine(Width, ValueOf(Code))}, 0, PrintVAlign::Centre},
            {{CaptionUnderLine(Width, Caption)}, 0, PrintVAlign::Centre}};
}

PrintTable Together(PrintTable Table) {
    Table.Together = true;
    return Table;
}

// Every row passed in counts as a heading row.
PrintTable Heading(std::vector<PrintRow> Rows, int BorderWidth, int CellMargin) {
    const int count = int(Rows.size());
    return {.Rows = std::move(Rows), .BorderWidth = BorderWidth, .CellMargin = CellMargin, .HeadingRows = count};
}

PrintRow KeptWithNext(PrintRow Row) {
    Row.KeepNext = true;
    return Row;
}

PrintParagraph KeptWithNext(PrintParagraph Paragraph) {
    Paragraph.KeepNext = true;
    return Paragraph;
}

// Only the size changes; bold, underline and face are kept.
PrintRow Resized(PrintRow Row, int Size) {
    for (PrintCell& cell : Row.Cells)
        for (PrintRun& run : cell.Runs) run.Font.Size = Size;
    return Row;
}

PrintTable Resized(PrintTable Table, int Size) {
    for (PrintRow& row : Table.Rows) row = Resized(std::move(row), Size);
    return Table;
}

std::vector<PrintBlock> Resized(std::vector<PrintBlock> Blocks, int Size) {
    for (PrintBlock& block : Blocks) {
        // A block that is neither a paragraph nor a table is the variant's third kind, PrintLines;
        // both its repeated rows and its no-line rows are resized.
        if (auto* paragraph = std::get_if<PrintParagraph>(&block))
            for (PrintRun& run : paragraph->Runs) run.Font.Size = Size;
        else if (auto* table = std::get_if<PrintTable>(&block))
            *table = Resized(std::move(*table), Size);
        else
            for (auto* rows : {&std::get<PrintLines>(block).Rows, &std::get<PrintLines>(block).NoLineRows})
                for (PrintRow& row : *rows) row = Resized(std::move(row), Size);
    }
    return Blocks;
}

}  // namespace fw
