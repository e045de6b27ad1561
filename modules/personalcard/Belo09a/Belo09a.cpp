// The personal card of a state civil servant, unified form T-2GS(MS): the
// fields of the form on the employee's card in the year's card base.
#include "personalcard/CardVariant.h"

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document =
            {
                .Name = "Belo09a",
                .Version = "20170918",
                .FilePrefix = "LiGo",
                .Base = fw::DocumentBase::Cards,
                .Columns = CardListColumns(),
                .NameColumn = kCardNameColumn,
                .Editor = {},
            },
        .Lookups = LookupRule::Cut,
    };
    return variant;
}
