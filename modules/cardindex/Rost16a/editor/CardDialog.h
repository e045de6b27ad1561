// The card index's small dialogs: the shared dialog base with what the
// card index's dialogs add, their module's instance and the date their
// books are asked on.
#pragma once

#include <string>

#include "Rost16a/HeadVar.h"
#include "carddialogs/CardDialog.h"

namespace rost16a {

class TFormCardDialog : public fw::TFormCardDialog {
public:
    using fw::TFormCardDialog::TFormCardDialog;

protected:
    THeadVarItem* Instance() const;
    // The date the dialog's book is asked on: the start as YYYYMMDD, or the
    // first day of the working year when there is none or the build asks
    // its books on that day whatever the period.
    std::string KeyDate(const ui::Edit& Start) const;
};

}  // namespace rost16a
