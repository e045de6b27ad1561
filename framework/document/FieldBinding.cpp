/*
 * Converts a field's value between its stored form in a record and the value a bound control
 * holds, choosing the rule by the binding's kind, and gives edits their key filters. A load runs
 * BindingShow: BindingValueOf turns the stored text into a control value, then ControlValueSet
 * writes it into whatever control type the component turns out to be. A save runs the reverse:
 * ControlValue reads the control and BindingStoredOf trims and converts the result. BindingFits
 * decides beforehand whether a control suits a kind, and BindingAttach installs the per-kind
 * handlers once, when the editor is wired.
 */
#include "FieldBinding.h"

#include <algorithm>

#include "dialogs/OmEvent.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"
#include "ui/ui.h"

namespace fw {

using om::operator""_cp;

namespace {

// The code of a "code - name" item: the trimmed text before the first "-".
std::string codeOfItem(std::string_view item) { return om::StrTrim(item.substr(0, item.find('-'))); }

// The kinds whose control must be an edit; BindingFits relies on this list.
bool isEditKind(BindKind kind) {
    return kind == BindKind::Text || kind == BindKind::Date || kind == BindKind::DateKept || kind == BindKind::Number ||
           kind == BindKind::Integer || kind == BindKind::Money || kind == BindKind::YearOfDate ||
           kind == BindKind::DateShown;
}

// Combo kinds that move the selected item's index as a number; ComboCode is left out and matches
// items by their code instead.
bool isIndexKind(BindKind kind) {
    return kind == BindKind::ComboIndex || kind == BindKind::ComboNumber || kind == BindKind::ComboSelection;
}

std::string storedDate(const std::string& shown) { return om::DMYToYMD(om::StrTrim(shown), ""); }

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// DD.MM.YYYY of digits (whether or not it names a day).
bool digitDateShape(std::string_view text) {
    // Only the shape is checked: "31.02.2024" passes, while "1.2.2024" fails on its length and dot
    // positions.
    return text.size() == 10 && text[2] == '.' && text[5] == '.' && allDigits(text.substr(0, 2)) &&
           allDigits(text.substr(3, 2)) && allDigits(text.substr(6));
}

// YYYYMMDD of digits is shown DD.MM.YYYY, a valid date or not; anything
// else as it stands.
std::string keptDateShown(const std::string& stored) {
    const std::string text = om::StrTrim(stored);
    // Text that is not exactly eight digits, such as "2024-3-1", comes back trimmed and otherwise
    // untouched.
    if (text.size() != 8 || !allDigits(text)) return text;
    const std::string shown = om::YMDToDMY(text);
    return shown.empty() ? om::YMDToDMYPlain(text) : shown;
}

// DD.MM.YYYY of digits is stored YYYYMMDD, a valid date or not; anything
// else as typed.
std::string keptDateStored(const std::string& shown) {
    const std::string text = om::StrTrim(shown);
    if (!digitDateShape(text)) return text;
    const std::string stored = om::DMYToYMD(text, "");
    return stored.empty() ? om::DMYToYMDPlain(text) : stored;
}

// The date display rule of a date shown only.
std::string shownDate(const std::string& stored) {
    const std::string shown = om::YMDToDMY(stored);
    // The fallback applies only to eight characters: "2024AB01" becomes "01.AB.2024" (characters
    // 7-8, 5-6, then 1-4); any other length keeps what YMDToDMY returned.
    if (!shown.empty() || stored.size() != 8) return shown;
    return stored.substr(6, 2) + "." + stored.substr(4, 2) + "." + stored.substr(0, 4);
}

int comboIndexOfCode(const ui::ComboBox& combo, const std::string& code) {
    // A linear search returns the first match, so with duplicate codes the earliest item wins; -1
    // means no item, which ControlValueSet turns into no selection.
    for (int i = 0; i < combo.items().size(); ++i)
        if (codeOfItem(combo.items()[i]) == code) return i;
    return -1;
}

}  // namespace

FieldBinding BindText(Field Code, std::string Control) { return {BindKind::Text, Code, std::move(Control)}; }
FieldBinding BindDate(Field Code, std::string Control) { return {BindKind::Date, Code, std::move(Control)}; }
FieldBinding BindDateKept(Field Code, std::string Control) { return {BindKind::DateKept, Code, std::move(Control)}; }
FieldBinding BindNumber(Field Code, std::string Control) { return {BindKind::Number, Code, std::move(Control)}; }
FieldBinding BindInteger(Field Code, std::string Control) { return {BindKind::Integer, Code, std::move(Control)}; }
FieldBinding BindMoney(Field Code, std::string Control) { return {BindKind::Money, Code, std::move(Control)}; }
FieldBinding BindComboCode(Field Code, std::string Control) { return {BindKind::ComboCode, Code, std::move(Control)}; }
FieldBinding BindComboIndex(Field Code, std::string Control) {
    return {BindKind::ComboIndex, Code, std::move(Control)};
}
FieldBinding BindComboNumber(Field Code, std::string Control) {
    return {BindKind::ComboNumber, Code, std::move(Control)};
}
FieldBinding BindComboSelection(Field Code, std::string Control) {
    return {BindKind::ComboSelection, Code, std::move(Control)};
}
FieldBinding BindCheck(Field Code, std::string Control) { return {BindKind::Check, Code, std::move(Control)}; }
FieldBinding BindChoice(Field Code, std::string Control) { return {BindKind::Choice, Code, std::move(Control)}; }
FieldBinding BindRadioFlag(Field Code, std::string First, std::string Second) {
    return {BindKind::RadioFlag, Code, std::move(First), std::move(Second)};
}
FieldBinding BindKept(Field Code) { return {BindKind::Kept, Code, {}}; }
FieldBinding BindYearOfDate(Field Code, std::string DateControl) {
    return {BindKind::YearOfDate, Code, std::move(DateControl)};
}
FieldBinding BindDateShown(Field Code, std::string Control) { return {BindKind::DateShown, Code, std::move(Control)}; }
// Takes and returns a copy, so the modifiers can be nested, for example
// ReadOnly(FirstOfRows(BindText(...))).
FieldBinding ReadOnly(FieldBinding Binding) {
    Binding.Written = false;
    return Binding;
}
FieldBinding FirstOfRows(FieldBinding Binding) {
    Binding.FirstOfRows = true;
    return Binding;
}

std::string WeekdayLabelOf(const std::string& EditName) {
    // A name without the "Edit" prefix is used whole: "DateBox" gives "LabelDateBoxInfo".
    const std::string stem = EditName.starts_with("Edit") ? EditName.substr(4) : EditName;
    return "Label" + stem + "Info";
}

// Kept needs no control, so it fits even when Control is null. For any other kind a null Control
// fails every dynamic_cast and yields false. All remaining kinds are combo kinds and need a combo
// box.
bool BindingFits(const FieldBinding& Binding, const ui::Component* Control) {
    if (Binding.Kind == BindKind::Kept) return true;
    if (isEditKind(Binding.Kind)) return dynamic_cast<const ui::CustomEdit*>(Control) != nullptr;
    if (Binding.Kind == BindKind::Check)
        return dynamic_cast<const ui::CheckBox*>(Control) || dynamic_cast<const ui::RadioButton*>(Control);
    if (Binding.Kind == BindKind::Choice || Binding.Kind == BindKind::RadioFlag)
        return dynamic_cast<const ui::RadioButton*>(Control) != nullptr;
    return dynamic_cast<const ui::ComboBox*>(Control) != nullptr;
}

std::string BindingValueOf(const FieldBinding& Binding, const std::string& Stored) {
    switch (Binding.Kind) {
        case BindKind::Date:
            return om::YMDToDMY(Stored);
        case BindKind::DateKept:
            return keptDateShown(Stored);
        case BindKind::DateShown:
            return shownDate(Stored);
        case BindKind::YearOfDate:
            return {};
        case BindKind::ComboCode:
            return om::StrTrim(Stored);
        case BindKind::ComboIndex:
        case BindKind::ComboSelection:
            return om::IntToText(om::StrToIntLead(Stored));
        case BindKind::ComboNumber: {
            const std::string number = om::StrTrim(Stored);
            // The stored number is one-based: "3" selects index 2 and an empty value selects the
            // first item. "0" gives -1, which leaves the combo with no selection.
            return om::IntToText(om::StrToIntLead(number.empty() ? "1" : number) - 1);
        }
        case BindKind::Check:
            // Any non-blank value other than exactly "0" checks the box.
            return !om::StrTrim(Stored).empty() && Stored != "0" ? "1" : "";
        case BindKind::RadioFlag:
            return om::StrTrim(Stored).empty() ? "" : "1";
        case BindKind::Choice:
            // Any non-zero leading number, such as "2", checks the button.
            return om::StrToIntLead(Stored) != 0 ? "1" : "0";
        default:
            return Stored;
    }
}

std::string BindingStoredOf(const FieldBinding& Binding, const std::string& Value) {
    // Every value is trimmed before conversion, so Text, Number and Integer store trimmed text
    // through the default case.
    const std::string text = om::StrTrim(Value);
    switch (Binding.Kind) {
        case BindKind::Date:
            return storedDate(text);
        case BindKind::DateKept:
            return keptDateStored(text);
        case BindKind::YearOfDate:
            // Keeps only the year: "15.03.2024" is stored as "2024".
            return om::StrLeft(storedDate(text), 4);
        case BindKind::Money: {
            const std::optional<om::Decimal> amount = om::parseAmount(text);
            // Text that parseAmount rejects is stored as typed.
            return amount ? om::MoneyText(*amount) : text;
        }
        case BindKind::ComboIndex:
            // No selection (-1) is stored as "0". ComboSelection below keeps -1, and ComboNumber
            // stores index 2 as "3" and -1 as "0".
            return om::IntToText(std::max(0, om::StrToIntLead(text)));
        case BindKind::ComboNumber:
            return om::IntToText(om::StrToIntLead(text) + 1);
        case BindKind::ComboSelection:
            return om::IntToText(std::max(-1, om::StrToIntLead(text)));
        case BindKind::Check:
        case BindKind::RadioFlag:
            // Anything but exactly "1" gives "", which removes the field.
            return text == "1" ? "1" : "";
        case BindKind::Choice:
            return text == "1" ? "1" : "0";
        default:
            return text;
    }
}

std::string ControlValue(const FieldBinding& Binding, const ui::Component& Control) {
    // The casts run in a fixed order, so an edit is taken first and a check box before a radio
    // button.
    if (const auto* edit = dynamic_cast<const ui::CustomEdit*>(&Control)) return edit->text();
    if (const auto* check = dynamic_cast<const ui::CheckBox*>(&Control)) return check->checked() ? "1" : "";
    if (const auto* radio = dynamic_cast<const ui::RadioButton*>(&Control))
        return radio->checked() ? "1" : (Binding.Kind == BindKind::Choice ? "0" : "");
    if (const auto* combo = dynamic_cast<const ui::ComboBox*>(&Control))
        return isIndexKind(Binding.Kind) ? om::IntToText(combo->itemIndex()) : codeOfItem(combo->text());
    return {};
}

void ControlValueSet(const FieldBinding& Binding, ui::Component& Control, const std::string& Value) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(&Control)) {
        // YearOfDate shares its control with a date binding, and its value is always empty, so
        // writing it would blank the date.
        if (Binding.Kind != BindKind::YearOfDate) edit->setText(Value);
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(&Control)) {
        check->setChecked(Value == "1");
    } else if (auto* radio = dynamic_cast<ui::RadioButton*>(&Control)) {
        radio->setChecked(Value == "1");
        // Unchecking the first radio of a pair does not check its partner, so the second button,
        // Other, is looked up through the owner and checked explicitly.
        if (Binding.Kind == BindKind::RadioFlag && Value != "1" && Control.owner())
            if (auto* second = dynamic_cast<ui::RadioButton*>(Control.owner()->findComponent(Binding.Other)))
                second->setChecked(true);
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&Control)) {
        const int index = isIndexKind(Binding.Kind) ? om::StrToIntLead(Value) : comboIndexOfCode(*combo, Value);
        // Any index outside the item list, whether negative or too large, clears the selection.
        combo->setItemIndex(index >= 0 && index < combo->items().size() ? index : -1);
    }
}

void BindingShow(const FieldBinding& Binding, ui::Component& Control, const std::string& Stored) {
    ControlValueSet(Binding, Control, BindingValueOf(Binding, Stored));
}

std::string BindingStored(const FieldBinding& Binding, const ui::Component& Control) {
    return BindingStoredOf(Binding, ControlValue(Binding, Control));
}

void DateEditKeyFilter(ui::CustomEdit& Edit, char& Key) {
    // The filter's result ends with the key to pass on; anything before that is inserted at the
    // selection at once. For example, ".5" inserts "." and passes '5', while an empty result
    // swallows the key by setting it to 0.
    const std::string typed = om::DateEditKeyPress(Edit.text(), Edit.selStart(), Edit.selLength(), Key);
    if (typed.size() > 1) Edit.setSelText(std::string_view(typed).substr(0, typed.size() - 1));
    Key = typed.empty() ? char(0) : typed.back();
}

void DateEditAttach(ui::Edit& edit, ui::Form& form, const std::string& weekdayLabel) {
    // The handlers capture the edit and the label, so both must outlive the edit's handlers;
    // assigning onKeyPress replaces any earlier handler.
    edit.onKeyPress = [&edit](char& key) { DateEditKeyFilter(edit, key); };
    const std::string labelName = weekdayLabel.empty() ? WeekdayLabelOf(edit.name()) : weekdayLabel;
    auto* label = dynamic_cast<ui::Label*>(form.findComponent(labelName));
    // Without the label only the key filter is installed and onChange stays empty; Wire later
    // attaches only to date edits whose onChange is still empty.
    if (!label) return;
    edit.onChange = [&edit, label] { label->setCaption(om::DMYWeekDayName(edit.text(), "ДД.ММ.ГГГГ"_cp)); };
}

void BindingAttach(const FieldBinding& Binding, ui::Component& Control, ui::Form& Form,
                   const std::string& WeekdayLabel) {
    auto* edit = dynamic_cast<ui::Edit*>(&Control);
    // Only ui::Edit controls receive handlers; combos, check boxes and radios are left as they
    // are.
    if (!edit) return;
    switch (Binding.Kind) {
        case BindKind::Date:
        case BindKind::DateKept:
            DateEditAttach(*edit, Form, WeekdayLabel);
            break;
        case BindKind::Number:
            edit->onKeyPress = [edit](char& key) { om::DigitEditKeyPress(edit, key); };
            break;
        case BindKind::Integer:
            edit->onKeyPress = [edit](char& key) { om::DigitEditKeyPress(edit, key); };
            // On leaving the edit the text becomes its leading integer: "12abc" becomes "12".
            edit->onExit = [edit] { edit->setText(om::IntToText(om::StrToIntLead(edit->text()))); };
            break;
        case BindKind::Money:
            edit->onKeyPress = [edit](char& key) { om::MoneyEditKeyPress(edit, key); };
            break;
        case BindKind::DateShown:
            // Another module's date: shown, never typed into.
            edit->setReadOnly(true);
            // The button-face colour marks the edit as one the user cannot type into.
            edit->setColor(ui::clBtnFace);
            break;
        default:
            break;
    }
}

}  // namespace fw
