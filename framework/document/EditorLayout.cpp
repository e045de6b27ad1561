#include "EditorLayout.h"

#include <algorithm>

#include "FieldBinding.h"
#include "ui/ui.h"

namespace fw {

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kWeekdayWidth = 90;

int heightOf(const EditorControl& c) {
    if (c.Height > 0) return c.Height;
    switch (c.Kind) {
        case EditorControlKind::Button:
            return 25;
        case EditorControlKind::Panel:
            return 120;
        case EditorControlKind::Label:
        case EditorControlKind::Check:
        case EditorControlKind::Radio:
            return 17;
        default:
            return 21;
    }
}

ui::Control* make(const EditorControl& c, ui::WinControl& sheet) {
    switch (c.Kind) {
        case EditorControlKind::Label: {
            auto* label = sheet.add<ui::Label>(c.Name);
            label->setCaption(c.Caption);
            return label;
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
        default: {
            auto* edit = sheet.add<ui::Edit>(c.Name);
            if (c.Kind == EditorControlKind::ReadOnlyEdit) {
                edit->setReadOnly(true);
                edit->setColor(ui::clBtnFace);
            }
            return edit;
        }
    }
}

}  // namespace

void EditorLayoutMake(const EditorLayout& Layout, ui::WinControl& Sheet) {
    int top = kMargin;
    for (const EditorRow& row : Layout.Rows) {
        int left = kMargin, height = 0;
        for (const EditorControl& c : row) {
            ui::Control* control = make(c, Sheet);
            const int h = heightOf(c);
            control->setBounds(left, top, c.Width, h);
            control->setHint(c.Hint);
            left += c.Width + kGap;
            height = std::max(height, h);
            if (c.Kind != EditorControlKind::DateEdit) continue;
            auto* weekday = Sheet.add<ui::Label>(WeekdayLabelOf(c.Name));
            weekday->setBounds(left, top + 3, kWeekdayWidth, 17);
            weekday->setCaption("___");
            left += kWeekdayWidth + kGap;
        }
        top += height + kGap;
    }
}

}  // namespace fw
