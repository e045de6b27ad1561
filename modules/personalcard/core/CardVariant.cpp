/*
 * Builds the card list columns of the personal-card variants from the card base's fields. Both
 * lists use the identity-document column, which joins three field values into one text and
 * declares those fields as its sources. The T-2 list adds sortable name and birth date columns, a
 * year column and a group-aware code column. The other list appends the document, code and filler
 * columns to the common person columns.
 */
#include "CardVariant.h"

#include <span>
#include <string_view>

#include "db/OmBase.h"
#include "journal/CardPersonColumns.h"
#include "lists/ColumnPresets.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace personalcard {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// The identity document: "(" kind ") " series " " number.
fw::GardColumn documentColumn(int Weight) {
    const std::string kind = "ФМ"_fld.text(), series = "ФМс"_fld.text(), number = "ФМн"_fld.text();
    // For example, the values 21, 45 06 and 123456 give "(21) 45 06 123456", the same text used as
    // the width sample. Missing values read as empty, so an empty card shows "()" followed by two
    // spaces.
    return {fw::ColumnText("Документ"_cp, Weight, "(21) 45 06 123456"_cp),
            [kind, series, number](om::TOmBase& Base) {
                return "(" + Base.ValueGet(kind, "") + ") " + Base.ValueGet(series, "") + " " +
                       Base.ValueGet(number, "");
            },
            nullptr,
            {kind, series, number}};
}

fw::TOmColLiColumn toggled(fw::TOmColLiColumn Look, fw::ColSortState State = fw::ColSortState::Off) {
    return fw::Sorted(std::move(Look), fw::ColSort::Toggle, State);
}

fw::GardColumn yearColumn() {
    fw::GardColumn column = fw::FieldsColumn(fw::ColumnFitted("Год"_cp, " 0000 "), {"КАД"_fld.text()},
                                             [](std::span<const std::string_view> First) {
                                                 // Takes the first four characters of КАД. substr
                                                 // returns a shorter value whole, and an empty value
                                                 // gives an empty year.
                                                 return std::string(First[0].substr(0, 4));
                                             });
    column.CardYear = true;
    return column;
}

}  // namespace

// The surname column starts sorted ascending, and the other sortable columns start Off. The code
// column is marked GroupCode, and a filler of weight 12 closes the row.
std::vector<fw::GardColumn> EmployeeCardListColumns() {
    fw::GardColumn code = fw::CardCodeColumn();
    code.GroupCode = true;
    return {
        fw::FieldColumn(toggled(fw::ColumnNumber("N")), "ФН"_fld),
        fw::FieldColumn(toggled(fw::ColumnName("Фамилия"_cp, 25), fw::ColSortState::Ascending), "ФФ"_fld),
        fw::FieldColumn(toggled(fw::ColumnName("Имя"_cp, 20, fw::NamePart::First)), "ФИ"_fld),
        fw::FieldColumn(toggled(fw::ColumnName("Отчество"_cp, 20, fw::NamePart::Patronymic)), "ФО"_fld),
        fw::DateColumn(toggled(fw::ColumnDate("Дата рождения"_cp)), "ФДр"_fld),
        fw::FieldColumn(fw::ColumnFitted("ИНН"_cp, " 000000000000 "), "ФИНН"_fld),
        documentColumn(15),
        yearColumn(),
        std::move(code),
        {fw::ColumnFiller(12)},
    };
}

std::vector<fw::GardColumn> CardListColumns() {
    std::vector<fw::GardColumn> columns = fw::CardPersonColumns();
    // Appended after the common person columns in this order: document with weight 20, then code,
    // then filler.
    for (fw::GardColumn& column : std::vector{documentColumn(20), fw::CardCodeColumn(), fw::FillerColumn()})
        columns.push_back(std::move(column));
    return columns;
}

}  // namespace personalcard
