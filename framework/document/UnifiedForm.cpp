/*
 * Builds the parts the unified forms share as print blocks and tables: the right-aligned name
 * lines, a code box whose third row the editor variant refills with values, signature rows, the
 * later forms' office header and dates in words. Resized walks every paragraph, table and line
 * block and sets each run's size by whether its text is fixed or a value.
 */
#include "UnifiedForm.h"

#include "strings/OmDate.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr PrintAlign kCentre = PrintAlign::Centre;

PrintParagraph rightAligned(const std::string& text) { return {{{Fixed(text)}}, PrintAlign::Right}; }

// Only Font.Size changes, so bold and underline stay; the run's source alone picks the size.
void resize(std::vector<PrintRun>& runs, int fixedSize, int valueSize) {
    for (PrintRun& run : runs) run.Font.Size = run.What.From == PrintText::Source::Fixed ? fixedSize : valueSize;
}

void resize(std::vector<PrintRow>& rows, int fixedSize, int valueSize) {
    for (PrintRow& row : rows)
        for (PrintCell& cell : row.Cells) resize(cell.Runs, fixedSize, valueSize);
}

}  // namespace

PrintOffice LaterFormOffice(int FontBase, bool RightToLeft, std::optional<PrintInfo> Info) {
    return {.FontBase = FontBase,
            .Generator = "Microsoft Word 11.0.0000",
            .InfoVersion = 24613,
            .Zoom = 117,
            .RightToLeft = RightToLeft,
            .Info = std::move(Info)};
}

std::string FormName(const std::string& FormNumber) { return "Унифицированная форма N Т-"_cp + FormNumber; }

std::vector<PrintBlock> FormHeader(const std::string& FormNumber) {
    return {rightAligned(FormName(FormNumber)), rightAligned("Утверждена Постановлением"_cp),
            rightAligned("Госкомстата России от 05.01.2004 N 1"_cp)};
}

PrintInfo FormInfo(const std::string& FormNumber, PrintInfo Stats) {
    Stats.Title = FormName(FormNumber);
    return Stats;
}

PrintTable CodeBox(const std::string& Okud, const std::array<int, 3>& W) {
    const PrintVAlign centre = PrintVAlign::Centre;
    // Four vertically centred rows: the code heading, the OKUD line, the OKPO line with the
    // organisation's line left of it, and the caption under that line.
    return {{{{EmptyCell(W[0]), EmptyCell(W[1], pbRight), BoxedText(W[2], "Код"_cp)}, 0, centre},
             {{EmptyCell(W[0]), TextCell(W[1], "Форма по ОКУД"_cp, pbRight, kCentre), BoxedText(W[2], Okud)}, 0, centre},
             {{EmptyCell(W[0], pbBottom), TextCell(W[1], "по ОКПО"_cp, pbRight, kCentre), EmptyCell(W[2], pbAll)}, 0, centre},
             {{TextCell(W[0], "наименование организации"_cp, pbTop, kCentre), EmptyCell(W[1]), EmptyCell(W[2], pbTop)},
              0,
              centre}}};
}

PrintTable CodeBox(const std::string& Okud, Field Organisation, Field Okpo) {
    // Relies on the layout above: row 2 holds the organisation's line in cell 0 and the OKPO box
    // in cell 2, and the new cells keep those cells' widths.
    PrintTable box = CodeBox(Okud);
    std::vector<PrintCell>& cells = box.Rows[2].Cells;
    cells[0] = ValueOnLine(cells[0].Width, ValueOf(Organisation));
    cells[2] = BoxedValue(cells[2].Width, Okpo);
    return box;
}

std::string QuotedDayDate(std::string_view DMY, std::string_view Before, std::string_view Fallback) {
    // The opening quote is added to Before, and a closing quote and a blank follow the day, as in
    // Before followed by "\"05\" Июля 2017".
    return om::DMYToGenitive(DMY, std::string(Before) + "\"", "\" ", " ", Fallback);
}

std::vector<PrintRow> SignatureRows(const std::array<int, 6>& W, const Signer& Who) {
    return {{{TextCell(W[0], Who.Caption), ValueOnLine(W[1], Who.Post), EmptyCell(W[2]), EmptyCell(W[3], pbBottom),
              EmptyCell(W[4]), ValueOnLine(W[5], Who.Name)}},
            {{EmptyCell(W[0]), CaptionUnderLine(W[1], "должность"_cp), EmptyCell(W[2]),
              CaptionUnderLine(W[3], "личная подпись"_cp), EmptyCell(W[4]),
              CaptionUnderLine(W[5], "расшифровка подписи"_cp)}}};
}

std::vector<PrintBlock> Resized(std::vector<PrintBlock> Blocks, int FixedSize, int ValueSize) {
    for (PrintBlock& block : Blocks) {
        if (auto* paragraph = std::get_if<PrintParagraph>(&block)) resize(paragraph->Runs, FixedSize, ValueSize);
        if (auto* table = std::get_if<PrintTable>(&block)) resize(table->Rows, FixedSize, ValueSize);
        // A lines block carries two row lists, and both are resized; otherwise rows without a line
        // would keep their old size.
        if (auto* lines = std::get_if<PrintLines>(&block)) {
            resize(lines->Rows, FixedSize, ValueSize);
            resize(lines->NoLineRows, FixedSize, ValueSize);
        }
    }
    return Blocks;
}

}  // namespace fw
