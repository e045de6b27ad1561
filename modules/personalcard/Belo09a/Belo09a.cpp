// The personal card of a state civil servant, unified form T-2GS(MS): the
// fields of the form on the employee's card in the year's card base.
#include "CardPrinted.h"
#include "CardEditor.h"
#include "CardRecord.h"
#include "personalcard/CardEditor.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"

using om::operator""_cp;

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
                .Editor = belo09a::CardEditor(),
                .Bindings = CardBindings(belo09a::CardFields()),
                .Picks = {OfficerPick()},
                .Changes = CardInfoChanges(),
                .Exits = CardExits(),
                .Tables = belo09a::CardTables(),
                .Print = belo09a::CardPrint(),
                .OnLoad = [](fw::TFormDocument& Editor, om::TOmBase&) { CardDisplaysShow(Editor); },
                .OnActivate = CardActivate,
                .SaveLog = {.Noun = "карточки"_cp, .Employee = true, .Dated = false},
            },
        .Lookups = LookupRule::Cut,
    };
    return variant;
}
