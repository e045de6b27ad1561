// How the dates of a service period cross the module boundary ("YYYYMMDD")
// and how the dialog shows and edits them (DD.MM.YYYY).
#pragma once

#include <string>
#include <string_view>

namespace gumo {

// Eight characters become DD.MM.YYYY, also when they are no valid date
// (cut into day, month and year with dots); any other length is empty.
std::string PeriodDateShown(std::string_view Stored);

// The edit's text without its blanks: a valid date with any separators
// becomes YYYYMMDD, a text not ten characters long empty, and any other
// text its characters rearranged as YYYYMMDD.
std::string PeriodDateStored(std::string_view Shown);

}  // namespace gumo
