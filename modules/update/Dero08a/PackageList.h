// The rows of the install wizard: the packages in Source that have a
// descriptor, each with the state its markers in Data give, and what the
// wizard's buttons do to them. The window shows these rows; the rules live
// here so that they hold whatever draws them.
#pragma once

#include <string>
#include <vector>

#include "InstallRun.h"

namespace dero {

struct ListCounts {
    int Total = 0;
    int Active = 0;
    int Rejected = 0;
};

// Every folder of Source whose name does not begin with "." and that holds
// <name>/<name>.1st, in name order; SetOK._go of App is applied first. Only
// active rows unless ShowAll.
std::vector<RunRow> PackagesLoad(const InstallSetting& Setting, bool ShowAll, ListCounts& Counts);

// "Установить"/"Отложить" (Ins): 0, 1 and 4 become 5; 5 becomes 0 only at
// level 0, since a package with a level above 0 cannot be postponed.
upd::PackageState InstallToggled(upd::PackageState State, int Level);
// Whether "Отклонить" is enabled: states 0 and 5 at level 0.
bool InstallRejectAllowed(upd::PackageState State, int Level);
// "Отклонить" (Del), while allowed: the row becomes 4.
upd::PackageState InstallRejected(upd::PackageState State, int Level);

// "Подготовить обновление к повторной установке" for an installed package:
// its ._OK goes, so it is new (5) again. False when it could not be removed.
bool PackageReinstallPrepare(const InstallSetting& Setting, const std::string& Pkg);
// Deletes the package's markers in Data and its files in Source/<pkg>/, and
// the folder when it is empty then, each logged.
void PackageDelete(const InstallSetting& Setting, const std::string& Pkg);

}  // namespace dero
