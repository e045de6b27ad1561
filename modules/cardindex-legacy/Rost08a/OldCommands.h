// The card-index window's commands on the older payroll package: the
// backup of its tables and the synchronisation switch. The switch is the
// instance's; the menu item shows it. From the working year 2015 the
// package is no longer kept in step: the item is off and the switch with it,
// each time the window refreshes its commands.
#pragma once

#include "HeadVar.h"
#include "Rost16a/window/Gard.h"

namespace rost08a {

// The working years whose cards may reach the package.
inline constexpr int kSyncYearLast = 2014;

// The window's items of the commands, placed in its service menu.
void OldCommandsBuild(THeadVarItem& Item, rost16a::TFormGard& Window);
void OldCommandsUpdate(THeadVarItem& Item, rost16a::TFormGard& Window, bool ServicesOn);

}  // namespace rost08a
