/*
 * Looks up the dialog's instance by InstanceId; KeyDate keeps the stored start date unless it is
 * empty or the instance keys its books on the year start.
 */
#include "CardDialog.h"

#include "cards/YearBook.h"

namespace rost16a {

THeadVarItem* TFormCardDialog::Instance() const { return HeadVarItemGet(InstanceId); }

std::string TFormCardDialog::KeyDate(const ui::Edit& Start) const {
    const THeadVarItem* item = Instance();
    const std::string start = fw::DateStored(Start);
    if (!start.empty() && !(item && item->Features().BooksOnYearStart)) return start;
    return fw::YearStartYMD(item ? item->Year : 0);
}

}  // namespace rost16a
