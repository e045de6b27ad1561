/*
 * Implements the rules in BulkRules.h. The plan for overlap prevention compares open ends as their
 * own starts, through collapsed. The plain overlap test uses the card check's own periods, through
 * CheckPeriodOf.
 */
#include "BulkRules.h"

#include "Rost16a/check/CheckRules.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace rost16a {

namespace {

std::vector<std::string> valuesOf(const om::PropList& Card, std::string_view Field) {
    std::vector<std::string> values;
    for (const om::Prop& p : Card.props())
        if (p.name == Field) values.emplace_back(p.value);
    return values;
}

// Takes the first four characters of the trimmed date, so "20170315" gives "2017". An empty date
// stands for the year asked about.
std::string yearOf(const std::string& Date, const std::string& YearText) {
    const std::string trimmed = om::StrTrim(Date);
    return trimmed.empty() ? YearText : trimmed.substr(0, 4);
}

// The day before Date, or Date itself when it is no valid date.
std::string dayBefore(const std::string& Date) { return om::YMDSubDays(Date, 1, Date); }

// The refusal test: an open end counts as its own start, since an open
// period is closed or shortened rather than refused; what then still
// overlaps (inclusive bounds) refuses the new period.
CheckPeriod collapsed(const std::string& Start, const std::string& End) {
    return {Start, End.empty() ? Start : End, {}};
}

}  // namespace

int BulkPeriodCount(const om::PropList& Card, std::string_view Start, std::string_view End,
                    const std::string& YearText, bool YearOn) {
    const std::vector<std::string> starts = valuesOf(Card, Start);
    if (!YearOn) return int(starts.size());
    const std::vector<std::string> ends = valuesOf(Card, End);
    int count = 0;
    // Starts and ends pair up by position, and a missing value counts as empty. With YearText
    // "2016", start "20150101" and no end give "2015" <= "2016" <= "2016", so the period is
    // counted.
    for (std::size_t i = 0; i < std::max(starts.size(), ends.size()); ++i) {
        const std::string from = yearOf(i < starts.size() ? starts[i] : std::string(), YearText);
        const std::string to = yearOf(i < ends.size() ? ends[i] : std::string(), YearText);
        if (from <= YearText && YearText <= to) ++count;
    }
    return count;
}

BulkPlan BulkPlanMake(const std::vector<BulkRow>& Rows, const std::string& Start, const std::string& End) {
    BulkPlan plan;
    plan.End = End;
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (PeriodsOverlap(collapsed(Start, End), collapsed(Rows[i].Start, Rows[i].End))) {
            plan.RefusedBy = i;
            return plan;
        }
    // Set even when no row gets closed; only the rows listed in Closed use it.
    plan.ClosingDay = dayBefore(Start);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const BulkRow& row = Rows[i];
        // Only an open row that starts strictly earlier is closed. An open row with the same start
        // has already refused the period, because both collapse to that one day.
        if (row.End.empty() && row.Start < Start) {
            plan.Closed.push_back(i);
        } else if (End.empty() && Start < row.Start) {
            const std::string last = dayBefore(row.Start);
            // Each later row lowers the end only when it starts before the end held so far, and
            // each lowering is recorded. For an open period from 20160101, rows starting 20160601
            // and then 20160301 give 20160531 and then 20160229, and both are recorded.
            if (plan.End.empty() || last < plan.End) {
                plan.End = last;
                plan.Shortenings.emplace_back(i, last);
            }
        }
    }
    return plan;
}

std::optional<std::size_t> BulkOverlapFound(const std::vector<BulkRow>& Rows, const std::string& Start,
                                            const std::string& End) {
    // Unlike the plan, this test treats an open end as lasting for ever, as the card check on save
    // does.
    const CheckPeriod fresh = CheckPeriodOf(Start, End);
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (PeriodsOverlap(fresh, CheckPeriodOf(Rows[i].Start, Rows[i].End))) return i;
    return std::nullopt;
}

std::string BulkDateShow(const std::string& Text) {
    if (Text.empty()) return {};
    // An invalid date falls back to the plain cut of the text into parts.
    return om::YMDToDMY(Text, om::YMDToDMYPlain(Text));
}

}  // namespace rost16a
