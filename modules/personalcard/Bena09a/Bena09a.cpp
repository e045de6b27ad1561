// The personal card of an employee, unified form T-2: the fields of the
// form on the employee's card in the year's card base.
#include "CardEditor.h"
#include "CardPrinted.h"
#include "CardRecord.h"
#include "personalcard/CardEditor.h"
#include "personalcard/CardVariant.h"

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document = PersonalCardDocument({
            .Name = "Bena09a",
            .Version = "20170918",
            .FilePrefix = "LiKa",
            .Columns = EmployeeCardListColumns(),
            .Editor = bena09a::CardEditor(),
            .Bindings = CardBindings(bena09a::CardFields()),
            .OfficerMissingShown = true,
            .Tables = bena09a::CardTables(),
            .Print = bena09a::CardPrint(),
        }),
        .Lookups = LookupRule::Cut,
    };
    return variant;
}
