// The package's dBase tables: each operation opens a table, works on it and
// closes it again, so nothing is held open between operations while the
// package's own programs may use the files. A record whose flag byte is not
// a blank is deleted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dbf/OzBase.h"

namespace fw {

enum class OldTableRead { Done, Missing, Failed };

bool OldRecordLive(const om::TOzBase& Table);

using OldTableWork = std::function<bool(om::TOzBase& Table)>;
// Opens the table, works on it and closes it; false when it did not open,
// the work failed or an error flag was left on the table.
bool OldTableRun(const std::string& Path, const OldTableWork& Work);

// Every record from the first that can be reached and read, deleted ones
// included, until Visit answers false (window messages run after each); false when a record could not be
// reached or read (the walk stops there) or Visit stopped it.
bool OldRecordsVisit(om::TOzBase& Table, const std::function<bool(int N)>& Visit);

// The files of Folder whose names match Mask ("*" and "?"), in the
// listing's order.
std::vector<std::string> OldMaskFiles(const std::string& Folder, std::string_view Mask);

// A part of a file name from Sync.cod must not lead out of the package's
// folder: no separator and no "..".
bool OldNamePartSafe(std::string_view Part);

}  // namespace fw
