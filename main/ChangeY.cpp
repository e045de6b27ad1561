/*
 * Fills the shared year dialog with this dialog's texts and accepts a year only inside the
 * program's range and past YearOpenCheck.
 */
#include "ChangeY.h"

#include "Years.h"
#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

TFormChangeY::TFormChangeY(ui::Component* Owner)
    : YearDialog(Owner, {.caption = "Требуемый рабочий год..."_cp,
                         .label = "Укажите требуемый рабочий год"_cp,
                         .okCaption = "Да"_cp,
                         .okHint = "Принять указанный рабочий год"_cp,
                         .cancelHint = "Не изменять рабочий год"_cp}) {}

bool TFormChangeY::YearAccept(int Year) {
    // && stops at a failed range check, so YearOpenCheck is never asked about a year outside the
    // range.
    return YearInRange(Year, "\rРабочий год может быть только в интервале:\r"_cp) && YearOpenCheck(Year, true);
}

}  // namespace tamo
