// "&0. Запомнить" and "&1. Восстановить": the main data and the address in
// Russia kept in the settings record of the year folder, which every user
// of the year shares.
#include <ranges>

#include "FormGardCard.h"
#include "prompt/OmMsg.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

// An edit and the settings field that remembers its text.
struct RememberedEdit {
    ui::Edit* TFormGardCard::*Edit;
    std::string_view Field;
};

constexpr RememberedEdit kEdits[] = {
    {&TFormGardCard::EditName, "ХФФ"_cpv},       {&TFormGardCard::EditName1, "ХФИ"_cpv},
    {&TFormGardCard::EditName2, "ХФО"_cpv},      {&TFormGardCard::EditINN, "ХФИНН"_cpv},
    {&TFormGardCard::EditDateBorn, "ХФДр"_cpv},  {&TFormGardCard::EditDocSer, "ХФМс"_cpv},
    {&TFormGardCard::EditDocNum, "ХФМн"_cpv},    {&TFormGardCard::EditAOther, "ХЖА"_cpv},
};

// A code the editor keeps and the settings field that remembers it.
struct RememberedCode {
    std::string_view Card;
    std::string_view Field;
};

constexpr RememberedCode kCodes[] = {
    {"ФМ"_cpv, "ХФМ"_cpv},
    {"ФГ"_cpv, "ХФГ"_cpv},
    {"ЖС"_cpv, "ХЖС"_cpv},
};

constexpr std::string_view kSexField = "ХФП"_cpv;
constexpr std::string_view kStatusField = "ХФС"_cpv;

// The remembered index of an item; the first item for an empty value or one
// the combo box does not have.
void comboRestore(ui::ComboBox& combo, const std::string& index) {
    const int item = om::StrToIntLead(index);
    combo.setItemIndex(item >= 0 && item < combo.items().size() ? item : 0);
}

void told(bool stored, const std::string& storedText, const std::string& failedText) {
    if (stored)
        om::MessageOK("Сообщение"_cp, storedText, "OK");
    else
        om::MessageCancel("Сообщение"_cp, failedText, "Отмена"_cp);
}

}  // namespace

void TFormGardCard::BitBtnMainSaveClick() {
    mainDataRemember();
    if (om::MessageOKCancel("Внимание!"_cp,
                            "\rЗапомнить указанный \"Адрес в России\"\rдля восстановления в дальнейшем?\r"_cp,
                            "Запомнить"_cp, "Нет"_cp) == 1)
        addressRemember();
}

void TFormGardCard::mainDataRemember() {
    THeadVarItem* item = instance();
    bool stored = false;
    if (item && item->IniDUse) {
        fw::TIniDUse& ini = *item->IniDUse;
        static_cast<void>(ini.Read());  // a missing record leaves the values empty
        for (const RememberedEdit& e : kEdits) ini.ValueSet(e.Field, om::StrTrim((this->*e.Edit)->text()));
        for (const RememberedCode& c : kCodes) ini.ValueSet(c.Field, om::StrTrim(kept(c.Card)));
        ini.ValueSet(kSexField, om::IntToText(ComboBoxSex->itemIndex()));
        ini.ValueSet(kStatusField, om::IntToText(ComboBoxStatus->itemIndex()));
        stored = ini.Write();
    }
    told(stored, "\rОсновные сведения запомнены!\r"_cp, "\rОсновные сведения НЕ запомнены!\r"_cp);
}

void TFormGardCard::addressRemember() {
    THeadVarItem* item = instance();
    bool stored = false;
    if (item && item->IniDUse) {
        fw::TIniDUse& ini = *item->IniDUse;
        static_cast<void>(ini.Read());
        for (std::string_view field : CardAddressFields() | std::views::transform(&fw::Field::code))
            ini.ValueSet(field, kept(field));
        stored = ini.Write();
    }
    told(stored, "\r\"Адрес в России\" запомнен!\r"_cp, "\r\"Адрес в России\" НЕ запомнен!\r"_cp);
}

void TFormGardCard::BitBtnMainLoadClick() {
    THeadVarItem* item = instance();
    if (!item || !item->IniDUse) return;
    fw::TIniDUse& ini = *item->IniDUse;
    static_cast<void>(ini.Read());  // without a record every value is empty
    if (om::MessageOKCancel("Внимание!"_cp, "\rЗаменить имеющиеся основные сведения\rна ранее запомненные?\r"_cp,
                            "Заменить"_cp, "Отмена"_cp) == 1)
        mainDataRestore(ini);
    if (om::MessageOKCancel("Внимание!"_cp, "\rЗаменить указанный адрес в России\rна ранее запомненный?\r"_cp,
                            "Заменить"_cp, "Отмена"_cp) == 1)
        addressRestore(ini);
}

void TFormGardCard::mainDataRestore(const fw::TIniDUse& Remembered) {
    for (const RememberedEdit& e : kEdits) (this->*e.Edit)->setText(om::StrTrim(Remembered.Value(e.Field)));
    for (const RememberedCode& c : kCodes) keptSet(c.Card, om::StrTrim(Remembered.Value(c.Field)));
    comboRestore(*ComboBoxSex, Remembered.Value(kSexField));
    comboRestore(*ComboBoxStatus, Remembered.Value(kStatusField));
    InfoLabelsRefresh();
    DocKindShow();
    CitizenShow();
    OtherCountryShow();
}

void TFormGardCard::addressRestore(const fw::TIniDUse& Remembered) {
    for (std::string_view field : CardAddressFields() | std::views::transform(&fw::Field::code))
        keptSet(field, Remembered.Value(field));
    AddressShow();
}

}  // namespace rost16a
