// The entry the period dialogs share: a period's start, end and code in,
// and back when the user saved.
#pragma once

#include <string>

#include "document/LineDialog.h"

namespace rost16a {

inline bool PeriodDialogRun(fw::TFormLine& Dialog, std::string& Start, std::string& End, std::string& Code) {
    fw::Line period = {Start, End, Code};
    if (!Dialog.Run(period)) return false;
    Start = period[0];
    End = period[1];
    Code = period[2];
    return true;
}

}  // namespace rost16a
