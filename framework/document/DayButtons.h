// The day buttons of a period row: a start date, an end date and a day
// count, with "с" (the start from the document's date), "по" (the end from
// the start and the count) and "на" (the count from start to end). Days
// are counted inclusively.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DocumentModule.h"

namespace fw {

// "по": the day Count - 1 days after Start (Count by its leading digits;
// none, zero or less gives Start itself), DD.MM.YYYY; nothing when Start is
// no valid DD.MM.YYYY date, when Count's digits pass an integer's range or
// the end would pass the last year a date is stored for.
std::optional<std::string> DayRowEnd(const std::string& Start, const std::string& Count);
// "на": the days from Start to End, both counted, never below 0; nothing
// when either is no valid date.
std::optional<std::string> DayRowCount(const std::string& Start, const std::string& End);

// What "по" does to the end when the start is no valid date; for a valid
// start without an end (a count too large) the end stays as it is.
enum class DayEndOfNoStart { Emptied, Kept };

struct DayRow {
    std::string FromButton;   // "с"
    std::string ToButton;     // "по"
    std::string CountButton;  // "на"
    std::string StartEdit;
    std::string EndEdit;
    std::string CountEdit;
    DayEndOfNoStart EndOfNoStart = DayEndOfNoStart::Emptied;
};

// The buttons of Row, one action each for those it names (a row may go
// without one, e.g. "на"); "с" takes the text of DateEdit as it stands.
std::vector<EditorAction> DayRowActions(const DayRow& Row, const std::string& DateEdit);

// A button that copies the text of the date edit From, valid or not, into
// the date edit To ("с" of a period, "от" of an order's date).
EditorAction DateCopyAction(const std::string& Button, const std::string& From, const std::string& To);

}  // namespace fw
