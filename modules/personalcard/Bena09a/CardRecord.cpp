#include "CardRecord.h"

#include "text/cp1251.h"

namespace bena09a {

using fw::operator""_fld;

personalcard::CardFormFields CardFields() {
    using namespace fw;
    return {
        .AfterInformation = {BindText("ПФО"_fld, "EditProfOsn"), BindText("ПФД"_fld, "EditProfDr"),
                             BindText("ПФК1"_fld, "EditKodOsn"), BindText("ПФК2"_fld, "EditKodDr")},
        .Service = {BindText("СПД"_fld, "EditNadDays"), BindText("СПМ"_fld, "EditNadMonths"),
                    BindText("СПГ"_fld, "EditNadYears")},
        // The record card T-4 keeps its education rows' series and numbers
        // in the same fields.
        .DocSeries = FirstOfRows(BindText("ОДС"_fld, "EditDoDocSeria")),
        .DocNumber = FirstOfRows(BindText("ОДН"_fld, "EditDoDocNum")),
        .DegreeEdit = "EditPoslevuz",
        .RankEdit = "EditZvanie",
        .ClassRanks = false,
        .DialogButtonsHint = true,
    };
}

}  // namespace bena09a
