#include "RowMarks.h"

#include <algorithm>
#include <memory>

namespace fw {

void MarkKeysWire(ui::Form& Form, const TOmColLi& List, TMarkButtons Buttons) {
    Form.setKeyPreview(true);
    auto busy = std::make_shared<bool>(false);
    Form.onKeyDown = [&Form, &List, Buttons, busy](ui::Key& Key, ui::ShiftState) {
        if (Form.activeControl() != List.listBox()) return;
        ui::Button* button = Key == ui::VK_INSERT     ? Buttons.Select
                             : Key == ui::VK_ADD      ? Buttons.SelectAll
                             : Key == ui::VK_SUBTRACT ? Buttons.DeselectAll
                                                      : nullptr;
        if (!button) return;
        Key = 0;
        if (*busy || !button->enabled()) return;
        *busy = true;
        struct Done {
            bool& busy;
            ~Done() { busy = false; }
        } done{*busy};
        button->click();
    };
}

int RowMarkToggle(TOmColLi& List, int Column) {
    const int position = List.PositionSelected();
    if (position < 0) return -1;
    const int row = List.RowAt(position);
    List.CellSet(Column, row, List.CellGet(Column, row).empty() ? "1" : "");
    List.TotalsUpdate();
    const int next = std::min(position + 1, List.rowCount() - 1);
    List.PositionSelect(next);
    return next;
}

void RowMarksSet(TOmColLi& List, int Column, const std::string& Value) {
    for (int row = 0; row < List.rowCount(); ++row) List.CellSet(Column, row, Value);
    List.TotalsUpdate();
    // Setting a cell repaints nothing; every row's mark changed at once.
    List.listBox()->invalidate();
}

}  // namespace fw
