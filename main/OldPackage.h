// What a new year up to 2014 does to the tables of the older payroll
// package "Окладия", which lie in the folder Rostum beside the system
// folder. The table operations themselves belong to the package's year
// archive; the main window is handed them as these steps, each true on
// success. ArchiveYearFind tells whether the year is in the archive and
// sets Error when the archive cannot be read.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tamo {

struct OldPackageSteps {
    using YearStep = std::function<bool(const std::string& Year)>;
    std::function<bool(const std::string& Year, bool& Error)> ArchiveYearFind;
    YearStep ArchiveYearDelete;
    YearStep ArchiveYearAppend;
    std::function<bool()> WorkingTablesClear;
    YearStep RostumIniYearWrite;
    YearStep WorkingYearSet;
    // Copies the package's tables aside before any of them changes; Folder
    // names the copy (or the one that could not be made).
    std::function<bool(std::string& Folder)> Backup;

    bool Complete() const {
        return ArchiveYearFind && ArchiveYearDelete && ArchiveYearAppend && WorkingTablesClear &&
               RostumIniYearWrite && WorkingYearSet && Backup;
    }
};

// PathSys + "Rostum/".
std::string RostumFolder();
// The package's file of that name in whatever letter case it carries; empty
// when there is none.
std::string RostumFilePath(std::string_view Name);
// The package is in use when its "Rostum.ini" is there.
bool RostumIniExists();

// What a failure box adds about the copy of the package's tables: where the
// copy lies, or that it could not be made and the tables were left as they
// were. Empty when no copy was begun.
std::string RostumBackupTold(bool Made, const std::string& Folder);

}  // namespace tamo
