// Working years: the range the program accepts, the year folders in the data
// folder and their marker "Year_._OK", without which a year from 2008 on
// cannot be opened.
#pragma once

#include <string>
#include <string_view>

namespace tamo {

inline constexpr int kYearFirst = 2003;
inline constexpr int kYearLast = 2018;
// From this year on a year folder needs its marker.
inline constexpr int kYearMarkedFrom = 2008;
// Up to this year the older payroll package fixes the working year.
inline constexpr int kOldYearLast = 2014;

// PathData + the year in four digits + "/".
std::string YearFolder(int Year);
bool YearMarked(int Year);
// Writes the marker into a year folder: one line and CR LF. A marker that
// could not be written whole is removed again, since its mere presence
// makes the year usable.
bool YearMarkerWrite(const std::string& Folder, std::string_view Line);

// The card index of a year folder: an empty one, made with the card index's
// own schema, when the folder holds none. The next new year starts from the
// card index of the year before: without one that year counts as missing.
bool YearCardIndexEnsure(const std::string& Folder, std::string_view Year);

// Whether the year may be opened: a year from 2008 on needs its marker. A
// year that may not is logged and refused with a box that points to the
// installation of the new year; asked from a dialog, the box tells to leave
// the dialog first.
bool YearOpenCheck(int Year, bool FromDialog = false);

// A year as the year dialogs keep it: the leading integer, filled with "0"
// on the right to four characters or cut to four ("201" gives "2010").
std::string YearTextNormal(std::string_view Text);

}  // namespace tamo
