// The card-index window's import of employees from the older payroll
// package's personnel table.
#pragma once

#include "Rost16a/HeadVar.h"
#include "Rost16a/window/Gard.h"

namespace rost07a {

void ImportCommand(rost16a::THeadVarItem& Item, rost16a::TFormGard& Window);

}  // namespace rost07a
