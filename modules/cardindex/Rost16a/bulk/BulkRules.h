// The rules of the bulk setters that need no window: which cards the
// check-list counts as having periods of a kind, and how a common period
// goes into a card's list of that kind with overlap prevention. Dates are
// YYYYMMDD texts compared as texts, an empty text smaller than any other;
// an empty end marks an open period.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/PropList.h"

namespace rost16a {

// The periods of the card whose start and end fields are Start and End (the
// n-th values form the n-th period). With YearOn only those that touch the
// year YearText (four digits) count: an empty start or end stands for the
// year itself, so an open period or one without a start touches it.
int BulkPeriodCount(const om::PropList& Card, std::string_view Start, std::string_view End,
                    const std::string& YearText, bool YearOn);

// One row of a card's period list as the setters see it: trimmed texts.
struct BulkRow {
    std::string Start;
    std::string End;
    std::string Code;
};

// What overlap prevention does with a new period S..E over the rows (in
// display order): refuse it because of one row, or close open earlier rows
// on the day before S and, for an open new period, end it the day before
// the earliest later row.
struct BulkPlan {
    std::optional<std::size_t> RefusedBy;
    std::vector<std::size_t> Closed;  // rows whose end becomes ClosingDay
    std::string ClosingDay;
    // Later rows that shortened the new period, each with the end it gave.
    std::vector<std::pair<std::size_t, std::string>> Shortenings;
    std::string End;  // the new period's end
};
BulkPlan BulkPlanMake(const std::vector<BulkRow>& Rows, const std::string& Start, const std::string& End);

// Whether a period added without prevention meets a row of the list by the
// rules of the card check on save (an open end lasts for ever).
std::optional<std::size_t> BulkOverlapFound(const std::vector<BulkRow>& Rows, const std::string& Start,
                                            const std::string& End);

// A date of the setters' messages: a valid date DD.MM.YYYY, another
// non-empty text cut into its parts unchecked, an empty one empty.
std::string BulkDateShow(const std::string& Text);

}  // namespace rost16a
