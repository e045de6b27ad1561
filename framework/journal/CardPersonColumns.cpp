/*
 * Builds the year's card-list columns: six plain field columns and one date column, all visible,
 * and one hidden code column, each bound to its card field.
 */
#include "CardPersonColumns.h"

#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Every sortable column here toggles on a caption click; only the surname passes Ascending, so the
// list opens sorted by it.
TOmColLiColumn toggled(TOmColLiColumn c, ColSortState state = ColSortState::Off) {
    return Sorted(std::move(c), ColSort::Toggle, state);
}

}  // namespace

std::vector<GardColumn> CardPersonColumns() {
    return {
        FieldColumn(toggled(ColumnNumber("N", " 00000 ")), "ФН"_fld),
        FieldColumn(toggled(ColumnName("Фамилия"_cp, 30), ColSortState::Ascending), "ФФ"_fld),
        FieldColumn(toggled(ColumnName("Имя"_cp, 20, NamePart::First)), "ФИ"_fld),
        FieldColumn(toggled(ColumnName("Отчество"_cp, 20, NamePart::Patronymic)), "ФО"_fld),
        DateColumn(toggled(ColumnDate("Дата рождения"_cp)), "ФДр"_fld),
        FieldColumn(ColumnFitted("ИНН"_cp, " 000000000000 "), "ФИНН"_fld),
        FieldColumn(ColumnFitted("СНИЛС"_cp, " 000-000-000 00 "), "ФПФН"_fld),
    };
}

GardColumn CardCodeColumn() {
    TOmColLiColumn look = ColumnFitted("Код"_cp, " 000000000 ");
    // Hidden replaces the width kind that ColumnFitted gave, so the code travels with each row
    // without being shown.
    look.WidthKind = ColWidth::Hidden;
    return FieldColumn(look, "К"_fld);
}

}  // namespace fw
