// The printed staffing table, unified form T-3, A4 landscape: the form's
// header and code box, the title with the number, date, period and approving order, the
// table of staff-unit lines in the order the list shows them with the
// list's totals, and the two signatures.
#include <array>

#include "StaffingTable.h"
#include "document/DocumentHead.h"
#include "document/PrintColumns.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace jeta09a {

using namespace fw;
using om::operator""_cp;

namespace {

// Captions 6 pt, values 9 pt bold (sizes in half-points).
constexpr int kCaptionSize = 12;
constexpr int kValueSize = 18;
constexpr PrintFont kCaption{.Size = kCaptionSize};
constexpr PrintFont kCaptionBold{.Bold = true, .Size = kCaptionSize};
constexpr PrintFont kValue{.Bold = true, .Size = kValueSize};
constexpr PrintFont kValueUnderlined{.Bold = true, .Underline = true, .Size = kValueSize};
constexpr PrintFont kPeriod{.Bold = true, .Size = 20};
constexpr PrintFont kPeriodUnderlined{.Bold = true, .Underline = true, .Size = 20};
constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr PrintAlign kRight = PrintAlign::Right;

// The staffing table's ten columns within the width of the landscape page,
// shared by what their values need, bold 9 points: the department's name
// and the post wrap between their words, each word ("Централизованная",
// "Электромонтажник") whole; a four-digit department code; each amount up
// to 999 999.99 of a line, its month's total and the column totals up to
// 99 999 999.99 on one line; a one-word note whole; and every caption of
// the head keeps its words whole. The portrait page cannot give them this
// (they need half as much again as its width), so the form is landscape.
constexpr std::array<int, 10> kW{2100, 800, 2200, 900, 1300, 1300, 1300, 1300, 1500, 1900};
constexpr PrintPage kPage{.Landscape = true};
// The page's width within its margins, and the table's a cell margin beyond.
constexpr int kPageWidth = kPage.TextWidth();

PrintCell caption(int Width, const std::string& Text, unsigned Borders = pbNone, PrintAlign Align = kCentre,
                  PrintMerge Merge = PrintMerge::None) {
    return {Width, {{Fixed(Text), kCaption}}, Borders, Align, Merge};
}

PrintCell empty(int Width, unsigned Borders = pbNone) { return {Width, {}, Borders, kCentre}; }

PrintCell boxedValue(int Width, Field Code) { return {Width, {{ValueOf(Code), kValue}}, pbAll, kCentre}; }

PrintTable titleBlock() {
    const std::array<int, 5> w{2400, 4500, 1418, 1418, kPageWidth + kCellMargin - 2400 - 4500 - 2 * 1418};
    return {{{{empty(w[0]), empty(w[1], pbRight), caption(w[2], "Номер документа"_cp, pbAll),
               caption(w[3], "Дата составления"_cp, pbAll),
               {w[4], {{Fixed("УТВЕРЖДЕНО"_cp), kCaptionBold}}, pbLeft}}},
             {{empty(w[0]), {w[1], {{Fixed("ШТАТНОЕ РАСПИСАНИЕ"_cp), kValue}}, pbRight, kCentre},
               boxedValue(w[2], "МН"_fld), boxedValue(w[3], "МД"_fld),
               caption(w[4], "Приказом организации"_cp, pbLeft, PrintAlign::Left)}},
             {{empty(w[0]),
               {w[1],
                {{Fixed("на период "_cp), kCaptionBold},
                 {ValueOf("ШП"_fld), kPeriod},
                 {Fixed(" с "_cp), kCaption},
                 {ValueOf("ШО"_fld), kPeriodUnderlined}},
                pbNone,
                kCentre},
               empty(w[2]), empty(w[3]),
               {w[4],
                {{Fixed("от "_cp), kCaption},
                 {ValueOf("ШД"_fld), kValueUnderlined},
                 {Fixed(" № "_cp), kCaption},
                 {ValueOf("ШН"_fld), kValueUnderlined}}}}},
             {{empty(w[0]), empty(w[1]), empty(w[2]), empty(w[3]),
               {w[4],
                {{Fixed("Штат в количестве "_cp), kCaption},
                 {ValueOf("ШЕ"_fld), kValue},
                 {Fixed(" единиц"_cp), kCaption}}}}}}};
}

// The table's columns: its head, lines and totals stand on them.
const PrintColumns& columns() {
    static const PrintColumns c(std::vector<int>(kW.begin(), kW.end()));
    return c;
}

// A framed caption of the head over Across columns and Rows rows.
ColumnCell head(const std::string& Text, int Across = 1, int Rows = 1) {
    return {{{Fixed(Text), kCaption}}, Across, Rows};
}

std::vector<PrintRow> tableHead() {
    const ColumnCell framed{};
    std::vector<PrintRow> rows = columns().Rows(
        {{{head("Структурное\nподразделение"_cp, 2),
           head("Должность\n(специальность, профессия), разряд, класс (категория) квалификации"_cp, 1, 2),
           head("Кол-во\nштатных\nединиц"_cp, 1, 2), head("Тарифная\nставка\n(оклад) и пр., руб"_cp, 1, 2),
           head("Надбавки, руб"_cp, 3), head("Всего в месяц, руб. (гр. 5 + гр. 6 + гр. 7 + гр. 8) * гр. 4"_cp, 1, 2),
           head("Примечание"_cp)}},
         {{head("наименование"_cp), head("код"_cp), framed, framed, framed, framed}}});
    rows.push_back(columns().NumbersRow(kCaption));
    return rows;
}

// The columns of a line row, their fields and alignment.
struct LineCellLook {
    Field Code;
    PrintAlign Align;
};
constexpr LineCellLook kLineCells[] = {
    {"ТПН"_fld, PrintAlign::Left}, {"ТПК"_fld, PrintAlign::Left}, {"ТД"_fld, PrintAlign::Left},
    {"ТШЕ"_fld, kCentre},          {"ТО"_fld, kRight},            {"ТН1"_fld, kRight},
    {"ТН2"_fld, kRight},           {"ТН3"_fld, kRight},           {"ТВ"_fld, kRight},
    {"ТП"_fld, PrintAlign::Left},
};

PrintLines lineRows() {
    std::vector<ColumnCell> cells;
    for (const LineCellLook& look : kLineCells) cells.push_back({{{LineValueOf(look.Code), kValue}}, 1, 1, pbAll, look.Align});
    return {StaffLines().Name, {columns().Row(cells)}};
}

// "Итого" and, under columns 4 to 9, what the list shows under them.
PrintTable totalsRow() {
    std::vector<ColumnCell> cells{{.Borders = pbNone},
                                  {.Borders = pbNone},
                                  {{{Fixed("Итого"_cp), kCaption}}, 1, 1, pbRight, kRight}};
    for (std::size_t c = 3; c < 9; ++c)
        cells.push_back({{{LineTotalOf(StaffLines(), kLineCells[c].Code), kValue}}, 1, 1, pbAll, kLineCells[c].Align});
    cells.push_back({.Borders = pbLeft});
    return {{columns().Row(cells)}};
}

PrintTable signatures() {
    const std::array<int, 6> w{1985, 2835, 134, 1134, 134, 3459};
    const Signer personnel{"\nРуководитель кадровой службы"_cp, ValueOf("КД"_fld), ValueOf("КИ"_fld)};
    const Signer accountant{"\nГлавный бухгалтер"_cp, ValueOf("БД"_fld), ValueOf("БИ"_fld)};
    return Together({Joined(SignatureRows(w, personnel), SignatureRows(w, accountant))});
}

}  // namespace

PrintForm StaffingForm() {
    const PrintParagraph gap{};
    std::vector<PrintBlock> shared =
        Resized(Joined(FormHeader("3"), {gap, CodeBox("0301017", {kPageWidth + kCellMargin - 1418 - 1134, 1418, 1134})}),
                kCaptionSize, kValueSize);
    const std::vector<PrintBlock> own{gap, titleBlock(), gap, Heading(tableHead()), lineRows(), totalsRow(), gap};
    std::vector<PrintBlock> closing = Resized({signatures()}, kCaptionSize, kValueSize);
    closing.push_back(gap);
    return {.Page = kPage,
            .Blocks = Joined(Joined(shared, own), closing),
            .HeadOnEveryPage = true};
}

}  // namespace jeta09a
