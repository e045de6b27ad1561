#include "CardPersonColumns.h"

#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

TOmColLiColumn toggled(TOmColLiColumn c, ColSortState state = ColSortState::Off) {
    return Sorted(std::move(c), ColSort::Toggle, state);
}

}  // namespace

std::vector<GardColumn> CardPersonColumns() {
    return {
        FieldColumn(toggled(ColumnNumber("N", " 00000 ")), "ФН"_fld),
        FieldColumn(toggled(ColumnText("Фамилия"_cp, 30), ColSortState::Ascending), "ФФ"_fld),
        FieldColumn(toggled(ColumnText("Имя"_cp, 20)), "ФИ"_fld),
        FieldColumn(toggled(ColumnText("Отчество"_cp, 20)), "ФО"_fld),
        DateColumn(toggled(ColumnDate("Дата рождения"_cp)), "ФДр"_fld),
        FieldColumn(ColumnFitted("ИНН"_cp, " 000000000000 "), "ФИНН"_fld),
        FieldColumn(ColumnFitted("СНИЛС"_cp, " 000-000-000 00 "), "ФПФН"_fld),
    };
}

}  // namespace fw
