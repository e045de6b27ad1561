// What the card editors derive from their fields as they are typed: the
// notes beside the identity numbers and dates, the sex a patronymic names,
// the one-line address in Russia and a reference-book entry as a display
// shows it.
#pragma once

#include <string>
#include <string_view>

#include "bindings/Yepo08a.h"
#include "ui/ui.h"

namespace fw {

// The length, " - " and the verdict of the personal INN check.
std::string InnInfoText(std::string_view Inn);
// The length, " - " and the verdict of the insurance number check.
std::string SnilsInfoText(std::string_view Snils);
// The weekday of a valid date DD.MM.YYYY, else "ДД.ММ.ГГГГ".
std::string DateInfoText(std::string_view Date);
// The lengths of the document's series and number, " / " between them.
std::string DocNumInfoText(std::string_view Series, std::string_view Number);

// "Мужской" or "Женский" by the patronymic's ending, compared exactly (the
// edit takes capitals only): "ИЧ", "НА", then "ОГЛЫ", "КЫЗЫ"; empty for any
// other ending.
std::string SexOfPatronymic(std::string_view Patronymic);
// EditName2Exit: trims the patronymic and chooses the item of the sex it
// names; an ending that tells nothing leaves the combo box as it was.
void PatronymicExit(ui::Edit& EditName2, ui::ComboBox& ComboBoxSex);

// A book entry as a display shows it: "---=== ОТСУТСТВУЕТ ===---" for no
// code, else the code, " - " and the name in double quotes.
std::string CodeNameText(const std::string& Code, const std::string& Name);

// The present parts of the address, trimmed, joined by ", "; codes never.
std::string AddressLine(const TAddress& Address);

}  // namespace fw
