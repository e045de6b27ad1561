// The additional tab: the taxation regime, stored as the item's index.
#include "document/ControlRows.h"
#include "FormGardCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

// The 56-high box holds a single row at 20. Box and combo are both anchored right, so they widen
// with the tab.
void TFormGardCard::specialTabCreate() {
    auto* box = TabSheetSpecial->add<ui::GroupBox>("GroupBoxSpecialNL");
    box->setCaption(" &6. Режимы налогообложения "_cp);
    box->setHint("Режимы налогообложения"_cp);
    box->setBounds(8, 8, TabSheetSpecial->clientWidth() - 16, 56);
    box->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    fw::ControlRows r(box, box->clientWidth() - 8, 20);
    // The item order is the stored value: 0 is the usual system, 1 is USN and 2 is ENVD.
    // Reordering or inserting items changes what stored cards mean.
    ComboBoxSpecialNL = r.Combo("ComboBoxSpecialNL",
                                {"Обычная система налогообложения"_cp, "УСН (Упрощенная система налогообложения)"_cp,
                                 "ЕНВД (Единый налог на вмененный доход)"_cp},
                                0, 8, r.Right() - 8);
    ComboBoxSpecialNL->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
}

}  // namespace rost16a
