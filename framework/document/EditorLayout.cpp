/*
 * Turns an editor layout's data rows into controls on a sheet. Rows go from the top down and
 * controls left to right with a fixed gap; each row is as high as its highest control, and a
 * group's own rows are laid out inside it first. Date edits bring a weekday label beside them.
 * EditorRowsMake builds the controls; EditorRowsAnchor, run once the sheet has its size, anchors
 * them by name; LayoutDates lists every date edit for the weekday refresh.
 */
#include "EditorLayout.h"

#include <algorithm>
#include <utility>

#include "FieldBinding.h"
#include "ui/ui.h"

namespace fw {

namespace {

// This is the margin around a sheet's rows; kGap separates controls within a row and also
// consecutive rows.
constexpr int kLayoutMargin = 8;
constexpr int kGap = 6;
constexpr int kWeekdayWidth = 90;

int heightOf(const EditorControl& c) {
    // An explicit Height wins. A group falls to the default 21 here, but place replaces that with
    // its rows' height when Height is 0.
    if (c.Height > 0) return c.Height;
    switch (c.Kind) {
        case EditorControlKind::Button:
            return 25;
        case EditorControlKind::Panel:
            return 120;
        case EditorControlKind::Memo:
            return 60;
        case EditorControlKind::Label:
        case EditorControlKind::Check:
        case EditorControlKind::Radio:
            return 17;
        default:
            return 21;
    }
}

// Declared ahead because place lays out a group's rows by calling back into rowsMake.
int rowsMake(const std::vector<EditorRow>& rows, ui::WinControl& sheet, int left0, int top);

// A caption wider than its place goes on as many lines as it needs, as the
// printed forms have it, and makes its row higher.
void captionFit(ui::Label& label) {
    // Word wrap is switched on only when some displayed line is wider than the label. This runs
    // after setBounds, so the width compared against is c.Width.
    const std::vector<std::string> lines = label.displayLines();
    const bool wider = std::any_of(lines.begin(), lines.end(), [&label](const std::string& line) {
        return ui::application().textExtent(label.font(), line).width > label.width();
    });
    if (wider) label.setWordWrap(true);
}

ui::Control* make(const EditorControl& c, ui::WinControl& sheet) {
    switch (c.Kind) {
        case EditorControlKind::Label: {
            auto* label = sheet.add<ui::Label>(c.Name);
            label->setCaption(c.Caption);
            return label;
        }
        case EditorControlKind::Memo: {
            auto* memo = sheet.add<ui::Memo>(c.Name);
            memo->setScrollBars(ui::ssVertical);
            return memo;
        }
        case EditorControlKind::Combo: {
            auto* combo = sheet.add<ui::ComboBox>(c.Name);
            // A drop-down list allows no typed text. The first item is selected, or none (-1) when
            // Items is empty.
            combo->setStyle(ui::csDropDownList);
            for (const std::string& item : c.Items) combo->items().add(item);
            combo->setItemIndex(c.Items.empty() ? -1 : 0);
            return combo;
        }
        case EditorControlKind::Check: {
            auto* check = sheet.add<ui::CheckBox>(c.Name);
            check->setCaption(c.Caption);
            return check;
        }
        case EditorControlKind::Radio: {
            auto* radio = sheet.add<ui::RadioButton>(c.Name);
            radio->setCaption(c.Caption);
            return radio;
        }
        case EditorControlKind::Button: {
            auto* button = sheet.add<ui::Button>(c.Name);
            button->setCaption(c.Caption);
            return button;
        }
        case EditorControlKind::Panel:
            return sheet.add<ui::Panel>(c.Name);
        case EditorControlKind::Group: {
            auto* group = sheet.add<ui::Panel>(c.Name);
            group->setBevelOuter(ui::bvNone);
            return group;
        }
        default: {
            // Edit, DateEdit, NumberEdit and ReadOnlyEdit all become a plain ui::Edit; only the
            // read-only one is locked and painted button-face grey.
            auto* edit = sheet.add<ui::Edit>(c.Name);
            if (c.Kind == EditorControlKind::ReadOnlyEdit) {
                edit->setReadOnly(true);
                edit->setColor(ui::clBtnFace);
            }
            if (c.Capitals) edit->setCharCase(ui::ecUpperCase);
            return edit;
        }
    }
}

std::string weekdayLabelOf(const EditorControl& c) {
    return c.WeekdayLabel.empty() ? WeekdayLabelOf(c.Name) : c.WeekdayLabel;
}

// A control at its place in the row, as high as its kind, its own rows or
// its caption's lines need.
ui::Control* place(const EditorControl& c, ui::WinControl& sheet, int left, int top) {
    ui::Control* control = make(c, sheet);
    int height = heightOf(c);
    if (c.Kind == EditorControlKind::Group && c.Height == 0)
        height = rowsMake(c.Rows, *static_cast<ui::Panel*>(control), 0, 0);
    control->setBounds(left, top, c.Width, height);
    control->setHint(c.Hint);
    // Only a label of its kind's own height is fitted to its caption; a label with an explicit
    // Height keeps it.
    if (auto* label = dynamic_cast<ui::Label*>(control); label && c.Height == 0) captionFit(*label);
    return control;
}

// The kinds a caption before them in their row names: what is typed into
// or chosen in.
bool captioned(EditorControlKind kind) {
    switch (kind) {
        case EditorControlKind::Edit:
        case EditorControlKind::DateEdit:
        case EditorControlKind::NumberEdit:
        case EditorControlKind::ReadOnlyEdit:
        case EditorControlKind::Memo:
        case EditorControlKind::Combo:
            return true;
        default:
            return false;
    }
}

// The rows from top down, each as high as its highest control; the height
// they take. A label takes the control right after it in its row, when that
// is a field, as the one its "&" accelerator focuses, or the field of the
// row it names.
int rowsMake(const std::vector<EditorRow>& rows, ui::WinControl& sheet, int left0, int top) {
    const int top0 = top;
    int bottom = top;
    for (const EditorRow& row : rows) {
        int left = left0;
        int height = 0;
        ui::Label* caption = nullptr;
        std::vector<std::pair<ui::Label*, std::string>> naming;
        for (const EditorControl& c : row) {
            ui::Control* control = place(c, sheet, left, top);
            // caption holds only the control just before this one, so a label focuses the next
            // control only if that control is captioned; a button or check box after the label
            // breaks the link. A label's Focuses name is matched against every later control in
            // the same row.
            if (caption && captioned(c.Kind)) caption->setFocusControl(static_cast<ui::WinControl*>(control));
            caption = dynamic_cast<ui::Label*>(control);
            if (caption && !c.Focuses.empty()) naming.emplace_back(caption, c.Focuses);
            for (const auto& [label, name] : naming)
                if (name == c.Name && captioned(c.Kind)) label->setFocusControl(static_cast<ui::WinControl*>(control));
            // The row height is taken before the weekday label is added, so that label (17 high, 3
            // down) never makes a row taller. Example: a label of 17 and an edit of 21 make a row
            // of 21, and the next row starts 27 lower.
            height = std::max(height, control->height());
            left += c.Width + kGap;
            if (c.Kind != EditorControlKind::DateEdit) continue;
            auto* weekday = sheet.add<ui::Label>(weekdayLabelOf(c));
            weekday->setBounds(left, top + 3, kWeekdayWidth, 17);
            weekday->setCaption("___");
            left += kWeekdayWidth + kGap;
        }
        bottom = top + height;
        top = bottom + kGap;
    }
    // The last row's trailing gap is not counted; with no rows the result is 0.
    return bottom - top0;
}

// Descends into every control's own rows, so date edits inside groups are listed too.
void datesOf(const std::vector<EditorRow>& rows, WeekdayRefresh refresh, std::vector<LayoutDate>& out) {
    for (const EditorRow& row : rows)
        for (const EditorControl& c : row) {
            if (c.Kind == EditorControlKind::DateEdit)
                out.push_back({c.Name, weekdayLabelOf(c), c.Weekday.value_or(refresh)});
            datesOf(c.Rows, refresh, out);
        }
}

}  // namespace

void EditorRowsAnchor(const std::vector<EditorRow>& Rows, const ui::Component& Form) {
    auto anchor = [&](const std::string& name, ui::Anchors anchors) {
        if (auto* control = dynamic_cast<ui::Control*>(Form.findComponent(name))) control->setAnchors(anchors);
    };
    // A widening control's own rows keep to its edges where they widen too.
    auto widening = [&](const std::vector<EditorRow>& rows, auto& self) -> void {
        for (const EditorRow& row : rows)
            for (const EditorControl& c : row) {
                if (c.Widens) anchor(c.Name, ui::akLeft | ui::akTop | ui::akRight);
                self(c.Rows, self);
            }
    };
    bool belowFilling = false;
    for (const EditorRow& row : Rows) {
        for (const EditorControl& c : row) {
            if (c.Fills) anchor(c.Name, ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
            if (c.Widens) {
                // A widening control under a filling one keeps to the bottom instead of the top,
                // so it moves down as the filler grows. Widening controls in its own rows stay
                // top-anchored.
                anchor(c.Name, belowFilling ? ui::akLeft | ui::akRight | ui::akBottom : ui::akLeft | ui::akTop | ui::akRight);
                widening(c.Rows, widening);
            }
            // Every other control in a row after the filling one keeps to the bottom edge, and a
            // date edit's weekday label goes with it.
            if (!belowFilling || c.Widens) continue;
            anchor(c.Name, ui::akLeft | ui::akBottom);
            if (c.Kind == EditorControlKind::DateEdit) anchor(weekdayLabelOf(c), ui::akLeft | ui::akBottom);
        }
        // This is updated after the row, so controls in the filler's own row keep their top
        // anchoring.
        belowFilling = belowFilling || std::any_of(row.begin(), row.end(), [](const EditorControl& c) { return c.Fills; });
    }
}

ui::Size EditorRowsMake(const std::vector<EditorRow>& Rows, ui::WinControl& Sheet) {
    rowsMake(Rows, Sheet, kLayoutMargin, kLayoutMargin);
    ui::Size room;
    // Measures every control on the sheet, weekday labels included, not only what these rows made.
    // Example: an edit at left 8 with width 200 gives a width of 216.
    for (const ui::Control* c : Sheet.controls()) {
        room.width = std::max(room.width, c->boundsRect().right + kLayoutMargin);
        room.height = std::max(room.height, c->boundsRect().bottom + kLayoutMargin);
    }
    return room;
}

std::vector<LayoutDate> LayoutDates(const EditorLayout& Layout) {
    std::vector<LayoutDate> dates;
    datesOf(Layout.Rows, Layout.Weekdays, dates);
    // The main sheet's dates come first, then each page's dates in page order.
    for (const EditorPage& page : Layout.Pages) datesOf(page.Rows, Layout.Weekdays, dates);
    return dates;
}

}  // namespace fw
