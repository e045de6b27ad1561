// What the item editors of the card and document modules share: the
// published handlers that several editors have under the same names.
#pragma once

#include <string>
#include <string_view>

#include "ui/ui.h"

namespace fw {

// EditName2Exit: trims the patronymic and sets the sex from its ending.
// An ending that tells nothing leaves the combo box as it was.
void PatronymicExit(ui::Edit& EditName2, ui::ComboBox& ComboBoxSex);
// "Мужской", "Женский", or empty when the ending does not tell.
std::string SexOfPatronymic(std::string_view Patronymic);

// EditINNChange: the length of the number, " - " and what its check says.
std::string InnInfoText(std::string_view Inn);

}  // namespace fw
