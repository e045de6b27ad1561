// The state of a package, as both wizards derive it from the markers and
// show it: in the first list column (0 as the empty text), as an icon and as
// a status text.
#pragma once

#include <string>
#include <string_view>

namespace upd {

enum class PackageState {
    Postpone = 0,     // chosen by the user
    Rejected = 1,     // <base>._NO
    NotFinished = 2,  // <base>.log
    Done = 3,         // <base>._OK
    RejectNow = 4,    // chosen by the user
    ToDo = 5,         // no marker: to be fetched or installed
    Obsolete = 6,     // <base>._X_
};

// The markers are tested in the order ._NO, .log, ._X_, ._OK; the first
// that exists decides.
PackageState PackageStateGet(std::string_view Base);

// Shown without "Показать все обновления": 0, 2, 4 and 5.
bool PackageStateActive(PackageState State);

std::string PackageStateColumn(PackageState State);
PackageState PackageStateOfColumn(std::string_view Column);

// The index of the state's icon in the wizards' image list.
int PackageStateIcon(PackageState State);

std::string_view DownloadStatusText(PackageState State);
std::string_view InstallStatusText(PackageState State);

}  // namespace upd
