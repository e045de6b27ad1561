// The printed dismissal order: the unified form T-8 (OKUD 0301006) on one
// page, with the contract's end or the dismissal date as chosen.
#include "Dismissal.h"
#include "OrderFrame/OrderPrint.h"
#include "text/cp1251.h"

namespace quen09a {

using namespace fw;
using namespace orders;
using om::operator""_cp;

namespace {

// Matches exactly "1", the value the editor saves when "Уволить" is chosen; every other value
// prints as the contract's end.
bool dismisses(const PrintValues& v) { return v.Value("ПТ"_cp) == "1"; }

// Only the chosen type's value is printed; the other cell stays empty.
PrintText contractEnd() {
    return Computed([](const PrintValues& v) {
        // With the contract chosen, empty ТН and ТД still print " от ".
        return dismisses(v) ? std::string() : v.Value("ТН"_cp) + " от "_cp + v.Value("ТД"_cp);
    });
}
PrintText dismissalDate() {
    return Computed([](const PrintValues& v) { return dismisses(v) ? v.Value("УД"_cp) : std::string(); });
}

// A single bold run holding the computed or field value; borders default to none.
PrintCell valueCell(int width, PrintText what, PrintAlign align, unsigned borders = pbNone) {
    return {width, {{std::move(what), kBold}}, borders, align};
}

PrintTable numberBox() {
    // Number and date go in row 2, beside "ПРИКАЗ", and the two-line title follows as a fourth
    // row.
    std::vector<PrintRow> rows = NumberBox(2, "МН"_fld, "МД"_fld);
    rows.push_back(TitleRow("о прекращении (расторжении) трудового\nдоговора с работником (увольнении)"_cp));
    return {rows};
}

PrintTable choiceTable() {
    // Both captions always print. Each value cell is filled only for its own type, leaving the
    // other one empty for striking out.
    return {{{{TextCell(4358, "Прекратить действие трудового договора от"_cp, pbNone, kJustified),
               valueCell(5330, contractEnd(), kJustified)}},
             {{TextCell(4358, "уволить"_cp, pbNone, PrintAlign::Right), valueCell(5330, dismissalDate(), kJustified)}},
             {{EmptyCell(4358), TextCell(5330, "(ненужное зачеркнуть)"_cp, pbNone, kCentre)}}}};
}

PrintTable postTable() {
    std::vector<PrintRow> rows = ValueOverCaption(9697, "СП"_fld, "структурное подразделение"_cp);
    // The post's rows are appended after the department's so both sit in one table.
    for (PrintRow& row : ValueOverCaption(9697, "ДН"_fld,
                                   "должность (специальность, профессия), разряд, \nкласс (категория) квалификации"_cp))
        rows.push_back(std::move(row));
    return {rows};
}

PrintTable groundTable() {
    return {ValueOverCaption(9697, "ПО"_fld, "основание прекращения (расторжения) трудового договора (увольнения)"_cp)};
}

PrintTable basisTable() {
    std::vector<PrintRow> rows =
        ValueOverCaption(9689, "ПД"_fld, "заявление работника, служебная записка, медицинское заключение и т.д."_cp);
    // Every basis row is set to top alignment, overriding the alignment ValueOverCaption gave it.
    for (PrintRow& row : rows) row.VAlign = PrintVAlign::Top;
    return {rows};
}

PrintTable opinionTable() {
    return {{{{TextCell(9699, "Мотивированное мнение выборного"_cp, pbNone, kLeft)}},
             {{TextCell(4596, "профсоюзного органа в письменной форме от"_cp, pbNone, kLeft),
               valueCell(3402, ValueOf("Б2"_fld), kCentre, pbBottom), TextCell(1701, "рассмотрено"_cp, pbNone, kCentre)}}}};
}

}  // namespace

PrintForm PrintedT8() {
    // The one gap paragraph is copied wherever it appears. FormHeader's blocks come first, and the
    // listed blocks follow in page order.
    const PrintParagraph gap = OrderGap();
    std::vector<PrintBlock> blocks = FormHeader("8");
    for (PrintBlock block : std::vector<PrintBlock>{
             CodeBox("0301006"), gap, gap, numberBox(), gap, choiceTable(), gap, gap, EmployeeBox({}, {}),
             gap, postTable(), gap, groundTable(), gap,
             PrintParagraph{{{Fixed("Основание (документ, номер, дата):"_cp)}}, kJustified}, basisTable(), gap, gap,
             gap, gap, gap, gap, SignatureBlock({2726, 1290, 225, 2326, 241, 2892}), gap, gap,
             AcquaintanceBlock({2958, 2759, 231, 3742}, "Б1"_fld, {}), gap, gap, opinionTable(), gap})
        blocks.push_back(std::move(block));
    // The right margin and the template's information (creation and revision times, edits,
    // minutes, word and character counts) reach the RTF output, where the header test finds
    // \margr1247 and the \creatim and \revtim groups.
    return {.Page = {.MarginRight = 1247},
            .Office = LaterFormOffice(37, true,
                                      FormInfo("8", {.Created = {2009, 3, 4, 19, 14},
                                                     .Revised = {2009, 3, 4, 19, 18},
                                                     .Edits = 4,
                                                     .Minutes = 2,
                                                     .Words = 172,
                                                     .Characters = 985,
                                                     .CharactersWithSpaces = 1155})),
            .Blocks = std::move(blocks)};
}

}  // namespace quen09a
