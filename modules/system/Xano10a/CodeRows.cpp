#include "CodeRows.h"

#include "codebook/CodeBookView.h"
#include "periods/PeriodBook.h"
#include "text/cp1251.h"

namespace xano {

namespace {

// At least one letter of Filter occurs in Letters; false when either is empty.
bool AnyLetter(const std::string& Filter, const std::string& Letters) {
    return !Filter.empty() && Letters.find_first_of(Filter) != std::string::npos;
}

// Without a date only cards with no first day count as in period.
bool InPeriod(const TCodeCard& Card, const std::string& Date) {
    if (Date.empty()) return Card.Start.empty();
    return fw::PeriodHolds(Date, Card.Start, Card.End);
}

}  // namespace

std::string EditMark(const TCodeCard& Card) { return fw::EditStateMark(Card.Editing, Card.Busy); }

std::string MainMark(const TCodeCard& Card) { return Card.Blocked.empty() ? EditMark(Card) : "_"; }

std::string NdflMark(const TCodeCard& Card, const TNdflFilter& Filter) {
    if (!Card.Blocked.empty() || !AnyLetter(Filter.Rates, Card.Tax)) return "_";
    return InPeriod(Card, Filter.Date) ? EditMark(Card) : "#";
}

bool NdflShown(const TCodeCard& Card, const TNdflFilter& Filter) {
    if (Filter.WholeBook) return true;
    if (Filter.PeriodSwitch && !Filter.Date.empty() && !InPeriod(Card, Filter.Date)) return false;
    if (!Filter.RateSwitch || Filter.Rates.empty()) return true;
    if (!AnyLetter(Filter.Rates, Card.Tax)) return false;
    // No deduction filter given: nothing to match, so no card is hidden by it.
    return !Filter.ReductionSwitch || Filter.Reductions.empty() || AnyLetter(Filter.Reductions, Card.Red);
}

}  // namespace xano
