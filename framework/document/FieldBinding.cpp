#include "FieldBinding.h"

#include "dialogs/OmEvent.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// The code of a "code - name" item: the trimmed text before the first "-".
std::string codeOfItem(std::string_view item) { return om::StrTrim(item.substr(0, item.find('-'))); }

bool isEditKind(BindKind kind) {
    return kind == BindKind::Text || kind == BindKind::Date || kind == BindKind::Number || kind == BindKind::Money ||
           kind == BindKind::YearOfDate;
}

std::string storedDate(const std::string& shown) { return om::DMYToYMD(om::StrTrim(shown), ""); }

void dateFilterAttach(ui::Edit& edit, ui::Form& form) {
    edit.onKeyPress = [&edit](char& key) {
        key = om::DateEditKeyPress(edit.text(), edit.selStart(), edit.selLength(), key);
    };
    auto* label = dynamic_cast<ui::Label*>(form.findComponent(WeekdayLabelOf(edit.name())));
    if (!label) return;
    edit.onChange = [&edit, label] { label->setCaption(om::DMYWeekDayName(edit.text(), "ДД.ММ.ГГГГ"_cp)); };
}

}  // namespace

FieldBinding BindText(Field Code, std::string Control) { return {BindKind::Text, Code, std::move(Control)}; }
FieldBinding BindDate(Field Code, std::string Control) { return {BindKind::Date, Code, std::move(Control)}; }
FieldBinding BindNumber(Field Code, std::string Control) { return {BindKind::Number, Code, std::move(Control)}; }
FieldBinding BindMoney(Field Code, std::string Control) { return {BindKind::Money, Code, std::move(Control)}; }
FieldBinding BindComboCode(Field Code, std::string Control) { return {BindKind::ComboCode, Code, std::move(Control)}; }
FieldBinding BindComboIndex(Field Code, std::string Control) {
    return {BindKind::ComboIndex, Code, std::move(Control)};
}
FieldBinding BindCheck(Field Code, std::string Control) { return {BindKind::Check, Code, std::move(Control)}; }
FieldBinding BindKept(Field Code) { return {BindKind::Kept, Code, {}}; }
FieldBinding BindYearOfDate(Field Code, std::string DateControl) {
    return {BindKind::YearOfDate, Code, std::move(DateControl)};
}

std::string WeekdayLabelOf(const std::string& EditName) {
    const std::string stem = EditName.starts_with("Edit") ? EditName.substr(4) : EditName;
    return "Label" + stem + "Info";
}

bool BindingFits(const FieldBinding& Binding, const ui::Component* Control) {
    if (Binding.Kind == BindKind::Kept) return true;
    if (isEditKind(Binding.Kind)) return dynamic_cast<const ui::CustomEdit*>(Control) != nullptr;
    if (Binding.Kind == BindKind::Check) return dynamic_cast<const ui::CheckBox*>(Control) != nullptr;
    return dynamic_cast<const ui::ComboBox*>(Control) != nullptr;
}

void BindingShow(const FieldBinding& Binding, ui::Component& Control, const std::string& Stored) {
    if (auto* edit = dynamic_cast<ui::CustomEdit*>(&Control)) {
        switch (Binding.Kind) {
            case BindKind::Date:
                edit->setText(om::YMDToDMY(Stored));
                break;
            case BindKind::YearOfDate:
                break;
            default:
                edit->setText(Stored);
                break;
        }
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(&Control)) {
        check->setChecked(!om::StrTrim(Stored).empty() && Stored != "0");
    } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&Control)) {
        int index = Binding.Kind == BindKind::ComboIndex ? om::StrToIntLead(Stored) : -1;
        if (Binding.Kind == BindKind::ComboCode)
            for (int i = 0; i < combo->items().size(); ++i)
                if (codeOfItem(combo->items()[i]) == om::StrTrim(Stored)) index = i;
        combo->setItemIndex(index >= 0 && index < combo->items().size() ? index : -1);
    }
}

std::string BindingStored(const FieldBinding& Binding, const ui::Component& Control) {
    if (const auto* edit = dynamic_cast<const ui::CustomEdit*>(&Control)) {
        const std::string text = om::StrTrim(edit->text());
        switch (Binding.Kind) {
            case BindKind::Date:
                return storedDate(text);
            case BindKind::YearOfDate:
                return om::StrLeft(storedDate(text), 4);
            case BindKind::Money: {
                const std::optional<om::Decimal> amount = om::parseAmount(text);
                return amount ? om::MoneyText(*amount) : text;
            }
            default:
                return text;
        }
    }
    if (const auto* check = dynamic_cast<const ui::CheckBox*>(&Control)) return check->checked() ? "1" : "";
    if (const auto* combo = dynamic_cast<const ui::ComboBox*>(&Control)) {
        if (Binding.Kind == BindKind::ComboIndex) return om::IntToText(std::max(0, combo->itemIndex()));
        return codeOfItem(combo->text());
    }
    return {};
}

std::string BindingShown(const FieldBinding&, const ui::Component& Control) {
    if (const auto* edit = dynamic_cast<const ui::CustomEdit*>(&Control)) return om::StrTrim(edit->text());
    if (const auto* combo = dynamic_cast<const ui::ComboBox*>(&Control)) return om::StrTrim(combo->text());
    if (const auto* check = dynamic_cast<const ui::CheckBox*>(&Control)) return check->checked() ? "X" : "";
    return {};
}

void BindingAttach(const FieldBinding& Binding, ui::Component& Control, ui::Form& Form) {
    auto* edit = dynamic_cast<ui::Edit*>(&Control);
    if (!edit) return;
    switch (Binding.Kind) {
        case BindKind::Date:
            dateFilterAttach(*edit, Form);
            break;
        case BindKind::Number:
            edit->onKeyPress = [edit](char& key) { om::DigitEditKeyPress(edit, key); };
            break;
        case BindKind::Money:
            edit->onKeyPress = [edit](char& key) { om::MoneyEditKeyPress(edit, key); };
            break;
        default:
            break;
    }
}

}  // namespace fw
