// The personal card of an employee, unified form T-2: the fields of the
// form on the employee's card in the year's card base.
#include "CardPrinted.h"
#include "personalcard/CardVariant.h"

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document =
            {
                .Name = "Bena09a",
                .Version = "20170918",
                .FilePrefix = "LiKa",
                .Base = fw::DocumentBase::Cards,
                .Columns = CardListColumns(),
                .NameColumn = kCardNameColumn,
                .Editor = {},
                // A card is not offered for editing until it has its editor:
                // the frame's empty one would save it over the card index's.
                .Editable = false,
                .Print = bena09a::CardPrint(),
            },
        .Lookups = LookupRule::Cut,
    };
    return variant;
}
