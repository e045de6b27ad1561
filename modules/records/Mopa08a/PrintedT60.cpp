// The printed form T-60 (OKUD 0301051): the personnel part of the note
// with the editor's values as they stand; values bold, the periods bold
// and underlined. Cell widths are the form's column edges apart.
#include "LeaveLines.h"
#include "LeaveNote.h"
#include "RecordFrame/NoteBlocks.h"
#include "document/DocumentHead.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace mopa08a {

using namespace fw;
using om::operator""_cp;

namespace {

// Builds the printed T-60 as a flat list of print blocks: paragraphs, one-row tables, the leave
// table's head, and a lines block repeated for each line of kLeaveTable. The small helpers each
// return one block or a few, and PrintedT60 joins them top to bottom in printed order. Values are
// fetched from the note's fields at print time through ValueOf, LineValueOf and Computed. In the
// leave head, a cell marked First starts a merge that the Continued cells beneath it extend.
constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr PrintVAlign kMiddle = PrintVAlign::Centre;
// An empty paragraph, used as a blank line between blocks.
const PrintParagraph kGap;

// A period of two of the editor's dates.
PrintText period(Field Start, Field End) {
    // Start and End are captured by value, so the lambda stays valid after this call returns.
    return Computed([=](const PrintValues& v) { return PeriodText(v.Value(Start.code()), v.Value(End.code())); });
}

// A one-cell table as wide as the form, holding the value with its caption.
PrintTable fullWidth(Field Code, const std::string& Caption) { return {ValueOverCaption(9640, Code, Caption)}; }

// "на", the days in a box, "календарных дней" and the period.
PrintTable daysAndPeriod(std::vector<PrintRun> Before, const std::array<int, 3>& W, Field Days, Field Start,
                         Field End) {
    // W gives the three cells' widths. А's first cell holds "на" in 397 and В's holds "В. Всего
    // отпуск на" in 1984; the days box is 1134 in both.
    return {{{{{W[0], std::move(Before)},
               BoxedValue(W[1], Days),
               {W[2], {{Fixed("календарных дней "_cp)}, {period(Start, End), kBoldUnderlined}}}},
              0,
              kMiddle}}};
}

std::vector<PrintBlock> sectionA() {
    return {PrintParagraph{{{Fixed("А."_cp), kBold}, {Fixed(" Предоставляется ежегодный основной оплачиваемый отпуск"_cp)}}},
            kGap,
            PrintParagraph{{{Fixed("за период работы "_cp)}, {period("АН"_fld, "АК"_fld), kBoldUnderlined}}},
            kGap,
            daysAndPeriod({{Fixed("на"_cp)}}, {397, 1134, 8108}, "АД"_fld, "А1"_fld, "А2"_fld)};
}

// БИ is printed as it stands, between "Б." and the rest of the sentence.
PrintTable sectionB() {
    return {{{{{5670,
                {{Fixed("Б."_cp), kBold},
                 {Fixed(" ")},
                 {ValueOf("БИ"_fld), kBold},
                 {Fixed(" ежегодный дополнительный (другой) отпуск на"_cp)}}},
               BoxedValue(1134, "БД"_fld),
               TextCell(2835, "календарных дней"_cp)},
              0,
              kMiddle}}};
}

PrintCell merged(PrintCell Cell, PrintMerge Merge) {
    Cell.Merge = Merge;
    return Cell;
}

// An empty bordered cell that carries on the merge begun by a First cell above it.
PrintCell continued(int Width) { return merged(EmptyCell(Width, pbAll), PrintMerge::Continued); }

// The table's columns: kind, code, days, first day, last day, basis.
constexpr std::array<int, 6> kLeaveWidths{2268, 1134, 1701, 1134, 1134, 2268};

PrintTable leaveHead() {
    const auto& w = kLeaveWidths;
    // The kind heading spans вид and код (2268 + 1134 = 3402), and the date heading spans начала
    // and окончания (1134 + 1134 = 2268). The rows below split them.
    const int kind = w[0] + w[1], dates = w[3] + w[4];
    // Four rows: the headings, the date split, the kind split, then the column numbers 1 to 6 that
    // the line rows follow.
    return {{{{merged(BoxedText(kind, "Ежегодный  дополнительный (другой) отпуск"_cp), PrintMerge::First),
               merged(BoxedText(w[2], "Количество календарных дней"_cp), PrintMerge::First), BoxedText(dates, "Дата"_cp),
               merged(BoxedText(w[5], "Основание\nпредоставления ежегодного дополнительного (другого) отпуска"_cp),
                      PrintMerge::First)},
              240,
              kMiddle},
             {{continued(kind), continued(w[2]), merged(BoxedText(w[3], "начала\nотпуска"_cp), PrintMerge::First),
               merged(BoxedText(w[4], "окончания\nотпуска"_cp), PrintMerge::First), continued(w[5])},
              253,
              kMiddle},
             {{BoxedText(w[0], "вид"_cp), BoxedText(w[1], "код"_cp), continued(w[2]), continued(w[3]),
               continued(w[4]), continued(w[5])},
              600,
              kMiddle},
             {{BoxedText(w[0], "1"), BoxedText(w[1], "2"), BoxedText(w[2], "3"), BoxedText(w[3], "4"),
               BoxedText(w[4], "5"), BoxedText(w[5], "6")},
              240,
              kMiddle}},
            15};
}

PrintCell lineValue(int Width, Field Code, PrintAlign Align) {
    return {Width, {{LineValueOf(Code), kBold}}, pbAll, Align};
}

// One row per leave, in the order the editor shows them.
PrintLines leaveRows() {
    // Days print before the dates here, unlike the editor's column order, to match the printed
    // head.
    const auto& w = kLeaveWidths;
    return {kLeaveTable,
            {{{lineValue(w[0], "Бв"_fld, PrintAlign::Left), lineValue(w[1], "Бк"_fld, kCentre),
               lineValue(w[2], "Бд"_fld, kCentre), lineValue(w[3], "Б1"_fld, kCentre),
               lineValue(w[4], "Б2"_fld, kCentre), lineValue(w[5], "Бо"_fld, kCentre)},
              0,
              kMiddle}},
            15};
}

PrintTable sectionC() {
    return daysAndPeriod({{Fixed("В."_cp), kBold}, {Fixed(" Всего отпуск на"_cp)}}, {1984, 1134, 6521}, "ВД"_fld,
                         "В1"_fld, "В2"_fld);
}

PrintTable signature() {
    // The name's line is wide enough for a surname of nineteen capitals with
    // its initials.
    return Together({SignatureRows({2200, 2268, 142, 1500, 142, 3388},
                                   {"Работник кадровой службы"_cp, ValueOf("КД"_fld), ValueOf("КП"_fld)})});
}

}  // namespace

// Each date goes through QuotedDayDate, and two spaces stand before "по".
std::string PeriodText(const std::string& Start, const std::string& End) {
    return "с "_cp + QuotedDayDate(Start) + " года  по "_cp + QuotedDayDate(End) + " года"_cp;
}

PrintForm PrintedT60() {
    std::vector<PrintBlock> blocks = FormHeader("60");
    const std::vector<PrintBlock> sectionABlocks = sectionA();
    const std::vector<PrintBlock> body{
        CodeBox("0301051", "ОН"_fld, "ОКПО"_fld), kGap, kGap, records::NoteTitle("о предоставлении отпуска работнику"_cp),
        kGap, kGap, records::NoteEmployee(), kGap,
        fullWidth("СП"_fld, "структурное подразделение"_cp), kGap,
        fullWidth("ДН"_fld, "должность (специальность, профессия), разряд, класс (категория) квалификации"_cp), kGap,
        kGap, kGap};
    blocks = Joined(Joined(blocks, body), sectionABlocks);
    // Section Б's sentence comes first, then the leave head with one row per line right below it,
    // then section В and the signature.
    blocks = Joined(blocks, {kGap, kGap, kGap, sectionB(), kGap, leaveHead(), leaveRows(), kGap, kGap, kGap,
                             sectionC(), kGap, kGap, kGap, signature(), kGap});
    return {.Blocks = std::move(blocks)};
}

}  // namespace mopa08a
