/*
 * Builds the texts the card editors show beside their fields, and applies a patronymic's sex to a
 * combo box. Each helper is a thin wrapper over the om string, INN, SNILS and date routines.
 */
#include "CardInfo.h"

#include <array>

#include "strings/OmDate.h"
#include "strings/OmINN.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

// The check's code is handed back to the text routine, so the verdict uses that routine's wording
// for the code InnCheck gave. The count is the stored text's size.
std::string InnInfoText(std::string_view Inn) {
    return om::IntToText(int(Inn.size())) + " - " + om::InnErrorTextChar(Inn, om::InnCheck(Inn));
}

std::string SnilsInfoText(std::string_view Snils) {
    return om::IntToText(int(Snils.size())) + " - " + om::SnilsErrorTextChar(Snils, om::SnilsCheck(Snils));
}

std::string DateInfoText(std::string_view Date) { return om::DMYWeekDayName(Date, "ДД.ММ.ГГГГ"_cp); }

std::string DocNumInfoText(std::string_view Series, std::string_view Number) {
    return om::IntToText(int(Series.size())) + " / " + om::IntToText(int(Number.size()));
}

std::string SexOfPatronymic(std::string_view Patronymic) {
    struct Ending {
        std::string text;
        std::string sex;
    };
    // The two-letter endings come first: a patronymic ending in both kinds
    // is read by the shorter one.
    static const std::array<Ending, 4> endings = {{{"ИЧ"_cp, "Мужской"_cp},
                                                   {"НА"_cp, "Женский"_cp},
                                                   {"ОГЛЫ"_cp, "Мужской"_cp},
                                                   {"КЫЗЫ"_cp, "Женский"_cp}}};
    // Endings are tried in array order and the first match returns. "ИВАНОВИЧ" stops at "ИЧ",
    // while a patronymic ending in "ОГЛЫ" fails the first two and matches the third.
    for (const Ending& ending : endings)
        if (Patronymic.ends_with(ending.text)) return ending.sex;
    return {};
}

void PatronymicExit(ui::Edit& EditName2, ui::ComboBox& ComboBoxSex) {
    const std::string patronymic = om::StrTrim(EditName2.text());
    EditName2.setText(patronymic);
    const std::string sex = SexOfPatronymic(patronymic);
    if (sex.empty()) return;
    // Every item equal to the sex is selected in turn, so with duplicate items the last one stays
    // selected. No equal item leaves the index as it was.
    for (int i = 0; i < ComboBoxSex.items().size(); ++i)
        if (ComboBoxSex.items()[i] == sex) ComboBoxSex.setItemIndex(i);
}

std::string CodeNameText(const std::string& Code, const std::string& Name) {
    return Code.empty() ? "---=== ОТСУТСТВУЕТ ===---"_cp : Code + " - \"" + Name + "\"";
}

std::string AddressLine(const TAddress& Address) {
    TAddress trimmed;
    // trimmed starts default-constructed and every part is overwritten here, so afterwards it
    // mirrors Address part for part.
    for (std::size_t part = 0; part < Address.size(); ++part) trimmed[part] = om::StrTrim(Address[part]);
    trimmed[afIndex] = Address[afIndex];  // shown as stored
    return AddrTextBuild(", ", false, AddrPartsOf(trimmed));
}

}  // namespace fw
