/*
 * Derives a package's state from which marker files exist, and maps each state to its list column,
 * icon and status texts. One table, indexed by the enum value, holds the icon and the download and
 * install texts. The column form keeps Postpone as an empty cell and reads anything unknown back
 * as Postpone.
 */
#include "PackageState.h"

#include <array>
#include <string>

#include "Markers.h"
#include "os/files.h"

namespace upd {

namespace {

struct StateRow {
    int icon;
    std::string_view download;
    std::string_view install;
};

// Row order must match the enum values: row 3 is Done (icon 4) and row 6 is Obsolete (icon 8).
constexpr std::array<StateRow, 7> kStates = {{
    {2, "Отложить загрузку"_cpv, "Отложить установку"_cpv},
    {3, "Загрузка отклонена"_cpv, "Установка отклонена"_cpv},
    {5, "Загрузка не завершена"_cpv, "Установка не завершена"_cpv},
    {4, "Загрузка выполнена"_cpv, "Установка выполнена"_cpv},
    {6, "Отклонить загрузку"_cpv, "Отменить установку"_cpv},
    {7, "Выполнить загрузку"_cpv, "Выполнить установку"_cpv},
    {8, "Недоступно (устарело)"_cpv, "Недоступно (устарело)"_cpv},
}};

// No bounds check is made: the state must be one of the seven enum values.
const StateRow& rowOf(PackageState State) { return kStates[static_cast<std::size_t>(State)]; }

bool exists(std::string_view Base, std::string_view Marker) {
    return os::fileExists(std::string(Base) + std::string(Marker));
}

}  // namespace

PackageState PackageStateGet(std::string_view Base) {
    // ._NO outranks every other marker, and an unfinished .log outranks ._X_. A package that is
    // rejected or interrupted therefore shows that state even after it was marked obsolete.
    if (exists(Base, kMarkerNo)) return PackageState::Rejected;
    if (exists(Base, kMarkerLog)) return PackageState::NotFinished;
    if (exists(Base, kMarkerObsolete)) return PackageState::Obsolete;
    if (exists(Base, kMarkerOk)) return PackageState::Done;
    return PackageState::ToDo;
}

bool PackageStateActive(PackageState State) {
    return State == PackageState::Postpone || State == PackageState::NotFinished ||
           State == PackageState::RejectNow || State == PackageState::ToDo;
}

std::string PackageStateColumn(PackageState State) {
    // Example: Done gives "3" and Postpone gives "".
    return State == PackageState::Postpone ? std::string() : std::to_string(static_cast<int>(State));
}

PackageState PackageStateOfColumn(std::string_view Column) {
    // Only a single digit from 1 to 6 is accepted. "", "0", "7" and "12" all read as Postpone, so
    // Column followed by OfColumn gives back every state.
    if (Column.size() == 1 && Column[0] >= '1' && Column[0] <= '6') return PackageState(Column[0] - '0');
    return PackageState::Postpone;
}

int PackageStateIcon(PackageState State) { return rowOf(State).icon; }

std::string_view DownloadStatusText(PackageState State) { return rowOf(State).download; }

std::string_view InstallStatusText(PackageState State) { return rowOf(State).install; }

}  // namespace upd
