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

constexpr int kARusHeight = 105, kARusDesignWidth = 512, kRowHeight = 25, kLabelWidth = 60;

ui::Panel* panelAdd(ui::WinControl& parent, const char* name, ui::Align align) {
    auto* panel = parent.add<ui::Panel>(name);
    panel->setAlign(align);
    panel->setBevelOuter(ui::bvNone);
    return panel;
}

// A display edit with its label, one row of a panel, from Left to the
// panel's right edge (or Width wide).
ui::Edit* addressEdit(ui::Panel& panel, const char* name, const std::string& caption, int row, int left = 0,
                      int width = 0) {
    auto* label = panel.add<ui::Label>(std::string(name) + "Label");
    label->setCaption(caption);
    label->setBounds(left + 4, 6 + row * kRowHeight, kLabelWidth, 16);
    auto* edit = panel.add<ui::Edit>(name);
    edit->setReadOnly(true);
    edit->setColor(ui::clBtnFace);
    edit->setTabStop(false);
    const int x = left + 4 + kLabelWidth;
    edit->setBounds(x, 2 + row * kRowHeight, width ? width : panel.width() - x - 4, 21);
    if (!width) edit->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    label->setFocusControl(edit);
    return edit;
}

// ` имя: "Пётр"`, or nothing for an empty value.
std::string namePart(const std::string& what, const std::string& value) {
    const std::string trimmed = om::StrTrim(value);
    return trimmed.empty() ? std::string() : " " + what + ": \"" + trimmed + "\"";
}

std::string variantText(const std::string& title, const om::TOmBase& card, fw::Field surname, fw::Field name,
                        fw::Field patronymic) {
    return title + namePart("фамилия"_cp, card.ValueGet(surname, "")) + namePart("имя"_cp, card.ValueGet(name, "")) +
           namePart("отчество"_cp, card.ValueGet(patronymic, "")) + ".";
}

std::string joined(const om::TOmBase& card, fw::Field name, fw::Field abbreviation) {
    return card.ValueGet(name, "") + " " + card.ValueGet(abbreviation, "");
}

}  // namespace

void TFormGard::panelsBuild() {
    PanelARus = panelAdd(*PanelMain, "PanelARus", ui::alBottom);
    // The designed size, from which the edits stretch with the window.
    PanelARus->setBounds(0, 0, kARusDesignWidth, kARusHeight);
    PanelARus->setEnabled(false);
    PanelARus->onResize = [this] { PanelARusResize(); };
    PanelARus1 = panelAdd(*PanelARus, "PanelARus1", ui::alLeft);
    PanelARus2 = panelAdd(*PanelARus, "PanelARus2", ui::alClient);
    PanelARus1->setEnabled(false);
    PanelARus2->setEnabled(false);
    PanelARusResize();
    PanelARus2->setBounds(PanelARus1->width(), 0, kARusDesignWidth - PanelARus1->width(), kARusHeight);
    EditARusCntr = addressEdit(*PanelARus1, "EditARusCntr", "Страна"_cp, 0);
    EditARusRegn = addressEdit(*PanelARus1, "EditARusRegn", "Регион"_cp, 1);
    EditARusCity = addressEdit(*PanelARus1, "EditARusCity", "Город"_cp, 2);
    EditARusStrt = addressEdit(*PanelARus1, "EditARusStrt", "Улица"_cp, 3);
    EditARusPost = addressEdit(*PanelARus2, "EditARusPost", "Индекс"_cp, 0);
    EditARusDist = addressEdit(*PanelARus2, "EditARusDist", "Район"_cp, 1);
    EditARusTown = addressEdit(*PanelARus2, "EditARusTown", "Нас.пункт"_cp, 2);
    EditARusHous = addressEdit(*PanelARus2, "EditARusHous", "Дом"_cp, 3, 0, 40);
    EditARusBldn = addressEdit(*PanelARus2, "EditARusBldn", "Корп."_cp, 3, 108, 40);
    EditARusFlat = addressEdit(*PanelARus2, "EditARusFlat", "Кв."_cp, 3, 216, 40);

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
    LabelProgress->setEnabled(false);
}

void TFormGard::PanelARusResize() { PanelARus1->setWidth(PanelARus->width() / 2); }

void TFormGard::panelsUpdate(int Kind) {
    bool fns = false, pfr = false, read = false;
    om::TOmBase card;
    std::string code;
    const THeadVarItem* item = Item();
    const bool variants = !item || item->Features().NameVariants;  // a build without them has no panel for them
    if (Kind == fw::kItemKind && selectedCard(code)) {
        const int row = View().RowSelected();
        fns = variants && !View().CellGet(kColumnVariantFNS, row).empty();
        pfr = variants && !View().CellGet(kColumnVariantPFR, row).empty();
        if ((MenuServARusEnable->checked() || fns || pfr) && Schema())
            read = Schema()->ItemRecordGet(fw::kItemKind, code, card);
    }
    addressShow(read && MenuServARusEnable->checked() ? &card : nullptr);
    variantsShow(read ? &card : nullptr, fns, pfr);
}

void TFormGard::addressShow(const om::TOmBase* Card) {
    if (!Card) {
        for (ui::Edit* edit : {EditARusCntr, EditARusRegn, EditARusCity, EditARusStrt, EditARusPost, EditARusDist,
                               EditARusTown, EditARusHous, EditARusBldn, EditARusFlat})
            edit->setText("");
        return;
    }
    const om::TOmBase& c = *Card;
    EditARusCntr->setText(c.ValueGet("РСН"_fld, ""));
    EditARusPost->setText(c.ValueGet("РИ"_fld, ""));
    EditARusRegn->setText(joined(c, "РРН"_fld, "РРС"_fld));
    EditARusDist->setText(joined(c, "РЙН"_fld, "РЙС"_fld));
    EditARusCity->setText(joined(c, "РГН"_fld, "РГС"_fld));
    EditARusTown->setText(joined(c, "РПН"_fld, "РПС"_fld));
    EditARusStrt->setText(joined(c, "РУН"_fld, "РУС"_fld));
    EditARusHous->setText(c.ValueGet("РД"_fld, ""));
    EditARusBldn->setText(c.ValueGet("РО"_fld, ""));
    EditARusFlat->setText(c.ValueGet("РК"_fld, ""));
}

void TFormGard::variantsShow(const om::TOmBase* Card, bool Fns, bool Pfr) {
    const bool fns = Card && Fns, pfr = Card && Pfr;
    if (fns) LabelFIOforFNS->setCaption(variantText("ФИО для ФНС: "_cp, *Card, "ФФф"_fld, "ФИф"_fld, "ФОф"_fld));
    if (pfr) LabelFIOforPFR->setCaption(variantText("ФИО для ПФР: "_cp, *Card, "ФФп"_fld, "ФИп"_fld, "ФОп"_fld));
    LabelFIOforFNS->setVisible(fns);
    LabelFIOforPFR->setVisible(pfr);
    if (!fns && !pfr) {
        PanelFIOforFNSPFR->setVisible(false);
        return;
    }
    int height = 4 * PanelFIOforFNSPFR->bevelWidth();
    for (ui::Label* label : {LabelFIOforFNS, LabelFIOforPFR})
        if (label->visible()) height += label->height();
    PanelFIOforFNSPFR->setHeight(height);
    PanelFIOforFNSPFR->setVisible(true);
}

}  // namespace rost16a
