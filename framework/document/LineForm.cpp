/*
 * Builds a TFormLine row dialog from a LineForm description and moves values between its controls
 * and a line's columns. formCreate sizes the dialog from the row count and the groups that
 * formMakes keeps, and adds the bottom panel's save and cancel buttons. It then hands each kept
 * control to formControlCreate, which makes it through ControlRows on the main panel or inside its
 * group box. formControlCreate records, per column, the name of the edit or combo showing it and
 * whether it is a date. formValue and formValueSet read those maps, so they rely on formCreate
 * having run first; the date helpers, Refuse and PeriodCheck serve the forms' checks.
 */
#include "LineForm.h"

#include <algorithm>

#include "ControlRows.h"
#include "FieldBinding.h"
#include "LineDialog.h"
#include "dialogs/OmEvent.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

PeriodMessages PeriodMessagesOf(const std::string& Subject, const std::string& Start, const std::string& End) {
    // Every message text starts with the subject framed by carriage returns, so the subject stands
    // on a line of its own above the complaint.
    const std::string head = "\r" + Subject + "\r";
    return {
        .ErrorTitle = "Ошибка!"_cp,
        .QuestionTitle = "Ошибка!"_cp,
        .ReversedTitle = "Ошибка!"_cp,
        .StartWrong = head + "Дата начала указана НЕВЕРНО!\r("_cp + Start + ")\r",
        .EndWrong = head + "Дата окончания указана НЕВЕРНО!\r("_cp + End + ")\r",
        .EndMissing = head + "Дата окончания НЕ указана!\r"_cp,
        .Reversed = head + "Дата начала периода больше даты окончания!\r("_cp + Start + ") > (" + End + ")\r",
    };
}

std::vector<LineControl> PeriodRows(const std::string& StartEdit, Field Start, const std::string& EndEdit, Field End,
                                    std::vector<LineControl> Rest, int Left) {
    // The two date rows come first, rows 0 and 1, at the same Left, so a period dialog's rows in
    // Rest start counting from row 2 when they sit on the main panel.
    std::vector<LineControl> controls = {
        {.Kind = LineControlKind::Date, .Name = StartEdit, .Caption = "&1. Дата начала"_cp, .Code = Start, .Left = Left},
        {.Kind = LineControlKind::Date, .Name = EndEdit, .Caption = "Дата окончания"_cp, .Code = End, .Row = 1,
         .Left = Left},
    };
    // Rest is moved in after the date rows, keeping its order, which is also the tab order.
    controls.insert(controls.end(), std::make_move_iterator(Rest.begin()), std::make_move_iterator(Rest.end()));
    return controls;
}

// For an item "12 - Name" the code is "12" and the name is "Name"; formValue and formValueSet
// compare only the code.
std::string ComboItemCodeOf(const std::string& Item) { return om::StrTrim(om::StrBeforeChar(Item, '-')); }

std::string ComboItemNameOf(const std::string& Item) { return om::StrTrim(om::StrAfterChar(Item, '-')); }

// TFormLine over a table's form. The card dialogs' look: a fixed dialog whose rows of controls stand on a
// main panel above the bottom panel's buttons.
void TFormLine::formCreate(const LineForm& form) {
    // The bottom panel's height; it is also counted into the client height below.
    constexpr int kDownHeight = 37;
    setName(form.Name);
    if (!form.Caption.empty()) setCaption(form.Caption);
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    int below = form.Below;
    // A group adds its own Height under the rows only when it will be made, so a group whose
    // columns the table lacks takes no space.
    for (const LineControl& control : form.Controls)
        if (control.Kind == LineControlKind::Group && formMakes(form, control)) below += control.Height;
    // With 3 rows, Below 0 and one made group 60 high, the client height is 8 + 3 *
    // ControlRows::kRowHeight + 60 + 37 plus the status bar's height.
    setClientSize(form.Width, 8 + form.Rows * ControlRows::kRowHeight + below + kDownHeight + StatusBarOm->height());
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, 0, form.Width, kDownHeight);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBevelOuter(ui::bvNone);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    // Two 120-pixel buttons: save spans Width-256 to Width-136 and cancel spans Width-128 to
    // Width-8, leaving an 8-pixel gap between them and at the right edge.
    BitBtnOK->setBounds(form.Width - 256, 6, 120, 25);
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->onClick = [this, &form] {
        // Without a Check the dialog closes at once; with one, a false result leaves it open,
        // since the check shows its own boxes.
        if (!form.Check || form.Check(*this)) setModalResult(ui::mrOk);
    };
    BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(form.Width - 128, 6, 120, 25);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setBevelOuter(ui::bvNone);
    // Controls are made in list order, so a group box must come before the controls it holds, or
    // Control<ui::GroupBox> finds nothing and those controls are skipped.
    for (const LineControl& control : form.Controls) {
        if (!formMakes(form, control)) continue;
        if (control.Group.empty()) {
            // On the main panel the rows start 8 pixels down; inside a group they start 20 pixels
            // down, clear of the group's caption, and both keep an 8-pixel right margin.
            formControlCreate(control, *PanelMain, PanelMain->clientWidth() - 8, 8);
        } else if (auto* group = Control<ui::GroupBox>(control.Group)) {
            formControlCreate(control, *group, group->width() - 8, 20);
        }
    }
    if (!form.First.empty())
        onActivate = [this, &form] {
            if (auto* first = Control<ui::WinControl>(form.First)) first->setFocus();
        };
}

// A control of a column the table lacks (an older build's) is not made, nor
// a group that would hold none.
bool TFormLine::formMakes(const LineForm& form, const LineControl& control) const {
    // A group is made only if at least one control naming it as its Group is made itself, which is
    // checked recursively through formMakes.
    if (control.Kind == LineControlKind::Group)
        return std::any_of(form.Controls.begin(), form.Controls.end(), [&](const LineControl& inside) {
            return inside.Group == control.Name && formMakes(form, inside);
        });
    // A control with no Code is always made; one with a Code only when the table has that column.
    return !control.Code || table_.ColumnOf(*control.Code);
}

void TFormLine::formControlCreate(const LineControl& control, ui::WinControl& host, int right, int first) {
    ControlRows rows(&host, right, first);
    const std::string& name = control.Name;
    const int width = control.Width;
    ui::WinControl* field = nullptr;
    switch (control.Kind) {
        case LineControlKind::Edit:
        case LineControlKind::Digits:
            field = rows.Edit(name.c_str(), control.Hint, control.Row, control.Left, width);
            // A digits edit is an ordinary edit whose key presses go through
            // om::DigitEditKeyPress.
            if (control.Kind == LineControlKind::Digits)
                static_cast<ui::Edit*>(field)->onKeyPress = [edit = static_cast<ui::Edit*>(field)](char& key) {
                    om::DigitEditKeyPress(edit, key);
                };
            break;
        case LineControlKind::Date: {
            // A date edit defaults to 90 pixels wide; its weekday note stands 10 pixels to its
            // right and starts as "___" until DateNoteRefresh sets it.
            auto* edit = rows.Edit(name.c_str(), control.Hint, control.Row, control.Left, width > 0 ? width : 90);
            rows.Note(WeekdayLabelOf(name).c_str(), "___", control.Left + edit->width() + 10, *edit);
            DateEditAttach(*edit, *this);
            field = edit;
            break;
        }
        case LineControlKind::Display:
            field = rows.Display(name.c_str(), control.Hint, control.Row, control.Left);
            break;
        case LineControlKind::Combo: {
            auto* combo = rows.Combo(name.c_str(), {}, control.Row, control.Left,
                                     width > 0 ? width : rows.Right() - control.Left);
            for (const std::string& item : control.Items) combo->items().add(item);
            // Index -1 leaves the list with nothing selected until formValueSet picks an item.
            combo->setItemIndex(-1);
            field = combo;
            break;
        }
        case LineControlKind::Memo:
            rows.MemoDisplay(name.c_str(), control.Row, control.Left, control.Height);
            break;
        case LineControlKind::Note: {
            auto* note = host.add<ui::Label>(name);
            note->setBounds(control.Left, rows.Top(control.Row) + 2, rows.Right() - control.Left, 17);
            note->setCaption(control.Caption);
            break;
        }
        case LineControlKind::Button: {
            auto* button = rows.Button(name.c_str(), control.Caption, control.Hint, control.Row, control.Left, width);
            if (control.Run) button->onClick = [this, run = control.Run] { run(*this); };
            break;
        }
        case LineControlKind::Group: {
            auto* group = host.add<ui::GroupBox>(name);
            group->setCaption(control.Caption);
            group->setBounds(control.Left, rows.Top(control.Row), rows.Right() - control.Left, control.Height);
            break;
        }
    }
    // Memos, notes, buttons and groups leave field null, so they get no caption, no trimming, no
    // Run hooks and no column mapping below.
    if (!field) return;
    if (!control.Caption.empty()) {
        // The label name drops the kind's prefix: "ComboBoxKind" gives "LabelKind", "EditSum"
        // gives "LabelSum", and any other name is appended whole.
        const std::string stem = name.substr(name.starts_with("ComboBox") ? 8 : name.starts_with("Edit") ? 4 : 0);
        const std::string label = control.Label.empty() ? "Label" + stem : control.Label;
        rows.Caption(label.c_str(), control.Caption, control.Row, 8, field);
    }
    auto* edit = dynamic_cast<ui::Edit*>(field);
    // Only edits can be trimmed on exit; for a combo the flag has no effect.
    if (control.Trimmed && edit) edit->onExit = [edit] { edit->setText(om::StrTrim(edit->text())); };
    // Run fires both on entering the field and, for a combo, on each change of selection, so
    // displays follow the user's choice.
    if (control.Run) {
        auto run = [this, run = control.Run] { run(*this); };
        field->onEnter = run;
        if (auto* combo = dynamic_cast<ui::ComboBox*>(field)) combo->onChange = run;
    }
    if (!control.Code) return;
    // The column lookup finds a column because formCreate makes only controls whose Code column
    // formMakes found.
    const std::size_t c = *table_.ColumnOf(*control.Code);
    (dynamic_cast<ui::ComboBox*>(field) ? comboNames_ : editNames_)[c] = name;
    // Marks whether the column's text needs DD.MM.YYYY to YYYYMMDD conversion in formValue and
    // formValueSet.
    formDates_[c] = control.Kind == LineControlKind::Date;
}

std::string TFormLine::formValue(std::size_t column) const {
    if (auto* combo = Control<ui::ComboBox>(comboNames_[column])) {
        const int index = combo->itemIndex();
        // A selected item "12 - Name" gives "12"; no selection, or an index outside the items,
        // gives an empty value.
        return index >= 0 && index < combo->items().size() ? ComboItemCodeOf(combo->items()[index]) : std::string();
    }
    const ui::Edit* edit = editNames_[column].empty() ? nullptr : Control<ui::Edit>(editNames_[column]);
    // A column with no edit or combo gives back the value it came with, so columns set by buttons
    // or hooks survive the dialog.
    if (!edit) return kept_[column];
    const std::string text = om::StrTrim(edit->text());
    // A date edit's "31.01.2024" comes back as "20240131"; text that is not a date comes back
    // empty.
    return formDates_[column] ? om::DMYToYMD(text, "") : text;
}

void TFormLine::formValueSet(std::size_t column, const std::string& stored) {
    const std::string value = om::StrTrim(stored);
    if (auto* combo = Control<ui::ComboBox>(comboNames_[column])) {
        int index = -1;
        // The first item whose code matches the trimmed stored value is selected; with no match
        // the index stays -1 and the selection is cleared.
        for (int i = 0; i < combo->items().size() && index < 0; ++i)
            if (ComboItemCodeOf(combo->items()[i]) == value) index = i;
        combo->setItemIndex(index);
        return;
    }
    ui::Edit* edit = editNames_[column].empty() ? nullptr : Control<ui::Edit>(editNames_[column]);
    if (!edit) return;
    const bool date = formDates_[column];
    edit->setText(date ? om::YMDToDMY(value, "") : value);
    // The weekday note is refreshed after the text is set so that DateWrong, which reads the note,
    // judges the new date.
    if (date) DateNoteRefresh(edit->name());
}

std::string TFormLine::TextOf(const std::string& EditName) const {
    const auto* edit = Control<ui::Edit>(EditName);
    return edit ? edit->text() : std::string();
}

bool TFormLine::DateWrong(const std::string& EditName) const {
    const auto* note = Control<ui::Label>(WeekdayLabelOf(EditName));
    // A wrong date is one whose note shows the same fallback text DateNoteRefresh passes to
    // DMYWeekDayName; a date edit without a note also counts as wrong.
    return !note || note->caption() == "ДД.ММ.ГГГГ"_cp;
}

void TFormLine::DateNoteRefresh(const std::string& EditName) {
    const auto* edit = Control<ui::Edit>(EditName);
    if (auto* note = Control<ui::Label>(WeekdayLabelOf(EditName)); note && edit)
        note->setCaption(om::DMYWeekDayName(edit->text(), "ДД.ММ.ГГГГ"_cp));
}

// Always returns false, so a check can refuse with a single return Refuse(...) after showing the
// box and moving the focus.
bool TFormLine::Refuse(const std::string& Title, const std::string& Text, const std::string& Field) {
    om::MessageCancel(Title, Text, "Вернуться"_cp);
    if (auto* field = Control<ui::WinControl>(Field)) field->setFocus();
    return false;
}

bool TFormLine::PeriodCheck(const PeriodMessages& Messages, const std::string& StartEdit, const std::string& EndEdit) {
    // The start must be a valid date; the end may be left empty, but typed wrong text is refused.
    if (DateWrong(StartEdit)) return Refuse(Messages.ErrorTitle, Messages.StartWrong, StartEdit);
    auto* end = Control<ui::Edit>(EndEdit);
    if (DateWrong(EndEdit)) {
        if (end && !end->text().empty()) return Refuse(Messages.ErrorTitle, Messages.EndWrong, EndEdit);
        // A result of 1 keeps the dialog open with the focus on the end edit; any other answer
        // accepts a period with no end.
        if (om::MessageOKCancel(Messages.QuestionTitle, Messages.EndMissing, "Вернуться"_cp, "Оставить так"_cp) ==
            1) {
            if (end) end->setFocus();
            return false;
        }
        return true;
    }
    auto stored = [this](const std::string& name) {
        const auto* edit = Control<ui::Edit>(name);
        return edit ? om::DMYToYMD(om::StrTrim(edit->text()), "") : std::string();
    };
    // Both dates compare as YYYYMMDD text, which orders like days: "20240201" > "20240131" refuses
    // the period with the focus on the start.
    if (stored(StartEdit) > stored(EndEdit)) return Refuse(Messages.ReversedTitle, Messages.Reversed, StartEdit);
    return true;
}

}  // namespace fw
