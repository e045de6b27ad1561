// What the download wizard shows and does per package state: the Ins and
// Del transitions, which buttons are enabled, the look of the Ins button,
// the size text and the reasons of the delete question.
#pragma once

#include <string>
#include <string_view>

#include "WizardFrame/WizardKind.h"
#include "update/PackageState.h"

namespace upd {

// Ins: 0, 1 and 4 become 5 and 5 becomes 0; the others stay.
PackageState InsToggled(PackageState State);
// Del: 0, 1 and 5 become 4; the others stay.
PackageState SkipApplied(PackageState State);
bool SkipEnabled(PackageState State);    // 0 and 5

InsLook InsLookOf(PackageState State);

// SIZERAR in kilobytes, rounded up: "1025" gives "2 Кб", "" gives "0 Кб".
std::string SizeText(std::string_view SizeRar);

// The two reason lines of the delete question.
DeleteReasons DeleteReasonsOf(PackageState State);

// The first question of a delete.
std::string DeleteQuestion(PackageState State, std::string_view Name);

}  // namespace upd
