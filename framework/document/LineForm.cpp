#include "LineForm.h"

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

PeriodMessages PeriodMessagesOf(const std::string& Subject, const std::string& Start, const std::string& End) {
    const std::string head = "\r" + Subject + "\r";
    return {
        .ErrorTitle = "Ошибка!"_cp,
        .QuestionTitle = "Ошибка!"_cp,
        .ReversedTitle = "Ошибка!"_cp,
        .StartWrong = head + "Дата начала указана НЕВЕРНО!\r("_cp + Start + ")\r",
        .EndWrong = head + "Дата окончания указана НЕВЕРНО!\r("_cp + End + ")\r",
        .EndMissing = head + "Дата окончания НЕ указана!\r"_cp,
        .Reversed = head + "Дата начала периода больше даты окончания!\r("_cp + Start + ") > (" + End + ")\r",
    };
}

std::string ComboItemCodeOf(const std::string& Item) { return om::StrTrim(om::StrBeforeChar(Item, '-')); }

std::string ComboItemNameOf(const std::string& Item) { return om::StrTrim(om::StrAfterChar(Item, '-')); }

}  // namespace fw
