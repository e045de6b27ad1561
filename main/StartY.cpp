/*
 * Fills the shared year dialog with the first-run texts asking for the year the database begins.
 * It accepts a year only when YearInRange does, with its own message heading.
 */
#include "StartY.h"

#include "text/cp1251.h"

namespace tamo {

using om::operator""_cp;

TFormStartY::TFormStartY(ui::Component* Owner)
    : YearDialog(Owner, {.caption = "Год начала ведения Базы Данных"_cp,
                         .label = "Укажите год, с которого будет начата База Данных"_cp,
                         .okCaption = "Далее"_cp,
                         .okHint = "Продолжить стартовое определение Базы Данных"_cp,
                         .cancelHint = "Отменить стартовое определение Базы Данных"_cp}) {}

bool TFormStartY::YearAccept(int Year) {
    return YearInRange(Year, "\rГод начала ведения Базы Данных\rможет быть только в интервале:\r"_cp);
}

}  // namespace tamo
