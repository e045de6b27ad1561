// A dated period list of the card editor: its lines begin with the start
// and the end (YYYYMMDD). Adding or changing a period runs the list's
// dialog and then the period rules against every other row: an open period
// the new one overlaps may be closed on the day before the new start, and
// each overlap is reported, to be sent back to the dialog or kept. Closings
// take effect only with the period they make room for: a period abandoned
// in the dialog leaves every other period as it was.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "CardList.h"
#include "PeriodRules.h"

namespace rost16a {

inline constexpr std::size_t kPeriodStart = 0;
inline constexpr std::size_t kPeriodEnd = 1;

struct PeriodListKind {
    PeriodWords Words;
    std::optional<std::size_t> Code;  // the value the texts quote
    std::vector<std::size_t> Copied;  // values a new period takes from the selected row
};

// A line's date as the lists show it: DD.MM.YYYY cut from the stored text.
std::string DateCut(const std::string& Stored);
// The date columns of every period list and the order by start, then end.
fw::TOmColLiColumn PeriodDateColumn(std::string Caption);
bool PeriodLess(const fw::Line& a, const fw::Line& b);

class TPeriodList {
public:
    // Run: the list's dialog over the values of one line; true when saved.
    using Dialog = std::function<bool(fw::Line&)>;
    TPeriodList(ui::WinControl* Host, CardListLook Look, PeriodListKind Kind, std::function<int()> Year, Dialog Run);

    TCardList& List() { return list_; }
    void Add();
    void Edit();
    void Delete();

private:
    using Closings = std::map<std::size_t, std::string>;  // data index -> its new end
    void edit(fw::Line Values, std::optional<std::size_t> Replacing);
    // False when the user sends the period back to the dialog.
    bool examine(const fw::Line& New, std::optional<std::size_t> Replacing, Closings& Closed) const;
    PeriodShown shown(const fw::Line& Line) const;

    TCardList list_;
    PeriodListKind kind_;
    std::function<int()> year_;
    Dialog run_;
};

}  // namespace rost16a
