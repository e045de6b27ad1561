/*
 * Converts period dates between the stored YYYYMMDD form and the DD.MM.YYYY text the dialog edits,
 * through the shared date helpers.
 */
#include "PeriodDates.h"

#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace gumo {

std::string PeriodDateShown(std::string_view Stored) {
    return Stored.size() == 8 ? om::YMDToDMYPlain(Stored) : std::string();
}

std::string PeriodDateStored(std::string_view Shown) {
    const std::string text = om::StrTrim(Shown);
    if (text.size() != 10) return {};
    return om::DMYToYMD(text, om::DMYToYMDPlain(text));
}

}  // namespace gumo
