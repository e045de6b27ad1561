// The backup of the older payroll package's tables: the dBase tables and
// settings files of its folder are copied into a new archive folder of the
// day inside it, and then each table copied (but the password table) is
// compacted in the package's folder; the archive keeps the tables with
// their deleted records. Every step goes to the daily log at level 0.
#pragma once

#include <string>

namespace oldbak {

// The work of the card-index window's backup command. Folder is the older
// package's folder with its final "/". The user is asked first.
void ServCopyOld(const std::string& Folder);

}  // namespace oldbak
