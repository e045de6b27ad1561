// Writing classifier tables: the small classifier the system ships (a few
// real regions, districts, cities, settlements and streets in the
// classifier's layout) and any table a test needs.
#pragma once

#include <string>
#include <vector>

#include "dbf/OzBase.h"

namespace yepo08a {

using TTableRows = std::vector<std::vector<std::string>>;  // a value per field, Windows-1251

// Writes the table anew with these fields and rows; true when written.
bool TableWrite(const std::string& FileName, const std::vector<om::TOzField>& Fields, const TTableRows& Rows);

// The fields of a level table and of the abbreviations table.
const std::vector<om::TOzField>& LevelFields(bool Street);
const std::vector<om::TOzField>& AbbrFields();

// Writes the shipped classifier into the folder (ending with "/"): the
// abbreviations, the regions of country 643 and every lower level's table
// of each of those regions. True when every table was written.
bool ClassifierWrite(const std::string& Folder);

}  // namespace yepo08a
