// A row dialog laid out control by control, as the card editors' small
// dialogs are: a fixed dialog of a given width, rows 28 pixels apart with
// the captions at the left margin centred on their fields, each control at
// its own left edge and width, a group box holding rows of its own. The
// controls show the line's columns: an edit its text trimmed, a date edit
// (with its weekday note, which the checks read) the date DD.MM.YYYY, a
// drop-down list the item of the code; they give back the text trimmed,
// the date as YYYYMMDD (empty when no valid date) and the item's code. A
// column without a control is kept as it came (a code a button picks).
// "Сохранить" closes the dialog only when the form's check passes; the
// check shows its own boxes and puts the focus on the field concerned.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fields/Field.h"

namespace fw {

class TFormLine;

enum class LineControlKind {
    Edit,     // typed upper case
    Date,     // with its weekday note "Label<stem>Info"
    Digits,   // an edit that takes digits only
    Display,  // grey, read-only, out of the tab order: the form's hooks fill it
    Combo,    // a drop-down list of "code - name" items, nothing selected at first
    Memo,     // a grey word-wrapped display
    Note,     // a label across its row
    Button,   // in the caption's place; runs Run
    Group,    // a group box across the dialog, Height high, under the rows
};

struct LineControl {
    LineControlKind Kind;
    std::string Name;
    // The caption before it at the row's start ("Label" + the name after
    // its kind's prefix), a button's or a group's caption; none: no label.
    std::string Caption = {};
    std::string Label = {};  // the caption's name, where not as above
    // The column it shows and takes; none: the form's hooks fill it.
    std::optional<Field> Code = std::nullopt;
    int Row = 0;
    int Left = 8;
    int Width = 0;   // 0: up to the right margin
    int Height = 0;  // a memo's or a group's
    std::vector<std::string> Items = {};  // a combo's
    std::string Group = {};               // the group box it stands in, in rows of the group
    std::string Hint = {};
    bool Trimmed = false;  // trimmed when the user leaves it
    // A button's action; a combo's or date's refresh of the displays on
    // entering it and on every change.
    std::function<void(TFormLine& Dialog)> Run = nullptr;
};

struct LineForm {
    std::string Name;          // the dialog's name
    std::string Caption = {};  // none: the caller's
    int Width = 0;        // the client width
    int Rows = 0;         // rows of controls; the client height follows
    int Below = 0;        // pixels under the rows besides the groups'
    std::vector<LineControl> Controls = {};  // in tab order; a group before the controls in it
    std::string First = {};  // focused when the dialog opens
    // Before "Сохранить" closes the dialog; false keeps it open.
    std::function<bool(TFormLine& Dialog)> Check = nullptr;
    // After a line was put in: the displays refreshed.
    std::function<void(TFormLine& Dialog)> Shown = nullptr;
};

// A period dialog's controls: the start's and the end's date edits on the
// first two rows at Left ("&1. Дата начала", "Дата окончания"), then Rest.
std::vector<LineControl> PeriodRows(const std::string& StartEdit, Field Start, const std::string& EndEdit, Field End,
                                    std::vector<LineControl> Rest, int Left = 150);

// The boxes of a period check (TFormLine::PeriodCheck), texts ready to show.
struct PeriodMessages {
    std::string ErrorTitle;
    std::string QuestionTitle;  // the open end
    std::string ReversedTitle;
    std::string StartWrong;
    std::string EndWrong;
    std::string EndMissing;  // a question: "Вернуться" or "Оставить так"
    std::string Reversed;
};

// The boxes of a period named by Subject ("Период действия категории:"),
// with the dates as typed.
PeriodMessages PeriodMessagesOf(const std::string& Subject, const std::string& Start, const std::string& End);

// The code of a "code - name" item: the trimmed text before its first "-";
// its name: the trimmed text after it.
std::string ComboItemCodeOf(const std::string& Item);
std::string ComboItemNameOf(const std::string& Item);

}  // namespace fw
