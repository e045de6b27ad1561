#include "CardVariant.h"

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
    std::vector<fw::GardColumn> columns = fw::CardPersonColumns();
    for (fw::GardColumn& column : std::vector{documentColumn(), hiddenCodeColumn(), fw::FillerColumn()})
        columns.push_back(std::move(column));
    return columns;
}

}  // namespace personalcard
