// The tables of the older payroll package "Окладия", which keeps one working
// year at a time in dBase tables of the folder Rostum beside the system
// folder, and earlier years in archive tables. Its year lies in
// "Rostum.ini", its archived years in "Rostum.dba", and its own list
// "Sync.cod" names, row by row, the tables that take part in each step of
// rolling the year: a step runs for every live row whose column of that step
// is not empty, on the files that match the row's name with the working
// extension (FILEEXT) or the archive extension (FILEARC).
//
// Every step logs what it does, stops at the first failing record or file
// (what was changed stays changed) and lets window messages run after every
// record and file. A name from Sync.cod never leads out of the folder: a row
// whose name or extension holds a folder separator or ".." is logged and
// passed over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OldPackage.h"
#include "oldpackage/OldTables.h"

namespace tamo {

// Copies every file of the package's folder into a new folder named by the
// date and time beneath PathSys + "RostumBak/"; Folder gets its path even
// when the copy fails. True when every file was copied.
bool RostumBackup(std::string& Folder);

using TableRead = fw::OldTableRead;

class TRostum {
public:
    // Status: where a step shows what it does (the main window's status bar).
    using StatusShow = std::function<void(const std::string& Text)>;
    explicit TRostum(StatusShow Status = {});

    // Whether "Rostum.dba" holds a live record of the year. A missing table
    // is logged and holds none; Error is set when the table cannot be read.
    bool ArchiveYearFind(const std::string& Year, bool& Error);
    // The distinct years of the live records of "Rostum.dba", in the order
    // of their first appearance (texts compared exactly).
    TableRead ArchiveYearsRead(std::vector<std::string>& Years);
    // Writes the year into every live record of "Rostum.ini"; a missing
    // table fails.
    bool RostumIniYearWrite(const std::string& Year);

    // The steps of Sync.cod; a missing Sync.cod makes each a step done.
    // YARCDEL: the year's records of the archive tables are deleted.
    bool ArchiveYearDelete(const std::string& Year);
    // YARCAPP: the live records of each working table are added to its
    // archive table as records of the year.
    bool ArchiveYearAppend(const std::string& Year);
    // YEARDEL: every record of the working tables is deleted.
    bool WorkingTablesClear();
    // YEARSET: the year goes into every live record of the working tables.
    bool WorkingYearSet(const std::string& Year);
    // YEARARC: the working tables are emptied and the year's records move
    // from the archive tables into them, with the year "0".
    bool ArchiveYearSelect(const std::string& Year);

private:
    StatusShow status_;
};

// The steps of a new year, bound to the package's tables.
OldPackageSteps RostumSteps(TRostum::StatusShow Status);

}  // namespace tamo
