// The printed transfer order: the unified form T-5 (OKUD 0301004) on one page.
#include "OrderFrame/OrderPrint.h"
#include "Transfer.h"
#include "text/cp1251.h"

namespace fimo09a {

using namespace fw;
using namespace orders;
using om::operator""_cp;

namespace {

constexpr int kPlaceCaption = 2325;  // the first column of the place tables
constexpr PrintFont kSmall{.Size = 16};

PrintCell text(int width, const std::string& caption, unsigned borders = pbNone, PrintAlign align = kCentre) {
    return TextCell(width, caption, borders, align);
}

const std::string& postCaption() {
    static const std::string caption =
        "должность (специальность, профессия), разряд,\nкласс (категория) квалификации"_cp;
    return caption;
}

PrintTable numberBox() {
    std::vector<PrintRow> rows = NumberBox(2, "МН"_fld, "МД"_fld);
    rows.push_back(TitleRow("о переводе работника на другую работу"_cp));
    return {rows};
}

PrintTable datesBox() {
    auto row = [](PrintCell first, PrintCell second, PrintCell third) {
        return PrintRow{{std::move(first), std::move(second), std::move(third), EmptyCell(1701, pbLeft)}, 0, kMiddle};
    };
    return {{row(EmptyCell(5160), EmptyCell(1418, pbBottom | pbRight), text(1418, "Дата "_cp, pbAll)),
             row(text(5160, "Перевести на другую работу"_cp, pbRight, PrintAlign::Right), text(1418, "с"_cp, pbAll),
                 BoxedValue(1418, "ДН"_fld)),
             row(EmptyCell(5160, pbRight), text(1418, "по"_cp, pbAll), BoxedValue(1418, "ДК"_fld))}};
}

// A department and a post with their captions beside the place's caption.
std::vector<PrintRow> placeRows(PrintCell firstCaption, int first, int width, Field department, Field post,
                                unsigned lastBorders) {
    const unsigned lined = pbTop | pbLeft | pbBottom;
    auto row = [](PrintCell left, PrintCell right) { return PrintRow{{std::move(left), std::move(right)}}; };
    const PrintCell empty = text(kPlaceCaption, {}, pbRight, kJustified);
    std::vector<PrintRow> rows{row(empty, {width, {{ValueOf(department), kBold}}, pbLeft | pbBottom, kCentre}),
                               row(empty, text(width, "структурное подразделение"_cp, lined)),
                               row(empty, {width, {{ValueOf(post), kBold}}, lined, kCentre}),
                               row(empty, text(width, postCaption(), lastBorders))};
    rows[first].Cells[0] = std::move(firstCaption);
    return rows;
}

// The caption spans the department's value and its caption, so that a
// long caption or value wraps within the two rows.
PrintTable previousPlace() {
    PrintCell caption = text(kPlaceCaption, "Прежнее место работы"_cp, pbRight);
    caption.Merge = PrintMerge::First;
    caption.Indent.Left = -57;
    std::vector<PrintRow> rows = placeRows(caption, 0, 7401, "ПСп"_fld, "ПДп"_fld, pbTop | pbLeft);
    rows[1].Cells[0].Merge = PrintMerge::Continued;
    rows[0].VAlign = rows[1].VAlign = kMiddle;
    return {rows};
}

PrintTable newPlaceAndPay() {
    std::vector<PrintRow> rows = placeRows(text(kPlaceCaption, "Новое место работы"_cp, pbRight, kJustified), 2, 7431,
                                           "ПСн"_fld, "ПСд"_fld, pbTop | pbLeft | pbBottom);
    auto pay = [](PrintCell caption, PrintCell amount, PrintCell unit, unsigned lastBorders) {
        return PrintRow{{text(kPlaceCaption, {}, pbRight, kJustified), std::move(caption), std::move(amount),
                         std::move(unit), EmptyCell(1309, lastBorders)}};
    };
    const PrintCell emptyCaption = text(2756, {}, pbLeft, kJustified);
    rows.push_back(pay(text(2756, "тарифная ставка (оклад)"_cp, pbTop | pbLeft, kLeft),
                       {2456, {{ValueOf("ТС"_fld), kBold}}, pbTop | pbBottom, kCentre}, text(910, "руб."_cp, pbTop),
                       pbTop));
    rows.push_back(pay(emptyCaption, text(2456, "цифрами"_cp), EmptyCell(910), pbNone));
    rows.push_back(pay(text(2756, "надбавка"_cp, pbLeft, kJustified), ValueOnLine(2456, ValueOf("ТН"_fld)),
                       text(910, "руб."_cp), pbNone));
    rows.push_back(pay(emptyCaption, CaptionUnderLine(2456, "цифрами"_cp), text(910, {}, pbNone, kJustified), pbNone));
    return {rows};
}

// The amendment's date and number, bold and underlined, in the running text.
PrintParagraph amendment() {
    return {{{Fixed("Изменение к трудовому договору от "_cp)},
             {ValueOf("ДО"_fld), kBoldUnderlined},
             {Fixed(" г."_cp), kBoldUnderlined},
             {Fixed(" ")},
             {Fixed("№ "_cp)},
             {ValueOf("По"_fld), kBoldUnderlined},
             {Fixed("; или"_cp)}},
            kJustified};
}

PrintTable otherDocument() {
    return {{{{text(kPlaceCaption, "другой документ"_cp, pbNone, kJustified), ValueOnLine(7371, ValueOf("ДД"_fld))}},
             {{text(kPlaceCaption, {}, pbNone, kJustified),
               CaptionUnderLine(7371, "документ (заявление, медицинское заключение и пр.)"_cp)}}}};
}

PrintTable valueOverCaption(int width, Field code, const std::string& caption) {
    return {ValueOverCaption(width, code, caption)};
}

// The signature and acquaintance blocks' paragraphs reach 86 twips into the
// right padding of their cells.
PrintTable rightIndented(PrintTable table) {
    for (PrintRow& row : table.Rows)
        for (PrintCell& cell : row.Cells) cell.Indent.Right = -86;
    return table;
}

// The head's post wraps its further lines 295 twips into the caption's cell.
PrintTable signatureBlock() {
    PrintTable block = rightIndented(SignatureBlock({2892, 1418, 170, 2155, 236, 2835}));
    block.Rows[0].Cells[1].Indent = {.Left = -295, .Right = -86, .First = 295};
    return block;
}

// The empty cells beside the 8 pt captions keep their row as low as the
// captions.
PrintTable acquaintanceBlock() {
    PrintTable block = rightIndented(AcquaintanceBlock({2892, 1701, 567, 1701, 2835}, "ДП"_fld, {}, kSmall));
    for (PrintCell& cell : block.Rows[1].Cells)
        for (PrintRun& run : cell.Runs)
            if (run.What.From == PrintText::Source::Fixed && run.What.Text.empty()) run.Font = kSmall;
    return block;
}

}  // namespace

PrintForm PrintedT5() {
    // The fullest order: filled long, its values wrap to some thirteen lines
    // more than the blank form has, so its gaps are the least that still
    // parts the blocks.
    const PrintParagraph gap = OrderGap(8);
    std::vector<PrintBlock> blocks = FormHeader("5");
    for (PrintBlock block : std::vector<PrintBlock>{
             CodeBox("0301004"), gap, gap, numberBox(), gap, datesBox(), gap, EmployeeBox({}, " "),
             PrintParagraph{{{Fixed("\t\t")}}, kJustified},
             valueOverCaption(9697, "ПВ"_fld, "вид перевода (постоянно, временно) "_cp), gap, previousPlace(),
             gap, valueOverCaption(9696, "ПП"_fld, "причина перевода"_cp), gap, newPlaceAndPay(), gap,
             PrintParagraph{{{Fixed("Основание:"_cp)}}, kJustified}, amendment(), otherDocument(), gap, gap,
             signatureBlock(), gap, acquaintanceBlock()})
        blocks.push_back(std::move(block));
    return {.Office = LaterFormOffice(177, true,
                                      FormInfo("5", {.Created = {2009, 2, 2, 10, 22},
                                                     .Revised = {2009, 3, 3, 18, 17},
                                                     .Edits = 15,
                                                     .Minutes = 154,
                                                     .Words = 195,
                                                     .Characters = 1118,
                                                     .CharactersWithSpaces = 1311})),
            .Blocks = std::move(blocks)};
}

}  // namespace fimo09a
