// The card-index window's commands of the build for 2007: the import from
// the older payroll package (menu "Правка", side panel, tool bar and the
// list's pop-up menu, all one command), and in the service menu the
// synchronisation switch and "Разрешить импорт", which the import waits
// for: the import commands are on only while it is ticked.
#pragma once

#include "HeadVar.h"
#include "Rost16a/window/Gard.h"

namespace rost07a {

void ImportCommandsBuild(THeadVarItem& Item, rost16a::TFormGard& Window);
// The switches like the other service commands, the import commands only
// when "Разрешить импорт" is ticked too.
void ImportCommandsUpdate(rost16a::TFormGard& Window, bool ServicesOn);

}  // namespace rost07a
