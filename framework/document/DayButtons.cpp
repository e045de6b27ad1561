/*
 * Computes the end date and the day count of a period row, and wraps them, together with a date
 * copy, into editor actions. Each action looks up its edits by name when it runs and does nothing
 * if any of them is not an edit. DayRowEnd and DayRowCount do the date arithmetic on DD.MM.YYYY
 * text through the om date helpers.
 */
#include "DayButtons.h"

#include <algorithm>
#include <charconv>

#include "FormDocument.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

ui::CustomEdit* editOf(TFormDocument& editor, const std::string& name) {
    return dynamic_cast<ui::CustomEdit*>(editor.findComponent(name));
}

// The count's leading digits after an optional sign, 0 without digits;
// nothing when they pass an integer's range, so that a long count never
// wraps into some other number of days.
std::optional<int> dayCountOf(std::string_view count) {
    // The sign is handled here because from_chars accepts a leading '-' but not '+'. So "+5" reads
    // as 5, "-3" as -3, and "x" as 0.
    const bool signed_ = !count.empty() && (count[0] == '+' || count[0] == '-');
    const std::string_view digits = count.substr(signed_ ? 1 : 0);
    int value = 0;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) return std::nullopt;
    if (error != std::errc{}) return 0;
    return signed_ && count[0] == '-' ? -value : value;
}

bool validDate(const std::string& text) { return om::TOmDate().DMYSet(text); }

}  // namespace

std::optional<std::string> DayRowEnd(const std::string& Start, const std::string& Count) {
    const std::optional<int> count = dayCountOf(Count);
    if (!count) return std::nullopt;
    // The count is inclusive. A count of 1 adds no days and gives Start itself, a count of 10 adds
    // 9 days, and zero or negative counts are clamped to 0 days.
    const int days = std::max(*count - 1, 0);
    std::string end = om::YMDToDMY(om::YMDAddDays(om::DMYToYMD(Start, ""), days, ""), "");
    // An empty result from the chained conversions means the start did not parse or the end fell
    // out of range.
    if (end.empty()) return std::nullopt;
    return end;
}

std::optional<std::string> DayRowCount(const std::string& Start, const std::string& End) {
    om::TOmDate start, end;
    if (!start.DMYSet(Start) || !end.DMYSet(End)) return std::nullopt;
    // If start and end are the same day the result is 1. An end before the start gives 0 rather
    // than a negative count.
    return om::IntToText(std::max(0, end.DayNumber() - start.DayNumber() + 1));
}

EditorAction DateCopyAction(const std::string& Button, const std::string& From, const std::string& To) {
    return {Button, [From, To](TFormDocument& editor) {
                auto* from = editOf(editor, From);
                auto* to = editOf(editor, To);
                if (from && to) to->setText(from->text());
            }};
}

std::vector<EditorAction> DayRowActions(const DayRow& Row, const std::string& DateEdit) {
    auto to = [Row](TFormDocument& editor) {
        auto* start = editOf(editor, Row.StartEdit);
        auto* end = editOf(editor, Row.EndEdit);
        auto* count = editOf(editor, Row.CountEdit);
        if (!start || !end || !count) return;
        // When no end can be computed, an invalid start empties the end only for Emptied rows. A
        // valid start with a count too large leaves the end as it was.
        if (const auto last = DayRowEnd(start->text(), count->text())) end->setText(*last);
        else if (!validDate(start->text()) && Row.EndOfNoStart == DayEndOfNoStart::Emptied) end->setText({});
    };
    auto on = [Row](TFormDocument& editor) {
        auto* start = editOf(editor, Row.StartEdit);
        auto* end = editOf(editor, Row.EndEdit);
        auto* count = editOf(editor, Row.CountEdit);
        if (!start || !end || !count) return;
        if (const auto days = DayRowCount(start->text(), end->text())) count->setText(*days);
    };
    // The three actions are built in a fixed order. Any action whose button name is empty is
    // removed next, which is how a row leaves out a button.
    std::vector<EditorAction> all{DateCopyAction(Row.FromButton, DateEdit, Row.StartEdit), {Row.ToButton, to},
                                  {Row.CountButton, on}};
    std::erase_if(all, [](const EditorAction& action) { return action.Button.empty(); });
    return all;
}

}  // namespace fw
