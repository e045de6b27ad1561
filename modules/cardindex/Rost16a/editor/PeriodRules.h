// The rules the card editor applies when a dated period of a list is added
// or changed: where a new period starts by default, which periods it
// overlaps, which open period it may close, and the texts of the boxes that
// ask. Dates are 8-character texts YYYYMMDD compared as texts; Year is the
// working year.
#pragma once

#include <string>
#include <vector>

namespace rost16a {

struct PeriodBounds {
    std::string Start;
    std::string End;
};

// In these rules an empty start counts as 1 January of the working year,
// unlike the padding other period look-ups use.
std::string PeriodStartOrYearStart(const std::string& Start, int Year);
// An empty end counts as lasting for ever.
std::string PeriodEndOrOpen(const std::string& End);
bool PeriodsOverlap(const PeriodBounds& New, const PeriodBounds& Existing, int Year);

// The day after the latest stored bound of Periods (in the order they were
// added), 1 January of the year when there is none; an invalid bound moves
// nothing.
std::string PeriodDefaultStart(const std::vector<PeriodBounds>& Periods, int Year);
// The day an open period ends when New closes it: the day before New's
// start, or that start itself when it is no valid date.
std::string PeriodClosingDay(const PeriodBounds& New, int Year);
// Existing is open and starts no later than Closing, so it may end then.
bool PeriodClosable(const PeriodBounds& Existing, const std::string& Closing);

// What the boxes call one kind of period list.
struct PeriodWords {
    std::string OpenFound;  // "\rОбнаружен открытый период ...:\r("
    std::string Removal;    // "\rУдалить запись о ...?\r"
    bool Coded;             // the list has a code that the texts quote
};

// A period as the boxes show it; Code is left out for an uncoded list.
struct PeriodShown {
    PeriodBounds Bounds;
    std::string Code;
};

std::string PeriodOpenText(const PeriodWords& Words, const PeriodShown& Open, const std::string& Closing);
std::string PeriodOverlapText(const PeriodWords& Words, const PeriodShown& Existing, const PeriodShown& New);
std::string PeriodRemovalText(const PeriodWords& Words, const PeriodShown& Period);

}  // namespace rost16a
