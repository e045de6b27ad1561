// The staff-unit lines: what the list shows and totals, the line dialog,
// and the month's total of a line.
#include <optional>

#include "StaffingTable.h"
#include "files/OmFile.h"
#include "lists/ColumnPresets.h"
#include "strings/Decimal.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace jeta09a {

using namespace fw;
using om::operator""_cp;

namespace {

// Every value column sorts as text by a click, none at first. The weights
// follow what the columns need, so that at the least width each shows its
// caption whole and the texts beside the amounts have their room.
TOmColLiColumn textColumn(std::string Caption, int Weight, std::string AtLeast = {}) {
    return Sorted(ColumnText(std::move(Caption), Weight, std::move(AtLeast)), ColSort::Toggle, ColSortState::Off);
}

// Right-aligned with its sum under it: staff units counted as whole units,
// amounts as decimals.
TOmColLiColumn summedColumn(std::string Caption, std::string AtLeast, ColTotals Sum, int Weight) {
    TOmColLiColumn look = textColumn(std::move(Caption), Weight, std::move(AtLeast));
    look.CellAlign = ColAlign::Right;
    look.TotalsKind = Sum;
    look.TotalsAlign = ColAlign::Right;
    return look;
}

TOmColLiColumn amountColumn(std::string Caption, int Weight) {
    return summedColumn(std::move(Caption), "00000.00", ColTotals::DecimalSum, Weight);
}

// An input of the month's total: "," or "." as the point, blanks ignored,
// empty 0; none, logged, when it is no number.
std::optional<om::Decimal> inputOf(const LineValues& Line, Field Code) {
    const std::string text = Line[Code];
    const std::optional<om::Decimal> amount = om::StrTrim(text).empty() ? om::Decimal() : om::parseAmount(text);
    if (!amount) om::LogWrite(0, "- Сумма строки не рассчитана, не является числом: "_cp + om::StrQuoted(text));
    return amount;
}

LineTable staffLines() {
    return {
    .Name = "PanelB",
    .Columns = {{"ТПН"_fld, LineCell::Text, textColumn("Наименование подразделения"_cp, 29)},
                {"ТПК"_fld, LineCell::Text, textColumn("Код подразделения"_cp, 20)},
                {"ТД"_fld, LineCell::Text, textColumn("Должность"_cp, 18, "Главный бухгалтер"_cp)},
                {"ТШЕ"_fld, LineCell::Text, summedColumn("Кол-во"_cp, "000", ColTotals::IntegerSum, 9)},
                {"ТО"_fld, LineCell::Text, amountColumn("Ставка"_cp, 9)},
                {"ТН1"_fld, LineCell::Text, amountColumn("Надбавка1"_cp, 12)},
                {"ТН2"_fld, LineCell::Text, amountColumn("Надбавка2"_cp, 12)},
                {"ТН3"_fld, LineCell::Text, amountColumn("Надбавка3"_cp, 12)},
                {"ТВ"_fld, LineCell::Text, amountColumn("Всего"_cp, 9)},
                // The note is kept with its line, not shown in the list.
                {"ТП"_fld, LineCell::Text}},
    .AddCaption = "Заполнение данных"_cp,
    .EditCaption = "Заполнение данных"_cp,
    .DeleteQuestion = "\rУдалить запись?\r"_cp,
    .Edits = {{"ТПН"_fld, "Наименование"_cp, "Наименование структурного подразделения"_cp, "EditDepName", {},
               "Структурное подразделение"_cp},
              {"ТПК"_fld, "Код"_cp, "Код структурного подразделения"_cp, "EditKod"},
              {"ТД"_fld, "Должность"_cp,
               "Должность (специальность, профессия), разряд, класс (категория) квалификации"_cp, "EditJob"},
              {"ТШЕ"_fld, "Количество штатных единиц"_cp, "Количество штатных единиц"_cp, "EditKolEd"},
              {"ТО"_fld, "Оклад"_cp, "Тарифная ставка (оклад) и пр., руб."_cp, "EditOklad"},
              {"ТН1"_fld, "Надбавки"_cp, "Надбавка, руб."_cp, "EditNadbav1"},
              {"ТН2"_fld, {}, "Надбавка, руб."_cp, "EditNadbav2"},
              {"ТН3"_fld, {}, "Надбавка, руб."_cp, "EditNadbav3"},
              {"ТВ"_fld, "Всего в месяц"_cp, "Всего в месяц, руб. (гр. 5 + гр. 6 + гр. 7 + гр. 8) * гр. 4"_cp,
               "EditVsego", {}, {}, ui::rgb(192, 255, 192)},
              {"ТП"_fld, "Примечание"_cp, "Примечание"_cp, "EditPrim"}},
    .DialogWidth = 460,
    .DialogHeight = 240,
    .Computed = {{"ТВ"_fld, {"ТШЕ"_fld, "ТО"_fld, "ТН1"_fld, "ТН2"_fld, "ТН3"_fld}, LineTotal}},
    .AddStart = LineCopyOfSelected,
    .Totals = true,
    };
}

}  // namespace

// Made on first use: the module's description, in another file, copies it.
const LineTable& StaffLines() {
    static const LineTable lines = staffLines();
    return lines;
}

std::string LineTotal(const LineValues& Line) {
    const std::optional<om::Decimal> units = inputOf(Line, "ТШЕ"_fld);
    if (!units) return {};
    om::Decimal sum;
    for (Field input : {"ТО"_fld, "ТН1"_fld, "ТН2"_fld, "ТН3"_fld}) {
        const std::optional<om::Decimal> amount = inputOf(Line, input);
        if (!amount) return {};
        sum = sum + *amount;
    }
    return om::MoneyText(sum * *units);
}

}  // namespace jeta09a
