#include "LineDialog.h"

#include <algorithm>
#include <optional>

#include "ControlRows.h"
#include "FieldBinding.h"
#include "dialogs/OmEvent.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

constexpr int kMargin = 8;
constexpr int kRowHeight = 28;
constexpr int kLabelWidth = 180;
constexpr int kEditWidth = 280;
constexpr int kPanelHeight = 37;
constexpr int kUnitWidth = 40;

BindKind bindKindOf(LineCell cell) {
    switch (cell) {
        case LineCell::Date:
            return BindKind::Date;
        case LineCell::Number:
            return BindKind::Number;
        case LineCell::Integer:
            return BindKind::Integer;
        case LineCell::Money:
            return BindKind::Money;
        default:
            return BindKind::Text;
    }
}

FieldBinding bindingOf(const LineColumn& column, const std::string& editName) {
    return {bindKindOf(column.Kind), column.Code, editName};
}

// The edits of a table without a list of its own: one per shown column.
std::vector<LineEdit> editsOf(const LineTable& table) {
    if (!table.Edits.empty()) return table.Edits;
    std::vector<LineEdit> edits;
    for (const LineColumn& column : table.Columns)
        if (column.Kind != LineCell::CardRef) edits.push_back({column.Code, column.Look.Caption});
    return edits;
}

// A pick's button at the left edge, Top down.
ui::Button* pickButton(om::TOmFormMain& form, const LinePick& pick, int top) {
    auto* button = form.add<ui::Button>(pick.Button);
    button->setBounds(kMargin, top, kLabelWidth, 25);
    button->setCaption(pick.Caption);
    button->setHint(pick.Hint.empty() ? "Выбор из картотеки отдела кадров"_cp : pick.Hint);
    return button;
}

// The column in whose edit's label place a pick's button stands: the
// first it fills whose edit has no caption of its own (the names it fills,
// under the button that fills them); none puts the button above the edits.
std::optional<std::string_view> pickPlace(const std::vector<LineEdit>& edits, const LinePick& pick) {
    for (const auto& [datum, code] : pick.Fills)
        for (const LineEdit& e : edits)
            if (e.Code.code() == code.code()) {
                if (e.Caption.empty() && !e.Button) return code.code();
                break;
            }
    return std::nullopt;
}

}  // namespace

std::string TFormLine::EditName(std::size_t Index) { return "EditColumn" + std::to_string(Index + 1); }

TFormLine::TFormLine(const LineTable& Table, const TDllRost16a* CardIndex)
    : om::TOmFormMain(nullptr),
      table_(Table),
      cardIndex_(CardIndex),
      editNames_(Table.Columns.size()),
      comboNames_(Table.Columns.size()),
      formDates_(Table.Columns.size()),
      kept_(Table.Columns.size()) {
    if (Table.Form) {
        formCreate(*Table.Form);
        return;
    }
    setName("FormLine");
    setCaption(Table.DialogCaption);
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    const int top = editsCreate(picksCreate(kMargin));
    const int width = std::max(kMargin + kLabelWidth + 4 + kEditWidth + kMargin, Table.DialogWidth);
    const int status = StatusBarOm && StatusBarOm->visible() ? StatusBarOm->height() : 0;
    setClientSize(width, std::max(top + kMargin + kPanelHeight + status, Table.DialogHeight));
    setConstraints({.minWidth = this->width(), .minHeight = height()});
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, clientHeight() - kPanelHeight, clientWidth(), kPanelHeight);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setHint("Кнопки завершения"_cp);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(PanelDown->clientWidth() - 256, 6, 120, 25);
    BitBtnOK->setAnchors(ui::akTop | ui::akRight);
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setHint("Завершить и сохранить все изменения"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->setModalResult(ui::mrOk);
    BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(PanelDown->clientWidth() - 128, 6, 120, 25);
    BitBtnCancel->setAnchors(ui::akTop | ui::akRight);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setHint("Завершить с отменой всех изменений"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    computedWire();
}

int TFormLine::picksCreate(int top) {
    const std::vector<LineEdit> edits = editsOf(table_);
    for (const LinePick& pick : table_.Picks) {
        if (pickPlace(edits, pick)) continue;
        pickButton(*this, pick, top)->onClick = [this, &pick] { cardPick(pick); };
        top += kRowHeight + 4;
    }
    return top;
}

int TFormLine::editsCreate(int top) {
    const std::vector<LineEdit> edits = editsOf(table_);
    auto pickOf = [this](const std::vector<LineEdit>& all, const LineEdit& e) -> const LinePick* {
        for (const LinePick& pick : table_.Picks)
            if (pickPlace(all, pick) == e.Code.code()) return &pick;
        return nullptr;
    };
    for (const LineEdit& e : edits) {
        const std::optional<std::size_t> c = table_.ColumnOf(e.Code);
        if (!c) continue;
        const LineColumn& column = table_.Columns[*c];
        const std::string name = e.Name.empty() ? EditName(*c) : e.Name;
        const std::string stem = name.starts_with("Edit") ? name.substr(4) : name;
        if (!e.Heading.empty()) {
            auto* heading = add<ui::Label>("Label" + stem + "Heading");
            heading->setBounds(kMargin, top + 3, kLabelWidth + 4 + kEditWidth, 16);
            heading->setCaption(e.Heading);
            top += kRowHeight - 6;
        }
        auto* edit = add<ui::Edit>(name);
        if (e.Color) edit->setColor(*e.Color);
        if (e.ReadOnly) {
            edit->setReadOnly(true);
            edit->setColor(ui::clBtnFace);
        }
        edit->setBounds(kMargin + kLabelWidth + 4, top, column.Kind == LineCell::Date ? kEditWidth / 2 : kEditWidth, 21);
        edit->setHint(e.Hint);
        if (e.Button) {
            auto* button = add<ui::Button>(e.Button->Name);
            button->setBounds(kMargin, top - 2, kLabelWidth, 25);
            button->setCaption(e.Button->Caption);
            button->setHint(e.Button->Hint);
            button->onClick = [this, run = e.Button->Run] {
                if (run) run(*this);
            };
        } else if (const LinePick* pick = pickOf(edits, e)) {
            pickButton(*this, *pick, top - 2)->onClick = [this, pick] { cardPick(*pick); };
        } else {
            auto* label = add<ui::Label>("Label" + stem);
            label->setBounds(kMargin, top + 3, kLabelWidth, 16);
            label->setCaption(e.Caption);
            label->setFocusControl(edit);
        }
        if (!e.Unit.empty()) {
            // The unit takes the edit's right end.
            edit->setWidth(edit->width() - kUnitWidth - 4);
            auto* unit = add<ui::Label>("Label" + stem + "Unit");
            unit->setBounds(edit->left() + edit->width() + 4, top + 3, kUnitWidth, 16);
            unit->setCaption(e.Unit);
        }
        if (column.Kind == LineCell::Date) {
            auto* weekday = add<ui::Label>(WeekdayLabelOf(name));
            weekday->setBounds(edit->left() + edit->width() + 8, top + 3, kEditWidth / 2, 16);
            weekday->setCaption("___");
        }
        BindingAttach(bindingOf(column, name), *edit, *this);
        editNames_[*c] = name;
        top += kRowHeight;
    }
    return top;
}

void TFormLine::computedWire() {
    for (const LineComputed& computed : table_.Computed)
        for (Field input : computed.Inputs)
            if (ui::Edit* edit = EditOf(input)) {
                auto prior = edit->onChange;
                edit->onChange = [this, prior, input] {
                    if (prior) prior();
                    inputChanged(input);
                };
            }
}

// A loaded line shows what was stored, a value typed by hand included.
void TFormLine::inputChanged(Field input) {
    if (loading_) return;
    for (const LineComputed& computed : table_.Computed) {
        const bool affected = std::any_of(computed.Inputs.begin(), computed.Inputs.end(),
                                          [&](Field f) { return f.code() == input.code(); });
        if (!affected || !computed.Compute) continue;
        const Line line = LineGet();
        ValueSet(computed.Code, computed.Compute(LineValues(table_, line)));
    }
}

ui::Edit* TFormLine::EditOf(Field Code) const {
    const std::optional<std::size_t> c = table_.ColumnOf(Code);
    if (!c || editNames_[*c].empty()) return nullptr;
    return dynamic_cast<ui::Edit*>(findComponent(editNames_[*c]));
}

std::string TFormLine::Value(Field Code) const {
    const std::optional<std::size_t> c = table_.ColumnOf(Code);
    if (!c) return {};
    if (table_.Form) return formValue(*c);
    if (const ui::Edit* edit = EditOf(Code)) return BindingStored(bindingOf(table_.Columns[*c], edit->name()), *edit);
    return kept_[*c];
}

void TFormLine::ValueSet(Field Code, const std::string& Stored) {
    const std::optional<std::size_t> c = table_.ColumnOf(Code);
    if (!c) return;
    kept_[*c] = Stored;
    if (table_.Form) return formValueSet(*c, Stored);
    if (ui::Edit* edit = EditOf(Code)) BindingShow(bindingOf(table_.Columns[*c], edit->name()), *edit, Stored);
}

void TFormLine::LineSet(const Line& Value) {
    loading_ = true;
    for (std::size_t i = 0; i < table_.Columns.size(); ++i)
        ValueSet(table_.Columns[i].Code, i < Value.size() ? Value[i] : std::string());
    loading_ = false;
    if (table_.Form && table_.Form->Shown) table_.Form->Shown(*this);
}

Line TFormLine::LineGet() const {
    Line line;
    for (const LineColumn& column : table_.Columns) line.push_back(Value(column.Code));
    return line;
}

void TFormLine::cardPick(const LinePick& pick) {
    std::string G = Value(pick.Ref);
    if (!CardChoose(cardIndex_, G)) return;
    ValueSet(pick.Ref, G);
    for (const auto& [datum, code] : pick.Fills) ValueSet(code, CardDatumOf(*cardIndex_, G, datum));
    selectNext(dynamic_cast<ui::WinControl*>(findComponent(pick.Button)));
}

bool TFormLine::Run(Line& Value) {
    LineSet(Value);
    if (showModal() != ui::mrOk) return false;
    Value = LineGet();
    return true;
}

// The card dialogs' look: a fixed dialog whose rows of controls stand on a
// main panel above the bottom panel's buttons.
void TFormLine::formCreate(const LineForm& form) {
    constexpr int kDownHeight = 37;
    setName(form.Name);
    if (!form.Caption.empty()) setCaption(form.Caption);
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    int below = form.Below;
    for (const LineControl& control : form.Controls)
        if (control.Kind == LineControlKind::Group && formMakes(form, control)) below += control.Height;
    setClientSize(form.Width, 8 + form.Rows * ControlRows::kRowHeight + below + kDownHeight + StatusBarOm->height());
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, 0, form.Width, kDownHeight);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBevelOuter(ui::bvNone);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    BitBtnOK->setBounds(form.Width - 256, 6, 120, 25);
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setDefault(true);
    BitBtnOK->onClick = [this, &form] {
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
    for (const LineControl& control : form.Controls) {
        if (!formMakes(form, control)) continue;
        if (control.Group.empty()) {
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
    if (control.Kind == LineControlKind::Group)
        return std::any_of(form.Controls.begin(), form.Controls.end(), [&](const LineControl& inside) {
            return inside.Group == control.Name && formMakes(form, inside);
        });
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
            if (control.Kind == LineControlKind::Digits)
                static_cast<ui::Edit*>(field)->onKeyPress = [edit = static_cast<ui::Edit*>(field)](char& key) {
                    om::DigitEditKeyPress(edit, key);
                };
            break;
        case LineControlKind::Date: {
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
    if (!field) return;
    if (!control.Caption.empty()) {
        const std::string stem = name.substr(name.starts_with("ComboBox") ? 8 : name.starts_with("Edit") ? 4 : 0);
        const std::string label = control.Label.empty() ? "Label" + stem : control.Label;
        rows.Caption(label.c_str(), control.Caption, control.Row, 8, field);
    }
    if (control.Trimmed)
        if (auto* edit = dynamic_cast<ui::Edit*>(field)) edit->onExit = [edit] { edit->setText(om::StrTrim(edit->text())); };
    if (control.Run) {
        field->onEnter = [this, run = control.Run] { run(*this); };
        if (auto* combo = dynamic_cast<ui::ComboBox*>(field)) combo->onChange = [this, run = control.Run] { run(*this); };
    }
    if (!control.Code) return;
    const std::size_t c = *table_.ColumnOf(*control.Code);
    (dynamic_cast<ui::ComboBox*>(field) ? comboNames_ : editNames_)[c] = name;
    formDates_[c] = control.Kind == LineControlKind::Date;
}

std::string TFormLine::formValue(std::size_t column) const {
    if (auto* combo = Control<ui::ComboBox>(comboNames_[column])) {
        const int index = combo->itemIndex();
        return index >= 0 && index < combo->items().size() ? ComboItemCodeOf(combo->items()[index]) : std::string();
    }
    const ui::Edit* edit = editNames_[column].empty() ? nullptr : Control<ui::Edit>(editNames_[column]);
    if (!edit) return kept_[column];
    const std::string text = om::StrTrim(edit->text());
    return formDates_[column] ? om::DMYToYMD(text, "") : text;
}

void TFormLine::formValueSet(std::size_t column, const std::string& stored) {
    const std::string value = om::StrTrim(stored);
    if (auto* combo = Control<ui::ComboBox>(comboNames_[column])) {
        int index = -1;
        for (int i = 0; i < combo->items().size() && index < 0; ++i)
            if (ComboItemCodeOf(combo->items()[i]) == value) index = i;
        combo->setItemIndex(index);
        return;
    }
    ui::Edit* edit = editNames_[column].empty() ? nullptr : Control<ui::Edit>(editNames_[column]);
    if (!edit) return;
    const bool date = formDates_[column];
    edit->setText(date ? om::YMDToDMY(value, "") : value);
    if (date) DateNoteRefresh(edit->name());
}

std::string TFormLine::TextOf(const std::string& EditName) const {
    const auto* edit = Control<ui::Edit>(EditName);
    return edit ? edit->text() : std::string();
}

bool TFormLine::DateWrong(const std::string& EditName) const {
    const auto* note = Control<ui::Label>(WeekdayLabelOf(EditName));
    return !note || note->caption() == "ДД.ММ.ГГГГ"_cp;
}

void TFormLine::DateNoteRefresh(const std::string& EditName) {
    const auto* edit = Control<ui::Edit>(EditName);
    if (auto* note = Control<ui::Label>(WeekdayLabelOf(EditName)); note && edit)
        note->setCaption(om::DMYWeekDayName(edit->text(), "ДД.ММ.ГГГГ"_cp));
}

bool TFormLine::Refuse(const std::string& Title, const std::string& Text, const std::string& Field) {
    om::MessageCancel(Title, Text, "Вернуться"_cp);
    if (auto* field = Control<ui::WinControl>(Field)) field->setFocus();
    return false;
}

bool TFormLine::PeriodCheck(const PeriodMessages& Messages, const std::string& StartEdit, const std::string& EndEdit) {
    if (DateWrong(StartEdit)) return Refuse(Messages.ErrorTitle, Messages.StartWrong, StartEdit);
    auto* end = Control<ui::Edit>(EndEdit);
    if (DateWrong(EndEdit)) {
        if (end && !end->text().empty()) return Refuse(Messages.ErrorTitle, Messages.EndWrong, EndEdit);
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
    if (stored(StartEdit) > stored(EndEdit)) return Refuse(Messages.ReversedTitle, Messages.Reversed, StartEdit);
    return true;
}

}  // namespace fw
