// The personal card of an employee, unified form T-2: the fields of the
// form on the employee's card in the year's card base.
#include "CardEditor.h"
#include "CardPrinted.h"
#include "CardRecord.h"
#include "personalcard/CardEditor.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"

using om::operator""_cp;

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document =
            {
                .Name = "Bena09a",
                .Version = "20170918",
                .FilePrefix = "LiKa",
                .Base = fw::DocumentBase::Cards,
                .Columns = EmployeeCardListColumns(),
                .NameColumn = kCardNameColumn,
                .Editor = bena09a::CardEditor(),
                .Bindings = CardBindings(bena09a::CardFields()),
                .Picks = {OfficerPick(true)},
                .Changes = CardInfoChanges(),
                .Exits = CardExits(),
                .Tables = bena09a::CardTables(),
                .Print = bena09a::CardPrint(),
                .OnLoad = [](fw::TFormDocument& Editor, om::TOmBase&) { CardDisplaysShow(Editor); },
                .OnActivate = CardActivate,
                .SaveLog = {.Noun = "карточки"_cp, .Employee = true, .Dated = false},
            },
        .Lookups = LookupRule::Cut,
    };
    return variant;
}
