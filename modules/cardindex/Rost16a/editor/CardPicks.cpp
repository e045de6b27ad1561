// The main tab's pickers: the identity-document kind from the reference
// book, the countries and the address in Russia from the address module,
// each with the display that shows its choice.
#include "CardInfo.h"
#include "FormGardCard.h"
#include "files/OmFile.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

constexpr std::string_view kDocKindField = "ФМ"_cpv;
constexpr std::string_view kCitizenshipField = "ФГ"_cpv;
constexpr std::string_view kResidenceField = "ЖС"_cpv;
constexpr std::string_view kRussia = "643";

std::string docBook(const THeadVarItem& item) { return item.SystemFolder + "DocumFNS.OmB"; }
std::string yearStart(const THeadVarItem& item) { return fw::YearDigits(item.Year) + "0101"; }

// The book's entry of Code valid on the first day of the working year.
std::string bookEntry(const THeadVarItem& item, const std::string& Book, const std::string& Code) {
    std::string entry;
    static_cast<void>(item.Xano10a->FindKOfPeriodKod(Book, yearStart(item), Code, "", entry));
    return entry;
}

std::string countryName(const THeadVarItem* item, const std::string& Code) {
    return item && item->Yepo08a ? item->Yepo08a->CountryNameOfKod(Code, "") : std::string();
}

}  // namespace

std::string TFormGardCard::bookCodeText(const std::string& Book, const std::string& Code) const {
    std::string name;
    if (const THeadVarItem* item = instance(); item && item->Xano10a && !Code.empty())
        name = item->Xano10a->FindNameOf(Book, bookEntry(*item, Book, Code), "");
    return CodeNameText(Code, name);
}

void TFormGardCard::DocKindShow() {
    const THeadVarItem* item = instance();
    EditDoc->setText(bookCodeText(item ? docBook(*item) : std::string(), kept(kDocKindField)));
}

bool TFormGardCard::bookChoose(const std::string& Book, std::string_view Field, const std::string& Chosen) {
    const THeadVarItem* item = instance();
    if (!item || !item->Xano10a) return false;
    std::string entry = bookEntry(*item, Book, kept(Field));
    if (!item->Xano10a->ExecutePeriodK("", Book, entry, yearStart(*item))) return false;
    const std::string code = item->Xano10a->FindKodOf(Book, entry, "");
    keptSet(Field, code);
    om::LogWrite(0, Chosen + code + "\" (" + entry + ")");
    return true;
}

void TFormGardCard::ButtonDocClick() {
    const THeadVarItem* item = instance();
    if (!item || !bookChoose(docBook(*item), kDocKindField, "- Документ выбран. Код \""_cp)) return;
    DocKindShow();
    EditDocSer->setFocus();
}

void TFormGardCard::CitizenShow() {
    const std::string code = kept(kCitizenshipField);
    EditCitizen->setText(countryName(instance(), code));
    if (!EditINNOther) return;  // the country's name is all the citizenship shows
    const bool foreign = !code.empty() && code != kRussia;
    LabelINNOther->setEnabled(foreign);
    LabelINNOtherInfo->setEnabled(foreign);
    EditINNOther->setReadOnly(!foreign);
    EditINNOther->setColor(foreign ? ui::clWindow : ui::clBtnFace);
}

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

void TFormGardCard::AddressShow() { EditARus->setText(AddressLine(address(CardAddressFields()))); }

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
    if (!addressRun("Адрес в России"_cp, CardAddressFields())) return;
    AddressShow();
    ButtonAOtherCountry->setFocus();
}

void TFormGardCard::OtherCountryShow() {
    const std::string code = kept(kResidenceField);
    EditAOtherCountry->setText(countryName(instance(), code));
    BitBtnAOtherCountryClear->setEnabled(om::StrToIntLead(code) != 0);
}

void TFormGardCard::ButtonAOtherCountryClick() {
    countryChoose("Страна проживания"_cp, kResidenceField, &TFormGardCard::OtherCountryShow, EditAOther);
}

void TFormGardCard::BitBtnAOtherCountryClearClick() {
    keptSet(kResidenceField, "");
    OtherCountryShow();
}

}  // namespace rost16a
