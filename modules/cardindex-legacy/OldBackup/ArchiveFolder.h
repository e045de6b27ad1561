// The name of the next archive folder of the older package's tables: the
// day's stamp YYMMDD and a sequence number of at least two digits, one
// above the highest that the folder already holds for that day.
#pragma once

#include <string>

namespace oldbak {

// Folder is the older package's folder with its final "/"; TodayYMD is the
// day as YYYYMMDD. Every name of the day found is logged.
std::string ArchiveFolderName(const std::string& Folder, const std::string& TodayYMD);

}  // namespace oldbak
