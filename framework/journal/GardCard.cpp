/*
 * Shared item-editor helpers: the sex told by a patronymic's upper-cased ending, the patronymic
 * trim that selects that sex in the combo box, and the INN info line built from the number's
 * length and its check result.
 */
#include "GardCard.h"

#include "strings/OmINN.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// The ending is compared after upper-casing, so "Иванович" and "ИВАНОВИЧ" both give "Мужской"; a
// patronymic with neither ending gives an empty string.
std::string SexOfPatronymic(std::string_view Patronymic) {
    const std::string upper = om::upperText(Patronymic);
    if (endsWith(upper, "ИЧ"_cpv) || endsWith(upper, "ОГЛЫ"_cpv)) return "Мужской"_cp;
    if (endsWith(upper, "НА"_cpv) || endsWith(upper, "КЫЗЫ"_cpv)) return "Женский"_cp;
    return {};
}

void PatronymicExit(ui::Edit& EditName2, ui::ComboBox& ComboBoxSex) {
    const std::string patronymic = om::StrTrim(EditName2.text());
    EditName2.setText(patronymic);
    const std::string sex = SexOfPatronymic(patronymic);
    if (sex.empty()) return;
    // Every entry equal to the sex is selected in turn, so with duplicate entries the last one
    // stays selected.
    for (int i = 0; i < ComboBoxSex.items().size(); ++i)
        if (ComboBoxSex.items()[i] == sex) ComboBoxSex.setItemIndex(i);
}

std::string InnInfoText(std::string_view Inn) {
    return om::IntToText(int(Inn.size())) + " - " + om::InnErrorTextChar(Inn, om::InnCheck(Inn));
}

}  // namespace fw
