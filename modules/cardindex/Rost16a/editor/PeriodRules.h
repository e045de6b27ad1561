// The rules the card editor applies when a dated period of a list is added
// or changed: where a new period starts by default, which periods it
// overlaps, which open period it may close, and the texts of the boxes that
// ask. Dates are 8-character texts YYYYMMDD compared as texts; Year is the
// working year. A period list is a line table whose lines begin with the
// start and the end, these rules its table's rules (PeriodLineRules).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/LineRules.h"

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

inline constexpr std::size_t kPeriodStart = 0;
inline constexpr std::size_t kPeriodEnd = 1;

struct PeriodListKind {
    PeriodWords Words;
    std::optional<std::size_t> Code;  // the column the texts quote
    std::vector<std::size_t> Copied;  // columns a new period takes from the selected line
};

// A new period starts on the default start with the copied values of the
// selected line; a period from the dialog is held against every other line
// in the order the list shows them: an open period it overlaps may be
// closed on the day before its start, and each overlap is reported, to be
// sent back to the dialog or kept. Deleting asks with the period.
fw::LineRules PeriodLineRules(PeriodListKind Kind, std::function<int()> Year);

// The kind of the card's period list List (CardRecord.h); none for a list
// of another kind.
std::optional<PeriodListKind> PeriodKindOf(std::string_view List);

}  // namespace rost16a
