/*
 * TPeriodList drives add, edit and delete for one dated period list. The constructor points the
 * list master's add, edit and delete hooks at Add, Edit and Delete. Add and Edit both prepare one
 * line of values and hand it to edit. edit runs the dialog, then examine, again and again until
 * the period is accepted or the dialog is abandoned. Closings gathered along the way are written
 * back only after acceptance.
 */
#include "PeriodList.h"

#include "lists/ColumnPresets.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// The first two values of a line, start then end.
PeriodBounds boundsOf(const fw::Line& Line) { return {Line[kPeriodStart], Line[kPeriodEnd]}; }

// True only when the user picks the button captioned Yes; Yes and No are the button captions.
bool asked(const std::string& Text, const std::string& Yes, const std::string& No) {
    return om::MessageYesNo("Внимание!"_cp, Text, Yes, No) == ui::mrYes;
}

}  // namespace

std::string DateCut(const std::string& Stored) { return om::YMDToDMYPlain(Stored); }

fw::TOmColLiColumn PeriodDateColumn(std::string Caption) { return fw::ColumnDate(std::move(Caption)); }

// Text comparison orders YYYYMMDD dates by date. Equal starts fall back to the end, and an empty
// (open) end sorts before any date: "" < "20240630".
bool PeriodLess(const fw::Line& a, const fw::Line& b) {
    if (a[kPeriodStart] != b[kPeriodStart]) return a[kPeriodStart] < b[kPeriodStart];
    return a[kPeriodEnd] < b[kPeriodEnd];
}

// The hooks capture this, so the object must stay at its address for as long as the master can
// fire them.
TPeriodList::TPeriodList(ui::WinControl* Host, CardListLook Look, PeriodListKind Kind, std::function<int()> Year,
                         Dialog Run)
    : list_(Host, std::move(Look)), kind_(std::move(Kind)), year_(std::move(Year)), run_(std::move(Run)) {
    fw::TOmMaster& m = list_.Master();
    m.OnAdd = [this](fw::TOmMaster&) { Add(); };
    m.OnEdit = [this](fw::TOmMaster&) { Edit(); };
    m.OnDelete = [this](fw::TOmMaster&) { Delete(); };
}

PeriodShown TPeriodList::shown(const fw::Line& Line) const {
    return {boundsOf(Line), kind_.Code ? Line[*kind_.Code] : std::string()};
}

// Bounds are gathered in data order, so the default start is the day after the latest bound in
// that order.
void TPeriodList::Add() {
    std::vector<PeriodBounds> periods;
    for (const fw::Line& line : list_.InDataOrder()) periods.push_back(boundsOf(line));
    fw::Line values(list_.Width());
    if (const auto selected = list_.Selected())
        for (std::size_t v : kind_.Copied) values[v] = list_.InDataOrder()[*selected][v];
    // Set after the copy, so a copied column 0 never survives. The end stays empty, making the new
    // period open unless Copied holds 1.
    values[kPeriodStart] = PeriodDefaultStart(periods, year_());
    edit(std::move(values), std::nullopt);
}

void TPeriodList::Edit() {
    const auto selected = list_.Selected();
    if (!selected) return;
    edit(list_.InDataOrder()[*selected], selected);
}

// Values is a copy, so abandoning the dialog leaves the list untouched. Each round clears the
// closings, because a round sent back to the dialog may already have recorded some.
void TPeriodList::edit(fw::Line Values, std::optional<std::size_t> Replacing) {
    Closings closed;
    do {
        closed.clear();
        if (!run_(Values)) return;
    } while (!examine(Values, Replacing, closed));
    // Closings go in before the replace or append; no row has been removed, so their data indices
    // still hold.
    for (const auto& [index, end] : closed) list_.SetValue(index, kPeriodEnd, end);
    if (Replacing)
        list_.Replace(*Replacing, std::move(Values));
    else
        list_.Append(std::move(Values));
}

// A row's closing also updates the local copy, so the overlap test that follows uses the closed
// end. Example for year 2024: an open period from 20240101 and a new start of 20240601 give
// closing 20240531. The row becomes 20240101-20240531, which no longer overlaps, so no overlap box
// appears.
bool TPeriodList::examine(const fw::Line& New, std::optional<std::size_t> Replacing, Closings& Closed) const {
    const int year = year_();
    const PeriodBounds fresh = boundsOf(New);
    const std::string closing = PeriodClosingDay(fresh, year);
    for (std::size_t index : list_.Shown()) {
        // Comparing with an empty optional is false, so every row is checked when appending.
        if (index == Replacing) continue;
        PeriodShown existing = shown(list_.InDataOrder()[index]);
        if (PeriodsOverlap(fresh, existing.Bounds, year) && PeriodClosable(existing.Bounds, closing)) {
            if (!asked(PeriodOpenText(kind_.Words, existing, closing), "Выполнить"_cp, "Вернуться"_cp)) return false;
            existing.Bounds.End = Closed[index] = closing;
        }
        // Picking the first-named button sends the period back to the dialog; the other keeps the
        // overlap and goes on.
        if (PeriodsOverlap(fresh, existing.Bounds, year) &&
            asked(PeriodOverlapText(kind_.Words, existing, shown(New)), "Вернуться"_cp, "Оставить так"_cp))
            return false;
    }
    return true;
}

void TPeriodList::Delete() {
    const auto selected = list_.Selected();
    if (!selected) return;
    // Removal happens only when the user confirms.
    if (!asked(PeriodRemovalText(kind_.Words, shown(list_.InDataOrder()[*selected])), "Удалить"_cp, "Отменить"_cp))
        return;
    list_.Remove(*selected);
}

}  // namespace rost16a
