/*
 * Puts the mark buttons on a panel, routes three keys to them through the form's key preview, and
 * writes marks into a column one row or all rows at a time. The key handler clicks the buttons,
 * and the caller's click handlers change the marks.
 */
#include "RowMarks.h"

#include <algorithm>
#include <memory>

#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

TMarkButtons MarkButtonsCreate(ui::WinControl& Panel, int Width, int Height, const std::string& SelectHint,
                               int& Bottom) {
    struct Side {
        const char* name;
        std::string caption, hint;
    };
    const Side sides[] = {
        {"BitBtnSelect", "Отметить"_cp, SelectHint},
        {"BitBtnSelectAll", "Отметить все"_cp, "Отметить все карточки (Numpad \"+\")"_cp},
        {"BitBtnDeselectAll", "Снять отметки"_cp, "Снять отметки со всех карточек (Numpad \"-\")"_cp},
    };
    ui::GlyphButton* made[3];
    int top = 8;
    for (int i = 0; i < 3; ++i) {
        made[i] = Panel.add<ui::GlyphButton>(sides[i].name);
        made[i]->setBounds(8, top, Width, Height);
        made[i]->setCaption(sides[i].caption);
        made[i]->setHint(sides[i].hint);
        top += Height + 6;
    }
    // For Height 25 the tops are 8, 39 and 70; top ends at 101, so Bottom is 95, which is 70 + 25.
    Bottom = top - 6;
    return {made[0], made[1], made[2]};
}

void MarkKeysWire(ui::Form& Form, const TOmColLi& List, TMarkButtons Buttons) {
    Form.setKeyPreview(true);
    // The flag is shared by every copy of the handler and outlives this call. It drops a key that
    // arrives while a click is still running.
    auto busy = std::make_shared<bool>(false);
    // Form and List are held by reference, so both must outlive the handler. Any earlier onKeyDown
    // is replaced.
    Form.onKeyDown = [&Form, &List, Buttons, busy](ui::Key& Key, ui::ShiftState) {
        if (Form.activeControl() != List.listBox()) return;
        ui::Button* button = Key == ui::VK_INSERT     ? Buttons.Select
                             : Key == ui::VK_ADD      ? Buttons.SelectAll
                             : Key == ui::VK_SUBTRACT ? Buttons.DeselectAll
                                                      : nullptr;
        if (!button) return;
        // The key is swallowed even when the button is disabled or busy.
        Key = 0;
        if (*busy || !button->enabled()) return;
        *busy = true;
        // The guard clears the flag even if click throws.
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
    // Marks the row shown at the selected position, which may differ from the position once the
    // list is sorted.
    const int row = List.RowAt(position);
    List.CellSet(Column, row, List.CellGet(Column, row).empty() ? "1" : "");
    List.TotalsUpdate();
    // On the last of 5 rows, position 4 stays 4.
    const int next = std::min(position + 1, List.rowCount() - 1);
    List.PositionSelect(next);
    return next;
}

void RowMarksSet(TOmColLi& List, int Column, const std::string& Value) {
    // Goes by row index, so every row is set whatever the order on screen.
    for (int row = 0; row < List.rowCount(); ++row) List.CellSet(Column, row, Value);
    List.TotalsUpdate();
    // Setting a cell repaints nothing; every row's mark changed at once.
    List.listBox()->invalidate();
}

}  // namespace fw
