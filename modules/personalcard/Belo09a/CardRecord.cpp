/*
 * Binds this form's own card fields to editor edits for the shared record: days, months and years
 * of service for the allowance (НАД…) and the supplement (ДОП…), the document series and number,
 * and the degree and rank edits named as CardEditor.cpp names them.
 */
#include "CardRecord.h"

#include "text/cp1251.h"

namespace belo09a {

using fw::operator""_fld;

personalcard::CardFormFields CardFields() {
    using namespace fw;
    return {
        .Service = {BindText("НАДД"_fld, "EditSlujbaDays"), BindText("НАДМ"_fld, "EditSlujbaMonths"),
                    BindText("НАДГ"_fld, "EditSlujbaYears"), BindText("ДОПД"_fld, "EditDoplataDays"),
                    BindText("ДОПМ"_fld, "EditDoplataMonths"), BindText("ДОПГ"_fld, "EditDoplataYears")},
        .DocSeries = BindText("ОДс"_fld, "EditDoDocSeria"),
        .DocNumber = BindText("ОДн"_fld, "EditDoDocNum"),
        .DegreeEdit = "EditUchenStep",
        .RankEdit = "EditZvan",
    };
}

}  // namespace belo09a
