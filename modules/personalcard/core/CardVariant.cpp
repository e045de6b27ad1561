#include "CardVariant.h"

#include "db/OmBase.h"
#include "lists/ColumnPresets.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace personalcard {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

fw::TOmColLiColumn toggled(fw::TOmColLiColumn c, fw::ColSortState state = fw::ColSortState::Off) {
    return fw::Sorted(std::move(c), fw::ColSort::Toggle, state);
}

// The identity document: "(" kind ") " series " " number.
fw::GardColumn documentColumn() {
    const std::string kind = "ФМ"_fld.text(), series = "ФМс"_fld.text(), number = "ФМн"_fld.text();
    return {fw::ColumnText("Документ"_cp, 20),
            [kind, series, number](om::TOmBase& Base) {
                return "(" + Base.ValueGet(kind, "") + ") " + Base.ValueGet(series, "") + " " +
                       Base.ValueGet(number, "");
            },
            nullptr,
            {kind, series, number}};
}

// The card's code, kept in the list for the look-ups but not shown.
fw::GardColumn hiddenCodeColumn() {
    fw::TOmColLiColumn look = fw::ColumnFitted("Код"_cp, " 000000000 ");
    look.WidthKind = fw::ColWidth::Pixels;
    look.Width = 0;
    return fw::FieldColumn(look, "К"_fld);
}

}  // namespace

std::vector<fw::GardColumn> CardListColumns() {
    using fw::FieldColumn;
    return {
        FieldColumn(toggled(fw::ColumnNumber("N", " 00000 ")), "ФН"_fld),
        FieldColumn(toggled(fw::ColumnText("Фамилия"_cp, 30), fw::ColSortState::Ascending), "ФФ"_fld),
        FieldColumn(toggled(fw::ColumnText("Имя"_cp, 20)), "ФИ"_fld),
        FieldColumn(toggled(fw::ColumnText("Отчество"_cp, 20)), "ФО"_fld),
        fw::DateColumn(toggled(fw::ColumnDate("Дата рождения"_cp)), "ФДр"_fld),
        FieldColumn(fw::ColumnFitted("ИНН"_cp, " 000000000000 "), "ФИНН"_fld),
        FieldColumn(fw::ColumnFitted("СНИЛС"_cp, " 000-000-000 00 "), "ФПФН"_fld),
        documentColumn(),
        hiddenCodeColumn(),
        fw::FillerColumn(),
    };
}

}  // namespace personalcard
