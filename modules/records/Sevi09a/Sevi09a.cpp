// The record card T-4 ("Учетная карточка научного, научно-педагогического
// работника") on the personal-card core: its card list shows no coded
// fields, so the window loads no system modules; its look-ups refuse a
// buffer too small for their text with the protocol's box.
#include "RecordCard.h"
#include "cards/CardInfo.h"
#include "document/FormDocument.h"
#include "personalcard/CardVariant.h"
#include "text/cp1251.h"

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// The sex a patronymic names, once the focus leaves it: shown and printed,
// never stored.
void sexOfPatronymic(fw::TFormDocument& Editor) {
    auto* patronymic = dynamic_cast<ui::Edit*>(Editor.findComponent("EditName2"));
    auto* sex = dynamic_cast<ui::ComboBox*>(Editor.findComponent("ComboBoxSex"));
    if (patronymic && sex) fw::PatronymicExit(*patronymic, *sex);
}

void focusOnFilingLetter(fw::TFormDocument& Editor) {
    if (auto* edit = dynamic_cast<ui::WinControl*>(Editor.findComponent("EditAbc"))) Editor.setActiveControl(edit);
}

}  // namespace

const personalcard::CardVariant& personalcard::ThisVariant() {
    static const CardVariant variant{
        .Document =
            {
                .Name = "Sevi09a",
                .Version = "20170918",
                .FilePrefix = "Nauc",
                .Base = fw::DocumentBase::Cards,
                .Columns = CardListColumns(),
                .NameColumn = kCardNameColumn,
                .Editor = sevi09a::CardLayout(),
                .Bindings = sevi09a::CardBindings(),
                .Picks = {{.Button = "Button1",
                           .Ref = "КР"_fld,
                           .Fills = {{fw::CardDatum::FullName, "EditKadrFIO"}, {fw::CardDatum::Job, "EditKadrJob"}},
                           .Raised = true}},
                .Exits = {{"EditName2", sexOfPatronymic}},
                .Tables = sevi09a::CardTables(),
                .Print = sevi09a::CardPrint(),
                .OnActivate = focusOnFilingLetter,
                .SaveLog = {.Noun = "карточки"_cp, .Employee = true, .Dated = false},
            },
        .Lookups = LookupRule::Box,
        .RunModules = {},
    };
    return variant;
}
