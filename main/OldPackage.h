// What a new year up to 2014 does to the tables of the older payroll
// package "Окладия", which lie in the folder Rostum beside the system
// folder. The table operations themselves belong to the package's year
// archive; the main window is handed them as these steps, each true on
// success. ArchiveYearFind tells whether the year is in the archive and
// sets Error when the archive cannot be read.
#pragma once

#include <functional>
#include <string>

namespace tamo {

struct OldPackageSteps {
    using YearStep = std::function<bool(const std::string& Year)>;
    std::function<bool(const std::string& Year, bool& Error)> ArchiveYearFind;
    YearStep ArchiveYearDelete;
    YearStep ArchiveYearAppend;
    std::function<bool()> WorkingTablesClear;
    YearStep RostumIniYearWrite;
    YearStep WorkingYearSet;

    bool Complete() const {
        return ArchiveYearFind && ArchiveYearDelete && ArchiveYearAppend && WorkingTablesClear &&
               RostumIniYearWrite && WorkingYearSet;
    }
};

// The package is in use when its "Rostum.ini" is there.
bool RostumIniExists();

}  // namespace tamo
