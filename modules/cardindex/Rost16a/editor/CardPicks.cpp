// The main tab's pickers: the identity-document kind from the reference
// book, the countries and the address in Russia from the address module,
// each with the display that shows its choice.
#include "cards/CardInfo.h"
#include "FormGardCard.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

constexpr fw::Field kDocKindField = "ФМ"_fld;
constexpr fw::Field kCitizenshipField = "ФГ"_fld;
constexpr fw::Field kResidenceField = "ЖС"_fld;
// CitizenShow compares the citizenship code with this to decide whether the foreign INN can be
// edited.
constexpr std::string_view kRussia = "643";

// The document-kind book comes from the instance's system folder, not its year folder.
std::string docBook(const THeadVarItem& item) { return item.SystemFolder + "DocumFNS.OmB"; }

std::string countryName(const THeadVarItem* item, const std::string& Code) {
    return item && item->Yepo08a ? item->Yepo08a->CountryNameOfKod(Code, "") : std::string();
}

}  // namespace

// A missing instance still builds a book, with a null Xano10a and year 0.
fw::YearBook TFormGardCard::yearBook(const std::string& File) const {
    const THeadVarItem* item = instance();
    return {item ? item->Xano10a.get() : nullptr, File, item ? item->Year : 0};
}

void TFormGardCard::DocKindShow() {
    const THeadVarItem* item = instance();
    // With no instance the book's file name is empty.
    EditDoc->setText(yearBook(item ? docBook(*item) : std::string()).CodeText(kept(kDocKindField)));
}

bool TFormGardCard::bookChoose(const std::string& Caption, const std::string& Book, std::string_view Field, std::string_view Chosen) {
    std::string code = kept(Field);
    // The kept code is only a starting point: it is replaced only on a confirmed pick, and a
    // cancelled pick leaves the field as it was and returns false.
    if (!yearBook(Book).CodePick(Caption, code, Chosen)) return false;
    keptSet(Field, code);
    return true;
}

void TFormGardCard::ButtonDocClick() {
    const THeadVarItem* item = instance();
    // With no instance or a cancelled pick, nothing is shown again and the focus stays put.
    if (!item || !bookChoose("Документ физического лица"_cp, docBook(*item), kDocKindField, "- Документ выбран. Код "_cp)) return;
    DocKindShow();
    EditDocSer->setFocus();
}

void TFormGardCard::CitizenShow() {
    const std::string code = kept(kCitizenshipField);
    EditCitizen->setText(countryName(instance(), code));
    if (!EditINNOther) return;  // the country's name is all the citizenship shows
    // Foreign means a chosen code other than kRussia: "643" or an empty code keeps the foreign INN
    // read-only on the button-face colour, and any other code opens it.
    const bool foreign = !code.empty() && code != kRussia;
    LabelINNOther->setEnabled(foreign);
    LabelINNOtherInfo->setEnabled(foreign);
    EditINNOther->setReadOnly(!foreign);
    EditINNOther->setColor(foreign ? ui::clWindow : ui::clBtnFace);
}

// Serves both country pickers. A confirmed pick stores the code, refreshes through the given Show
// member and moves the focus to Next. With no instance, no address module or a cancelled pick,
// nothing changes.
void TFormGardCard::countryChoose(const std::string& Caption, std::string_view Field, void (TFormGardCard::*Show)(),
                                  ui::WinControl* Next) {
    const THeadVarItem* item = instance();
    std::string code = kept(Field), name;
    if (!item || !item->Yepo08a || !item->Yepo08a->CountryExecuteKod(Caption, code, name)) return;
    keptSet(Field, code);
    (this->*Show)();
    Next->setFocus();
}

void TFormGardCard::ButtonCitizenClick() {
    countryChoose("Гражданство"_cp, kCitizenshipField, &TFormGardCard::CitizenShow, ButtonARus);
}

void TFormGardCard::AddressShow() { EditARus->setText(fw::AddressLine(address(CardAddressFields()))); }

// The address is read from the 21 fields, edited against the year folder's Init.OmB, and written
// back only when Execute succeeds.
bool TFormGardCard::addressRun(const std::string& Caption, const std::array<fw::Field, 21>& Fields) {
    const THeadVarItem* item = instance();
    fw::TAddress parts = address(Fields);
    if (!item || !item->Yepo08a ||
        !item->Yepo08a->Execute(Caption, "Адрес в России"_cp, item->YearFolder + "Init.OmB", parts))
        return false;
    addressSet(Fields, parts);
    return true;
}

void TFormGardCard::AddressEdit() {
    // The display is refreshed and the focus moved only after the address was accepted.
    if (!addressRun("Адрес в России"_cp, CardAddressFields())) return;
    AddressShow();
    ButtonAOtherCountry->setFocus();
}

void TFormGardCard::OtherCountryShow() {
    const std::string code = kept(kResidenceField);
    EditAOtherCountry->setText(countryName(instance(), code));
    // The clear button is enabled only when StrToIntLead of the stored code is nonzero.
    BitBtnAOtherCountryClear->setEnabled(om::StrToIntLead(code) != 0);
}

void TFormGardCard::ButtonAOtherCountryClick() {
    countryChoose("Страна проживания"_cp, kResidenceField, &TFormGardCard::OtherCountryShow, EditAOther);
}

void TFormGardCard::BitBtnAOtherCountryClearClick() {
    // Clearing stores an empty code and then refreshes the name and the clear button from it.
    keptSet(kResidenceField, "");
    OtherCountryShow();
}

}  // namespace rost16a
