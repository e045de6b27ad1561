// The printed hiring order: the unified form T-1 (OKUD 0301001) on one page.
#include "Hiring.h"
#include "OrderFrame/OrderPrint.h"
#include "text/cp1251.h"

namespace wela09a {

using namespace fw;
using namespace orders;
using om::operator""_cp;

namespace {

// A text cell with no borders and centred text unless told otherwise. Widths add up to a row's
// width: in datesBox 6041 + 537 + 1418 + 1701 = 9697, the same total as employeeTable's 6578 +
// 1418 + 1701 and its ValueOverCaption rows.
PrintCell text(int width, const std::string& caption, unsigned borders = pbNone, PrintAlign align = kCentre) {
    return TextCell(width, caption, borders, align);
}

// The shared number box, with МН and МД as number and date, followed by the two-cell title row,
// which prints bold.
PrintTable numberBox() {
    std::vector<PrintRow> rows = NumberBox(3, "МН"_fld, "МД"_fld);
    rows.push_back(TitleRow("о приеме работника на работу"_cp));
    return {rows};
}

// Three rows of four cells: a boxed "Дата " heading, then the start Д1 and the end Д2, each boxed
// beside "с" and "по". An empty Д2 prints as an empty cell.
PrintTable datesBox() {
    return {{{{EmptyCell(6041), EmptyCell(537, pbBottom | pbRight), text(1418, "Дата "_cp, pbAll),
               EmptyCell(1701, pbLeft)},
              0,
              kMiddle},
             {{text(6041, "Принять на работу"_cp, pbRight, PrintAlign::Right), text(537, "с"_cp, pbAll),
               BoxedValue(1418, "Д1"_fld), EmptyCell(1701, pbLeft)},
              0,
              kMiddle},
             {{EmptyCell(6041, pbRight), text(537, "по"_cp, pbAll), BoxedValue(1418, "Д2"_fld),
               EmptyCell(1701, pbLeft)},
              0,
              kMiddle}}};
}

PrintTable employeeTable() {
    std::vector<PrintRow> rows{
        {{EmptyCell(6578, pbRight), text(1418, "Табельный номер"_cp, pbAll), EmptyCell(1701, pbLeft)}, 0, kMiddle},
        {{{6578, {{EmployeeFullName(), kBold}}, pbBottom | pbRight, kCentre}, BoxedValue(1418, "ФН"_fld),
          EmptyCell(1701, pbLeft)},
         0,
         kMiddle},
        {{text(6578, "Фамилия, имя, отчество"_cp, pbTop), EmptyCell(1418, pbTop), EmptyCell(1701)}, 0, kMiddle}};
    // Each pair adds the one-cell rows ValueOverCaption makes, value above caption, and the order
    // of this list sets the print order.
    for (auto& [code, caption] : std::vector<std::pair<Field, std::string>>{
             {"СП"_fld, "структурное подразделение"_cp},
             {"ПР"_fld, "должность (специальность, профессия), разряд, класс (категория)"_cp},
             {"КР"_fld, "квалификация"_cp},
             {"УП"_fld, "условия приема на работу, характер работы"_cp}})
        for (PrintRow& row : ValueOverCaption(9697, code, caption)) rows.push_back(std::move(row));
    return {rows};
}

// Every row uses the same seven widths so the columns line up. Each amount sits on a line before
// "руб." with a "цифрами" row under it, and the allowance row starts with an empty 2068 cell so
// that "надбавкой" stands under "(окладом)".
PrintTable payTable() {
    auto amount = [](PrintCell first, const std::string& name, Field code) {
        return PrintRow{{std::move(first), text(1309, name), ValueOnLine(1870, ValueOf(code)), text(591, "руб."_cp),
                         EmptyCell(541), EmptyCell(535), EmptyCell(2778)}};
    };
    const PrintRow figures{{EmptyCell(2068), EmptyCell(1309), CaptionUnderLine(1870, "цифрами"_cp), EmptyCell(591),
                            EmptyCell(541), EmptyCell(535), EmptyCell(2778)}};
    return {{amount(text(2068, "с тарифной ставкой"_cp, pbNone, kJustified), "(окладом)"_cp, "ОР"_fld), figures,
             amount(EmptyCell(2068), "надбавкой"_cp, "НР"_fld), figures}};
}

PrintTable trialRow() {
    return {{{{text(2353, "с испытанием на срок"_cp, pbNone, kJustified), ValueOnLine(4990, ValueOf("ИС"_fld)),
               text(2325, "месяца(ев)"_cp, pbNone, kLeft)},
              0,
              PrintVAlign::Top,
              true}}};
}

// Only the contract's date ДД is printed, in the third cell of the second row.
PrintTable basisTable() {
    return {{{{text(2540, "Основание:"_cp, pbNone, kJustified), EmptyCell(680), EmptyCell(1701), EmptyCell(1077),
               EmptyCell(1531), EmptyCell(2155)}},
             {{text(2540, "Трудовой договор от"_cp, pbNone, kJustified), EmptyCell(680),
               ValueOnLine(1701, ValueOf("ДД"_fld)), EmptyCell(1077), EmptyCell(1531), EmptyCell(2155)}}}};
}

}  // namespace

// The blocks follow the form header in page order, with the one gap paragraph copied wherever
// space is needed. The width lists give the signature rows six cells and the acquaintance rows
// five, and Zoom and InfoVersion appear in the RTF as \viewscale148 and \vern24689.
PrintForm PrintedT1() {
    const PrintParagraph gap = OrderGap();
    std::vector<PrintBlock> blocks = FormHeader("1");
    for (PrintBlock block : std::vector<PrintBlock>{
             CodeBox("0301001"), gap, gap, numberBox(), gap, datesBox(), gap, employeeTable(), gap, gap, payTable(),
             gap, trialRow(), gap, basisTable(), gap, SignatureBlock({2726, 1545, 236, 2195, 236, 2722}), gap,
             AcquaintanceBlock({2962, 1772, 610, 1759, 2552}, "ДО"_fld, {})})
        blocks.push_back(std::move(block));
    return {.Office = {.FontBase = 36, .Generator = "Microsoft Word 11.0.5604", .InfoVersion = 24689, .Zoom = 148},
            .Blocks = std::move(blocks)};
}

}  // namespace wela09a
