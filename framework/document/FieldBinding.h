// Typed bindings between a record's fields and the controls of an editor,
// named by the control's name. The editor's mapper moves the values both
// ways by the binding's kind, so no module writes its own load and save of
// plain fields:
//   Text        edit text, trimmed on save
//   Date        stored YYYYMMDD, edited DD.MM.YYYY (a date that is not
//               valid is not stored); the edit gets the date key filter and
//               its weekday label "Label<name without Edit>Info"
//   DateKept    a Date whose text, when it is not a valid date, is not lost:
//               DD.MM.YYYY of digits that names no day is stored as its
//               digits YYYYMMDD and shown so again, any other text is stored
//               and shown as typed, for the editor's check to refuse
//   Number      digits only, stored as typed
//   Integer     a count of days and the like: digits only, and on leaving
//               the edit its text becomes the integer it begins with (an
//               empty edit "0"); stored as it stands
//   Money       an amount as typed (",", "." and blanks as the user types
//               them), stored as an exact decimal with two decimals
//   ComboCode   the combo item whose text before the first "-" is the
//               stored code; saves that code
//   ComboIndex  the combo item of the stored number; saves the number
//   ComboNumber the combo item one below the stored number ("1" when there
//               is none); saves the item's number plus one
//   ComboSelection the combo item of the stored number, none for a
//               negative one; saves the item's number, "-1" for no choice
//   Check       a check box or a radio button: "1" when checked, no field
//               otherwise
//   Choice      a radio button: "1" when checked, "0" otherwise, always
//               stored; checked when the stored number is not 0
//   RadioFlag   a pair of radio buttons as one flag: "1" when the first is
//               checked, no field otherwise; any stored value checks the
//               first, none the second (Other)
//   DateShown   a date another module stores, shown only: a valid
//               YYYYMMDD as DD.MM.YYYY, any other eight characters
//               rearranged so (7-8, 5-6, 1-4), any other text empty
//   Kept        a value the editor keeps without a control (a card
//               reference set by a pick)
//   YearOfDate  the year of another Date binding's control, on save only
//
// A binding made ReadOnly (a field another module owns, shown beside the
// module's own) is loaded and never written back: a save keeps what the
// record held. A binding made FirstOfRows stands for the first value of a
// field that another module keeps as a table's column: an empty value on a
// record that holds more than one value of it writes one blank into the
// first, so the later rows keep their places.
//
// Between the record and a control stands the binding's value: an edit's
// text, a combo box's item index (ComboIndex, ComboNumber) or item code
// (ComboCode), "1" or "" for a check box and a radio pair, "1" or "0" for a
// radio button; a memo's text keeps its line breaks (CR LF). An editor's data (EditorData.h)
// holds these values, so a record can be mapped before or without a window.
#pragma once

#include <string>
#include <vector>

#include "fields/Field.h"

namespace ui {
class Component;
class CustomEdit;
class Edit;
class Form;
}  // namespace ui

namespace fw {

enum class BindKind {
    Text,
    Date,
    DateKept,
    Number,
    Integer,
    Money,
    ComboCode,
    ComboIndex,
    ComboNumber,
    ComboSelection,
    Check,
    Choice,
    RadioFlag,
    Kept,
    YearOfDate,
    DateShown
};

struct FieldBinding {
    BindKind Kind;
    Field Code;
    std::string Control;  // YearOfDate: the date's control; Kept: none
    std::string Other = {};  // RadioFlag: the second radio button
    bool Written = true;     // false: ReadOnly
    bool FirstOfRows = false;
};

FieldBinding BindText(Field Code, std::string Control);
FieldBinding BindDate(Field Code, std::string Control);
FieldBinding BindDateKept(Field Code, std::string Control);
FieldBinding BindNumber(Field Code, std::string Control);
FieldBinding BindInteger(Field Code, std::string Control);
FieldBinding BindMoney(Field Code, std::string Control);
FieldBinding BindComboCode(Field Code, std::string Control);
FieldBinding BindComboIndex(Field Code, std::string Control);
FieldBinding BindComboNumber(Field Code, std::string Control);
FieldBinding BindComboSelection(Field Code, std::string Control);
FieldBinding BindCheck(Field Code, std::string Control);
FieldBinding BindChoice(Field Code, std::string Control);
FieldBinding BindRadioFlag(Field Code, std::string First, std::string Second);
FieldBinding BindKept(Field Code);
FieldBinding BindYearOfDate(Field Code, std::string DateControl);
FieldBinding BindDateShown(Field Code, std::string Control);
FieldBinding ReadOnly(FieldBinding Binding);
FieldBinding FirstOfRows(FieldBinding Binding);

// Whether Control is of the kind the binding moves values to and from.
bool BindingFits(const FieldBinding& Binding, const ui::Component* Control);

// Record -> value: Stored is the field's value ("" when absent).
std::string BindingValueOf(const FieldBinding& Binding, const std::string& Stored);
// Value -> record: what the field stores ("" removes it).
std::string BindingStoredOf(const FieldBinding& Binding, const std::string& Value);
// The value a control holds, and the control made to hold a value.
std::string ControlValue(const FieldBinding& Binding, const ui::Component& Control);
void ControlValueSet(const FieldBinding& Binding, ui::Component& Control, const std::string& Value);

// Record -> control: Stored is the field's value ("" when absent).
void BindingShow(const FieldBinding& Binding, ui::Component& Control, const std::string& Stored);
// Control -> record: what the field stores ("" removes it).
std::string BindingStored(const FieldBinding& Binding, const ui::Component& Control);
// The date key filter as an edit's OnKeyPress: a dot it brings in before a
// digit goes into Edit at once, the digit passes on in Key.
void DateEditKeyFilter(ui::CustomEdit& Edit, char& Key);
// The date key filter on Edit and, on every change, the weekday of its date
// (or "ДД.ММ.ГГГГ") in the label of Form named WeekdayLabel, by default
// WeekdayLabelOf(Edit's name).
void DateEditAttach(ui::Edit& Edit, ui::Form& Form, const std::string& WeekdayLabel = {});
// Key filters and the weekday label of a date; Form holds the label.
void BindingAttach(const FieldBinding& Binding, ui::Component& Control, ui::Form& Form,
                   const std::string& WeekdayLabel = {});

// The name of a date edit's weekday label: "EditDocDate" -> "LabelDocDateInfo".
std::string WeekdayLabelOf(const std::string& EditName);

}  // namespace fw
