// The card-index window's service menu in the older builds: neither the
// bank list nor the name variants existed then; the build's own commands on
// the package follow the list print, then a separator and the
// synchronisation switch's item, which shows the instance's switch.
#pragma once

#include <vector>

#include "OldBases.h"
#include "Rost16a/window/Gard.h"

namespace oldbases {

// Before: the items placed after the list print, After: those after the
// switch's item; each already in the service menu. The switch's item,
// ticked as the switch starts.
ui::MenuItem* OldServiceMenuBuild(TOldBases& Bases, rost16a::TFormGard& Window,
                                  const std::vector<ui::MenuItem*>& Before, const std::vector<ui::MenuItem*>& After);

// The window's item of that name, or none.
ui::MenuItem* OldMenuItem(const rost16a::TFormGard& Window, const char* Name);

// The switch's item clicked: a ticked item is unticked only after the
// question; the switch then takes the item's state, enabled or not.
void SyncOldClick(TOldBases& Bases, ui::MenuItem& SyncOld);

inline constexpr const char* kSyncOldItem = "MenuServSyncOld";

}  // namespace oldbases
