/*
 * Computes a period row's end date or day count from the other two values, and ties these and
 * copying the order's date into the start to a row's three buttons. Each action looks up its edits
 * by name at click time. It does nothing when any of them is missing or is not a CustomEdit.
 */
#include "DayButtons.h"

#include <algorithm>

#include "document/FormDocument.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"

namespace orders {

namespace {

ui::CustomEdit* editOf(fw::TFormDocument& editor, const std::string& name) {
    return dynamic_cast<ui::CustomEdit*>(editor.findComponent(name));
}

}  // namespace

std::string DayRowEnd(const std::string& Start, const std::string& Count) {
    // Example: Start "01.07.2024" with Count "28" moves on 27 days, giving "28.07.2024"; Count "0"
    // or "" clamps to 0 days, so the result is Start.
    const int days = std::max(om::StrToIntLead(Count) - 1, 0);
    return om::YMDToDMY(om::YMDAddDays(om::DMYToYMD(Start, ""), days, ""), "");
}

std::optional<std::string> DayRowCount(const std::string& Start, const std::string& End) {
    om::TOmDate start, end;
    if (!start.DMYSet(Start) || !end.DMYSet(End)) return std::nullopt;
    // Example: "01.07.2024" to "28.07.2024" is 27 + 1 = 28; an end before the start clamps to 0.
    return om::IntToText(std::max(0, end.DayNumber() - start.DayNumber() + 1));
}

std::vector<fw::EditorAction> DayRowActions(const DayRow& Row, const std::string& DateEdit) {
    // Row and DateEdit are captured by value, because the returned actions outlive this call's
    // arguments.
    auto from = [Row, DateEdit](fw::TFormDocument& editor) {
        auto* date = editOf(editor, DateEdit);
        auto* start = editOf(editor, Row.StartEdit);
        if (date && start) start->setText(date->text());
    };
    auto to = [Row](fw::TFormDocument& editor) {
        auto* start = editOf(editor, Row.StartEdit);
        auto* end = editOf(editor, Row.EndEdit);
        auto* count = editOf(editor, Row.CountEdit);
        if (start && end && count) end->setText(DayRowEnd(start->text(), count->text()));
    };
    auto on = [Row](fw::TFormDocument& editor) {
        auto* start = editOf(editor, Row.StartEdit);
        auto* end = editOf(editor, Row.EndEdit);
        auto* count = editOf(editor, Row.CountEdit);
        if (!start || !end || !count) return;
        // When either date is invalid, the count edit keeps its old text.
        if (const auto days = DayRowCount(start->text(), end->text())) count->setText(*days);
    };
    return {{Row.FromButton, from}, {Row.ToButton, to}, {Row.CountButton, on}};
}

}  // namespace orders
