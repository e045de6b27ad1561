// The pension-fund tab: phones, place of birth and the actual address, and
// the category with its periods. Where the build does not edit the category
// the tab keeps them hidden, so that a card carries them through every edit
// unchanged; where it does, the card check tests the periods against the
// category, and both are shown for the user to set.
#include "cards/CardInfo.h"
#include "FormGardCard.h"
#include "document/ControlRows.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

// The key of the category code, read through kept and written by bookChoose.
constexpr fw::Field kCategoryField = "ПКат"_fld;

// The folder text is joined as it is, with no separator added.
std::string categoryBook(const THeadVarItem& item) { return item.SystemFolder + "Category.OmB"; }

// Hidden and disabled together, so the control can neither be seen nor take input.
void neverShown(ui::Control* Control) {
    Control->setVisible(false);
    Control->setEnabled(false);
}

}  // namespace

// The group box spans tab rows 8 to 258. Inside it, row 0 holds the phones, row 1 the birthplace
// heading, rows 2 to 5 the four birthplace fields and row 6 the actual address. The category block
// starts at 270 on the tab itself, below the box, since 8 + 250 = 258.
void TFormGardCard::pfrTabCreate() {
    auto* box = TabSheetPFR->add<ui::GroupBox>("GroupBoxSpecialPF");
    box->setCaption(" &2. Для ПФ РФ "_cp);
    box->setBounds(8, 8, TabSheetPFR->clientWidth() - 16, 250);
    box->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    fw::ControlRows r(box, box->clientWidth() - 8, 20);
    EditSpecialPFTel =
        r.Edit("EditSpecialPFTel", "Телефоны физического лица (домашний, рабочий и пр.)"_cp, 0, 150);
    r.Caption("LabelSpecialPFTel", "Телефоны"_cp, 0, 8, EditSpecialPFTel);
    auto* born = box->add<ui::Label>("LabelSpecialPFBorn");  // heads the four fields below
    born->setBounds(8, r.Top(1) + 4, 10, 17);
    born->setAutoSize(true);
    born->setCaption("Место рождения:"_cp);
    // Edit is a reference to the member pointer, so the loop below fills the form's members.
    struct Row {
        ui::Edit*& Edit;
        const char* Name;
        const char* Label;
        std::string Caption;
        std::string Hint;
    };
    const Row rows[] = {
        {EditSpecialPFBornTown, "EditSpecialPFBornTown", "LabelSpecialPFBornTown", "Населенный пункт"_cp,
         "Населенный пункт (город, село, деревня, ...) места рождения физического лица"_cp},
        {EditSpecialPFBornDistrict, "EditSpecialPFBornDistrict", "LabelSpecialPFBornDistrict", "Район"_cp,
         "Район места рождения физического лица"_cp},
        {EditSpecialPFBornRegion, "EditSpecialPFBornRegion", "LabelSpecialPFBornRegion", "Регион"_cp,
         "Регион (область, край, респ., ...) места рождения физического лица"_cp},
        {EditSpecialPFBornCountry, "EditSpecialPFBornCountry", "LabelSpecialPFBornCountry", "Страна"_cp,
         "Страна места рождения физического лица"_cp},
    };
    // Town lands in row 2, district in 3, region in 4 and country in 5; the address then takes row
    // 6.
    int row = 2;
    for (const Row& field : rows) {
        field.Edit = r.Edit(field.Name, field.Hint, row, 150);
        r.Caption(field.Label, field.Caption, row++, 24, field.Edit);
    }
    const std::string actualHint = "Фактический адрес места жительства физического лица"_cp;
    ButtonSpecialPFARus = r.Button("ButtonSpecialPFARus", "&4. Фактический адрес"_cp, actualHint, row, 8, 136);
    EditSpecialPFARus = r.Display("EditSpecialPFARus", actualHint, row, 150);
    // Trimmed by 30 to leave room for the 25-wide clear button placed at Right() - 25.
    EditSpecialPFARus->setWidth(EditSpecialPFARus->width() - 30);
    BitBtnSpecialPFARusClear = r.GlyphButton("BitBtnSpecialPFARusClear", "X", "Стереть фактический адрес"_cp, row,
                                             r.Right() - 25, 25);
    // Anchored right so the button stays at the box edge when the tab widens.
    BitBtnSpecialPFARusClear->setAnchors(ui::akTop | ui::akRight);
    ButtonSpecialPFARus->onClick = [this] { ActualAddressEdit(); };
    BitBtnSpecialPFARusClear->onClick = [this] { BitBtnSpecialPFARusClearClick(); };
    categoryCreate(TabSheetPFR);
}

// The controls are always created, so CategoryPeriods exists whatever the build. Row 0 holds the
// button and display, row 1 the caption, and the list host starts at row 2's top, 150 high.
void TFormGardCard::categoryCreate(ui::WinControl* Tab) {
    fw::ControlRows r(Tab, Tab->clientWidth() - 8, 270);
    ButtonSpecialPFCategory = r.Button("ButtonSpecialPFCategory", "&3. Категория"_cp,
                                       "Выбор категории физического лица из справочника"_cp, 0, 8, 136);
    EditSpecialPFCategory = r.Display("EditSpecialPFCategory", "Категория физического лица"_cp, 0, 150);
    auto* host = Tab->add<ui::Panel>(std::string(kCategoryList));
    host->setBounds(8, r.Top(2), Tab->clientWidth() - 16, 150);
    host->setBevelOuter(ui::bvNone);
    CategoryPeriods = listCreate(host, kCategoryList);
    auto* caption = Tab->add<ui::Label>("LabelCategoryPeriods");  // above the list, not centred on it
    caption->setBounds(8, r.Top(1) + 4, 10, 17);
    caption->setAutoSize(true);
    caption->setCaption(" &5. Периоды действия \"Категории\": "_cp);
    // The caption's accelerator moves focus into the list box.
    caption->setFocusControl(CategoryPeriods->Master().list().listBox());
    // Only here does the button get its handler; the return skips the hiding below.
    if (Features.CategoryEdited) {
        ButtonSpecialPFCategory->onClick = [this] { ButtonSpecialPFCategoryClick(); };
        return;
    }
    // The list lives inside host, so hiding host hides the list too.
    for (ui::Control* control : {static_cast<ui::Control*>(ButtonSpecialPFCategory),
                                 static_cast<ui::Control*>(EditSpecialPFCategory), static_cast<ui::Control*>(caption),
                                 static_cast<ui::Control*>(host)})
        neverShown(control);
}

// Nothing changes when there is no instance or the choice is cancelled. Otherwise the display is
// refreshed and focus moves to the periods, which the user sets next.
void TFormGardCard::ButtonSpecialPFCategoryClick() {
    const THeadVarItem* item = instance();
    if (!item || !bookChoose("ПФР Категория"_cp, categoryBook(*item), kCategoryField, "- Категория выбрана. Код "_cp)) return;
    CategoryShow();
    CategoryPeriods->Master().list().listBox()->setFocus();
}

// Shows the code text of the kept category field as the year book of the category file reads it.
void TFormGardCard::CategoryShow() {
    const THeadVarItem* item = instance();
    EditSpecialPFCategory->setText(yearBook(item ? categoryBook(*item) : std::string()).CodeText(kept(kCategoryField)));
}

void TFormGardCard::ActualAddressShow() {
    EditSpecialPFARus->setText(fw::AddressLine(address(CardActualAddressFields())));
}

// The display is refreshed only when the address dialog saved.
void TFormGardCard::ActualAddressEdit() {
    if (addressRun("Адрес фактический"_cp, CardActualAddressFields())) ActualAddressShow();
}

// Stores an empty address in every actual-address field, then refreshes the display.
void TFormGardCard::BitBtnSpecialPFARusClearClick() {
    addressSet(CardActualAddressFields(), fw::TAddress{});
    ActualAddressShow();
}

}  // namespace rost16a
