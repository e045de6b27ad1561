#include "EditorLayout.h"

#include <algorithm>

#include "FieldBinding.h"
#include "ui/ui.h"

namespace fw {

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kWeekdayWidth = 90;

int rowsHeight(const std::vector<EditorRow>& rows);

int heightOf(const EditorControl& c) {
    if (c.Height > 0) return c.Height;
    switch (c.Kind) {
        case EditorControlKind::Button:
            return 25;
        case EditorControlKind::Panel:
            return 120;
        case EditorControlKind::Memo:
            return 60;
        case EditorControlKind::Group:
            return rowsHeight(c.Rows);
        case EditorControlKind::Label:
        case EditorControlKind::Check:
        case EditorControlKind::Radio:
            return 17;
        default:
            return 21;
    }
}

int rowHeight(const EditorRow& row) {
    int height = 0;
    for (const EditorControl& c : row) height = std::max(height, heightOf(c));
    return height;
}

// A group's rows start at its own top and left, so that it lines up with
// the controls beside it.
int rowsHeight(const std::vector<EditorRow>& rows) {
    int height = 0;
    for (const EditorRow& row : rows) height += rowHeight(row) + kGap;
    return std::max(height - kGap, 0);
}

void rowsMake(const std::vector<EditorRow>& rows, ui::WinControl& sheet, int left0, int top);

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
            rowsMake(c.Rows, *group, 0, 0);
            return group;
        }
        default: {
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

void rowsMake(const std::vector<EditorRow>& rows, ui::WinControl& sheet, int left0, int top) {
    for (const EditorRow& row : rows) {
        int left = left0;
        for (const EditorControl& c : row) {
            ui::Control* control = make(c, sheet);
            control->setBounds(left, top, c.Width, heightOf(c));
            control->setHint(c.Hint);
            left += c.Width + kGap;
            if (c.Kind != EditorControlKind::DateEdit) continue;
            auto* weekday = sheet.add<ui::Label>(weekdayLabelOf(c));
            weekday->setBounds(left, top + 3, kWeekdayWidth, 17);
            weekday->setCaption("___");
            left += kWeekdayWidth + kGap;
        }
        top += rowHeight(row) + kGap;
    }
}

void datesOf(const std::vector<EditorRow>& rows, WeekdayRefresh refresh, std::vector<LayoutDate>& out) {
    for (const EditorRow& row : rows)
        for (const EditorControl& c : row) {
            if (c.Kind == EditorControlKind::DateEdit)
                out.push_back({c.Name, weekdayLabelOf(c), c.Weekday.value_or(refresh)});
            datesOf(c.Rows, refresh, out);
        }
}

}  // namespace

ui::Size EditorRowsMake(const std::vector<EditorRow>& Rows, ui::WinControl& Sheet) {
    rowsMake(Rows, Sheet, kMargin, kMargin);
    ui::Size room;
    for (const ui::Control* c : Sheet.controls()) {
        room.width = std::max(room.width, c->boundsRect().right + kMargin);
        room.height = std::max(room.height, c->boundsRect().bottom + kMargin);
    }
    return room;
}

std::vector<LayoutDate> LayoutDates(const EditorLayout& Layout) {
    std::vector<LayoutDate> dates;
    datesOf(Layout.Rows, Layout.Weekdays, dates);
    for (const EditorPage& page : Layout.Pages) datesOf(page.Rows, Layout.Weekdays, dates);
    return dates;
}

}  // namespace fw
