// What a new year takes over from the year before: the year's record
// databases, copied record by record so that the copy holds no free space,
// and the card index's conversion markers, copied as they are.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tamo {

// The databases of a year in the order they are copied: the settings, the
// card index, then the journals of the document and list modules.
std::span<const std::string_view> YearBases();

// Copies the database SourceFolder + FileName into TargetFolder (replacing a
// file there) record by record. A missing source is no failure: a module
// that was never used has no journal.
bool BaseCopyRecords(const std::string& SourceFolder, std::string_view FileName, const std::string& TargetFolder);
// The same for a plain file, copied byte for byte with its date.
bool FileCopyPlain(const std::string& SourceFolder, std::string_view FileName, const std::string& TargetFolder);

// Copies every database of the year, then the conversion markers, from one
// year folder into another; stops at the first failure.
bool YearCopy(const std::string& SourceFolder, const std::string& TargetFolder);

// Whether copying Bases from SourceFolder would replace a database that
// TargetFolder already holds.
bool YearBasesWouldReplace(const std::string& SourceFolder, const std::string& TargetFolder,
                           std::span<const std::string_view> Bases);

}  // namespace tamo
