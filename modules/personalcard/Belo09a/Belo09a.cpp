// The personal card of a state civil servant, unified form T-2GS(MS): the
// fields of the form on the employee's card in the year's card base.
#include "CardPrinted.h"
#include "CardEditor.h"
#include "CardRecord.h"
#include "personalcard/CardEditor.h"
#include "personalcard/CardVariant.h"

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document = PersonalCardDocument({
            .Name = "Belo09a",
            .Version = "20170918",
            .FilePrefix = "LiGo",
            .Columns = CardListColumns(),
            .Editor = belo09a::CardEditor(),
            .Bindings = CardBindings(belo09a::CardFields()),
            .OfficerMissingShown = false,
            .Tables = belo09a::CardTables(),
            .Print = belo09a::CardPrint(),
        }),
        .Lookups = LookupRule::Cut,
    };
    return variant;
}
