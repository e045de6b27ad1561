// "Добавить из...": an employee's card copied from the card index of another
// working year into the group open in the card-index window, under the
// first free number of the current year. The copy carries what the card
// editor holds and nothing else (no memberships, counters or fields of
// other modules); it keeps the card's internal code unless the current
// year has that code already, when it is added only after three
// confirmations and gets a new one.
#pragma once

#include <functional>
#include <string>

#include "db/OmBase.h"

namespace rost16a {

class TFormGard;

// Where the year and the card come from: the two pickers.
struct OtherYearPickers {
    std::function<bool(int InstanceId, std::string& Year)> Year;
    std::function<bool(int InstanceId, const std::string& Year, om::TOmBase& Record)> Card;
};
const OtherYearPickers& OtherYearPickersStandard();

void OtherYearAdd(TFormGard& Window, const OtherYearPickers& Pickers = OtherYearPickersStandard());

}  // namespace rost16a
