/*
 * The full period dialog is built below the date panel of TFormSimple, in a client-aligned panel.
 * The panel holds two code rows and two service-kind groups, each group with a code row and
 * month/day edits, plus rate and list-position edits. Each code row is a read-only edit between a
 * pick button and a clear button. The pick button goes through CodeButtonClick to the TCodeBooks
 * passed to the constructor, which the form only references, so it must outlive the form.
 * ValuesSet and ValuesGet add the eleven edits of valueEdits after the two dates.
 */
#include "FormMain.h"

#include "dialogs/OmEvent.h"
#include "text/cp1251.h"

namespace gumo {

using om::operator""_cp;

namespace {

// This is the dialog's client width. The code area adds kCodesHeight below the date panel, so 68 +
// 296 = 364 before clientFit adds the bottom panel and status bar.
constexpr int kClientWidth = 520;
constexpr int kCodesHeight = 296;
constexpr int kEditHeight = 21;
constexpr int kMainButtonHeight = 25;
// The clear buttons of all code rows stand in one column (in PanelCodes).
constexpr int kClearLeft = 470;
// A service group: two rows and, in the insurance group, "Прочие" under
// them, with air above the group's lower border.
constexpr int kGroupHeight = 112;
// The vertical space between the two group boxes.
constexpr int kGroupGap = 6;

// A caption beside the field of its row.
ui::Label* labelBeside(ui::WinControl* parent, const std::string& name, const char* caption, int left, int width,
                       const ui::Control& field) {
    // The label starts at the field's top with a fixed height of 13, then centreOn moves it to the
    // field's vertical centre. The UTF-8 caption is converted to cp1251.
    auto* label = parent->add<ui::Label>(name);
    label->setBounds(left, field.top(), width, 13);
    label->setCaption(om::utf8ToCp1251(caption));
    label->centreOn(field);
    return label;
}

}  // namespace

TFormMain::TFormMain(ui::Component* Owner, TCodeBooks& Books) : TFormSimple(Owner), books_(Books) {
    PanelCodes = add<ui::Panel>("PanelCodes");
    PanelCodes->setAlign(ui::alClient);
    PanelCodes->setBevelOuter(ui::bvNone);
    // PanelTop already has the height 68 that TFormSimple's clientFit gave it, so this call sizes
    // the client for the dates plus the code area.
    clientFit(kClientWidth, PanelTop->height() + kCodesHeight);

    // The two top rows sit at 0 and 30 in PanelCodes, with 200-wide buttons, so each edit starts
    // at 8 + 200 + 8 = 216.
    EditTer = codeRow(PanelCodes, CodeButton::Ter, "Ter", "Территориальные условия", 0, 200, ButtonTer);
    EditWork = codeRow(PanelCodes, CodeButton::Work, "Work", "Особые условия труда", 30, 200, ButtonWork);

    // The insurance group starts at 64. The Vys group starts at 64 + 112 + 6 = 182 and ends at
    // 294, inside the 296-high code area.
    constexpr int stavTop = 64;
    GroupBoxStav = serviceGroup("Stav", "St", " Исчисление страхового стажа ", stavTop, CodeButton::Stav, ButtonStav,
                                EditStav, EditSt_M, EditSt_D);
    // Прочие sits at 74 inside the insurance group, below the month/day edits at 46.
    EditSt_Pr = codeRow(GroupBoxStav, CodeButton::StPr, "St_Pr", "Прочие", 74, 120, ButtonSt_Pr);
    GroupBoxVys = serviceGroup("Vys", "Vys", " Условия досрочного назначения трудовой пенсии ",
                               stavTop + kGroupHeight + kGroupGap, CodeButton::Vys, ButtonVys, EditVys, EditVys_M,
                               EditVys_D);
    // The rate label spans 8 to 58, and its edit sits at 62 with width 60. The list-position edit
    // sits at 140 + 130 + 4 = 274 with width 220, ending at 494 inside the 504-wide group.
    EditVys_St = numberEdit(GroupBoxVys, "EditVys_St", "Ставка", 8, 76, 50, 60);
    EditVys_Kod = numberEdit(GroupBoxVys, "EditVys_Kod", "Код позиции списка", 140, 76, 130, 220);

    // The four month/day edits accept digits only, and the rate edit uses the money filter. The
    // list-position edit gets no key filter.
    for (ui::Edit* e : {EditSt_M, EditSt_D, EditVys_M, EditVys_D})
        e->onKeyPress = [e](char& key) { om::DigitEditKeyPress(e, key); };
    EditVys_St->onKeyPress = [this](char& key) { om::MoneyEditKeyPress(EditVys_St, key); };
}

ui::GroupBox* TFormMain::serviceGroup(const char* name, const char* valueName, const char* caption, int top,
                                     CodeButton which, ui::Button*& button, ui::Edit*& code, ui::Edit*& months,
                                     ui::Edit*& days) {
    const std::string suffix = name;
    // Each group spans the client width less 8 on each side, which is 504 at x = 8.
    auto* group = PanelCodes->add<ui::GroupBox>("GroupBox" + suffix);
    group->setBounds(8, top, kClientWidth - 16, kGroupHeight);
    group->setCaption(om::utf8ToCp1251(caption));
    code = codeRow(group, which, name, "Основание", 16, 120, button);
    const std::string prefix = "Edit" + std::string(valueName);
    // The months edit lands at 180 + 80 + 4 = 264, and the days edit at 320 + 80 + 4 = 404, both
    // 48 wide at top 46.
    months = numberEdit(group, (prefix + "_M").c_str(), "Месяцы/часы", 180, 46, 80, 48);
    days = numberEdit(group, (prefix + "_D").c_str(), "Дни/минуты", 320, 46, 80, 48);
    // This caption is centred on the months edit, so it lines up with the month/day row.
    labelBeside(group, "Label" + suffix, "Дополнительные сведения", 8, 170, *months);
    return group;
}

ui::Edit* TFormMain::codeRow(ui::WinControl* parent, CodeButton which, const char* name, const char* caption,
                             int top, int buttonWidth, ui::Button*& button) {
    const std::string suffix = name;
    button = parent->add<ui::Button>("Button" + suffix);
    button->setBounds(8, top + 4, buttonWidth, kMainButtonHeight);
    button->setCaption(om::utf8ToCp1251(caption));
    // The button's kind is captured so every click goes through CodeButtonClick with it.
    button->onClick = [this, which] { CodeButtonClick(which); };
    auto* edit = parent->add<ui::Edit>("Edit" + suffix);
    const int left = 8 + buttonWidth + 8;
    // kClearLeft is measured in PanelCodes. Inside a group box it is shifted by the group's left
    // (8) to 462, so all clear buttons stand in one column. Edit width is clearLeft - 4 - left:
    // 470 - 4 - 216 = 250 for the top rows, and 462 - 4 - 136 = 322 for the 120-wide group rows.
    const int clearLeft = kClearLeft - (parent == PanelCodes ? 0 : parent->left());
    edit->setBounds(left, top + 6, clearLeft - 4 - left, kEditHeight);
    // Read-only and skipped by Tab, so the code changes only through its pick or clear button.
    edit->setReadOnly(true);
    edit->setTabStop(false);
    auto* clear = parent->add<ui::Button>("ButtonClear" + suffix);
    clear->setBounds(clearLeft, top + 4, kMainButtonHeight, kMainButtonHeight);
    clear->setCaption("X");
    clear->setHint("Стереть код"_cp);
    clear->setShowHint(true);
    clear->onClick = [edit] { edit->setText({}); };
    // The index is the CodeButton's ordinal, which keeps ClearButtons in enum order.
    ClearButtons[static_cast<std::size_t>(which)] = clear;
    return edit;
}

ui::Edit* TFormMain::numberEdit(ui::WinControl* parent, const char* name, const char* caption, int left, int top,
                                int labelWidth, int width) {
    auto* edit = parent->add<ui::Edit>(name);
    // The edit starts 4 to the right of its label area, and labelBeside centres the label on it.
    edit->setBounds(left + labelWidth + 4, top, width, kEditHeight);
    labelBeside(parent, std::string(name) + "Label", caption, left, labelWidth, *edit);
    return edit;
}

// This order must match the eleven values after the two dates, as PeriodBuffers lists them.
// ValuesSet and ValuesGet both rely on it.
std::array<ui::Edit*, kPeriodValues - 2> TFormMain::valueEdits() const {
    return {EditTer, EditWork, EditStav, EditSt_M, EditSt_D, EditSt_Pr, EditVys, EditVys_M, EditVys_D, EditVys_St,
            EditVys_Kod};
}

void TFormMain::ValuesSet(const PeriodValues& Values) {
    TFormSimple::ValuesSet(Values);
    const auto edits = valueEdits();
    // Values 0 and 1 are the dates handled by the base, so edit k shows value k + 2.
    for (std::size_t k = 0; k < edits.size(); ++k) edits[k]->setText(Values[k + 2]);
}

std::vector<std::string> TFormMain::ValuesGet() const {
    std::vector<std::string> values = TFormSimple::ValuesGet();
    // The eleven edit texts are appended after the base's two stored dates, in valueEdits order.
    for (ui::Edit* e : valueEdits()) values.push_back(e->text());
    return values;
}

// Next is the control that follows the row on the form, such as the next row's button or the row's
// months edit. Vys and any unlisted value fall through to the Vys row.
TFormMain::CodeRow TFormMain::row(CodeButton which) const {
    switch (which) {
    case CodeButton::Ter: return {EditTer, ButtonWork};
    case CodeButton::Work: return {EditWork, ButtonStav};
    case CodeButton::Stav: return {EditStav, EditSt_M};
    case CodeButton::StPr: return {EditSt_Pr, ButtonVys};
    case CodeButton::Vys: break;
    }
    return {EditVys, EditVys_M};
}

void TFormMain::CodeButtonClick(CodeButton Button) {
    const CodeRow r = row(Button);
    std::string code = r.Edit->text();
    // Picking starts from the edit's current code. When Pick returns false, the edit and the focus
    // stay as they were.
    if (!books_.Pick(Button, code)) return;
    r.Edit->setText(code);
    r.Next->setFocus();
}

}  // namespace gumo
