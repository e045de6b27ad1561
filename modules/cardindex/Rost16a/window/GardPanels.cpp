// Under the list: the selected employee's name variants for the tax service
// and the pension fund, and the address panel.
#include "CardJournal.h"
#include "Gard.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// A child panel with the given alignment and no outer bevel. Callers change the bevel where they
// need one.
ui::Panel* panelAdd(ui::WinControl& parent, const char* name, ui::Align align) {
    auto* panel = parent.add<ui::Panel>(name);
    panel->setAlign(align);
    panel->setBevelOuter(ui::bvNone);
    return panel;
}

// ` имя: "Пётр"`, or nothing for an empty value.
std::string namePart(const std::string& what, const std::string& value) {
    const std::string trimmed = om::StrTrim(value);
    // Trims before testing, so a value of blanks only adds nothing.
    return trimmed.empty() ? std::string() : " " + what + ": \"" + trimmed + "\"";
}

std::string variantText(const std::string& title, const om::TOmBase& card, fw::Field surname, fw::Field name,
                        fw::Field patronymic) {
    // With all three parts empty the text is the title followed by ".".
    return title + namePart("фамилия"_cp, card.ValueGet(surname, "")) + namePart("имя"_cp, card.ValueGet(name, "")) +
           namePart("отчество"_cp, card.ValueGet(patronymic, "")) + ".";
}

}  // namespace

void TFormGard::panelsBuild() {
    // address_ owns the address panel built inside PanelMain. Its controls are copied into the
    // form's own fields so the rest of the form reaches them by those names.
    address_ = std::make_unique<fw::TAddressPanel>(*PanelMain);
    const fw::TAddressPanel& a = *address_;
    PanelARus = a.PanelARus, PanelARus1 = a.PanelARus1, PanelARus2 = a.PanelARus2;
    EditARusCntr = a.EditARusCntr, EditARusRegn = a.EditARusRegn, EditARusCity = a.EditARusCity;
    EditARusStrt = a.EditARusStrt, EditARusPost = a.EditARusPost, EditARusDist = a.EditARusDist;
    EditARusTown = a.EditARusTown, EditARusHous = a.EditARusHous, EditARusBldn = a.EditARusBldn;
    EditARusFlat = a.EditARusFlat;

    // The variant panel starts hidden with both labels hidden and top-aligned. variantsShow alone
    // makes them visible and sizes the panel.
    PanelFIOforFNSPFR = panelAdd(*PanelMain, "PanelFIOforFNSPFR", ui::alBottom);
    PanelFIOforFNSPFR->setBevelOuter(ui::bvLowered);
    LabelFIOforFNS = PanelFIOforFNSPFR->add<ui::Label>("LabelFIOforFNS");
    LabelFIOforPFR = PanelFIOforFNSPFR->add<ui::Label>("LabelFIOforPFR");
    for (ui::Label* label : {LabelFIOforFNS, LabelFIOforPFR}) {
        label->setAlign(ui::alTop);
        label->setVisible(false);
    }
    PanelFIOforFNSPFR->setVisible(false);

    // The bank list's progress, shown while it prints.
    LabelProgress = PanelResult->add<ui::Label>("LabelProgress");
    LabelProgress->setBounds(8, 10, 200, 16);
    LabelProgress->setVisible(false);
    // The label is also disabled, not only hidden.
    LabelProgress->setEnabled(false);
}

void TFormGard::PanelARusResize() { address_->Resize(); }

void TFormGard::panelsUpdate(int Kind) {
    bool fns = false, pfr = false, read = false;
    om::TOmBase card;
    std::string code;
    const THeadVarItem* item = Item();
    const bool variants = !item || item->Features().NameVariants;  // a build without them has no panel for them
    // The record is read only for a selected card row. It is read only when the address panel is
    // on or a variant column is filled, and only if a schema exists.
    if (Kind == fw::kItemKind && selectedCard(code)) {
        const int row = View().RowSelected();
        // A variant label is wanted only when its list column for the row is non-empty and the
        // build shows variants.
        fns = variants && !View().CellGet(kColumnVariantFNS, row).empty();
        pfr = variants && !View().CellGet(kColumnVariantPFR, row).empty();
        if ((MenuServARusEnable->checked() || fns || pfr) && Schema())
            read = Schema()->ItemRecordGet(fw::kItemKind, code, card);
    }
    // A failed read passes null to both panels, which hides the variants and hands the address
    // panel nothing.
    addressShow(read && MenuServARusEnable->checked() ? &card : nullptr);
    variantsShow(read ? &card : nullptr, fns, pfr);
}

void TFormGard::addressShow(const om::TOmBase* Card) { address_->Show(Card); }

void TFormGard::variantsShow(const om::TOmBase* Card, bool Fns, bool Pfr) {
    // Without a card, both variant labels are hidden whatever Fns and Pfr say.
    const bool fns = Card && Fns, pfr = Card && Pfr;
    if (fns) LabelFIOforFNS->setCaption(variantText("ФИО для ФНС: "_cp, *Card, "ФФф"_fld, "ФИф"_fld, "ФОф"_fld));
    if (pfr) LabelFIOforPFR->setCaption(variantText("ФИО для ПФР: "_cp, *Card, "ФФп"_fld, "ФИп"_fld, "ФОп"_fld));
    LabelFIOforFNS->setVisible(fns);
    LabelFIOforPFR->setVisible(pfr);
    // With neither label shown, the panel is hidden and its height is left as it was.
    if (!fns && !pfr) {
        PanelFIOforFNSPFR->setVisible(false);
        return;
    }
    // Example: bevel width 1 and two visible 13-pixel labels give 4 + 13 + 13 = 30.
    int height = 4 * PanelFIOforFNSPFR->bevelWidth();
    for (ui::Label* label : {LabelFIOforFNS, LabelFIOforPFR})
        if (label->visible()) height += label->height();
    PanelFIOforFNSPFR->setHeight(height);
    PanelFIOforFNSPFR->setVisible(true);
}

}  // namespace rost16a
