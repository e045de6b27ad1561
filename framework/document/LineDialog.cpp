/*
 * Builds a repeating table's row dialog from the table's description and moves one line between
 * the dialog and a Line. The constructor hands a table with its own form to formCreate; otherwise
 * it places the pick buttons above, then one row per edit, sizes the window to fit, and adds the
 * "Сохранить"/"Отменить" panel. Values pass through Value and ValueSet: a column with an edit goes
 * through its binding, and one without lives in kept_. Computed columns recompute when an input
 * edit changes, except while LineSet loads a line. Run loads the line, shows the dialog modally
 * and reads the line back only on OK.
 */
#include "LineDialog.h"

#include <algorithm>
#include <optional>

#include "FieldBinding.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// Pixel layout: rows advance by kRowHeight, and each row is the label column, a 4-pixel gap, then
// the edit.
constexpr int kMargin = 8;
constexpr int kRowHeight = 28;
constexpr int kLabelWidth = 180;
constexpr int kEditWidth = 280;
constexpr int kPanelHeight = 37;
constexpr int kUnitWidth = 40;

// Any other cell kind, CardRef included, binds as plain text.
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
    // Explicit edits win; otherwise columns keep their order and card-reference columns get no
    // edit.
    if (!table.Edits.empty()) return table.Edits;
    std::vector<LineEdit> edits;
    for (const LineColumn& column : table.Columns)
        if (column.Kind != LineCell::CardRef) edits.push_back({column.Code, column.Look.Caption});
    return edits;
}

// A pick's button at the left edge, Top down.
ui::Button* pickButton(om::TOmFormMain& form, const LinePick& pick, int top) {
    // The height is fixed at 25, and a pick without its own hint gets the default personnel-card
    // hint.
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
    // Fills are tried in order. Only the first edit with the filled code is examined, and the
    // break leaves it whether or not it qualifies. Example: the pick fills A then B, A's edit has
    // a caption, and B's has neither caption nor button, so the result is B.
    for (const auto& [datum, code] : pick.Fills)
        for (const LineEdit& e : edits)
            if (e.Code.code() == code.code()) {
                if (e.Caption.empty() && !e.Button) return code.code();
                break;
            }
    return std::nullopt;
}

// Moves Control in its parent's tab order to just after Anchor.
void tabAfter(ui::WinControl& Control, const ui::WinControl& Anchor) {
    // Example: with Control at 2 and Anchor at 5, Anchor drops to 4 once Control leaves, so
    // Control takes 5; with Control at 7, it takes 6.
    int after = Anchor.tabOrder();
    if (Control.tabOrder() < after) --after;  // Anchor moves up once Control leaves its place
    Control.setTabOrder(after + 1);
}

}  // namespace

// Index 0 gives "EditColumn1".
std::string TFormLine::EditName(std::size_t Index) { return "EditColumn" + std::to_string(Index + 1); }

TFormLine::TFormLine(const LineTable& Table, const TDllRost16a* CardIndex)
    : om::TOmFormMain(nullptr),
      table_(Table),
      cardIndex_(CardIndex),
      editNames_(Table.Columns.size()),
      comboNames_(Table.Columns.size()),
      formDates_(Table.Columns.size()),
      kept_(Table.Columns.size()) {
    // The form builds its own controls and panel; nothing below runs, computed wiring included.
    if (Table.Form) {
        formCreate(*Table.Form);
        return;
    }
    setName("FormLine");
    setCaption(Table.DialogCaption);
    setBorderStyle(ui::bsSizeable);
    setPosition(ui::poScreenCenter);
    // Pick buttons come first, and the edits start where the pick buttons end.
    const int top = editsCreate(picksCreate(kMargin));
    // The default width is 8+180+4+280+8 = 480, unless DialogWidth is larger.
    const int width = std::max(kMargin + kLabelWidth + 4 + kEditWidth + kMargin, Table.DialogWidth);
    const int status = StatusBarOm && StatusBarOm->visible() ? StatusBarOm->height() : 0;
    // The height holds the rows, a margin, the button panel and a visible status bar, unless
    // DialogHeight is larger.
    setClientSize(width, std::max(top + kMargin + kPanelHeight + status, Table.DialogHeight));
    // The first size becomes the minimum, so the user can only enlarge the dialog.
    setConstraints({.minWidth = this->width(), .minHeight = height()});
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, clientHeight() - kPanelHeight, clientWidth(), kPanelHeight);
    PanelDown->setAlign(ui::alBottom);
    if (Table.DialogButtonsHint) PanelDown->setHint("Кнопки завершения"_cp);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    // Both buttons are anchored right, at 256 and 128 from the right edge, so they follow a
    // widened window.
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
    // This runs after editsCreate because it finds the edits by name.
    computedWire();
    if (Table.DialogWeekdaysActive)
        onActivate = [this] {
            for (const std::string& name : editNames_)
                if (!name.empty() && Control<ui::Label>(WeekdayLabelOf(name))) DateNoteRefresh(name);
        };
}

int TFormLine::picksCreate(int top) {
    const std::vector<LineEdit> edits = editsOf(table_);
    for (const LinePick& pick : table_.Picks) {
        // A pick that stands beside an edit is made later, by editsCreate.
        if (pickPlace(edits, pick)) continue;
        pickButton(*this, pick, top)->onClick = [this, &pick] { cardPick(pick); };
        top += kRowHeight + 4;
    }
    return top;
}

int TFormLine::editsCreate(int top) {
    const std::vector<LineEdit> edits = editsOf(table_);
    // When several picks claim the same edit, the first in the table's order wins.
    auto pickOf = [this](const std::vector<LineEdit>& all, const LineEdit& e) -> const LinePick* {
        for (const LinePick& pick : table_.Picks)
            if (pickPlace(all, pick) == e.Code.code()) return &pick;
        return nullptr;
    };
    for (const LineEdit& e : edits) {
        const std::optional<std::size_t> c = table_.ColumnOf(e.Code);
        // An edit naming no column of the table gets no controls.
        if (!c) continue;
        const LineColumn& column = table_.Columns[*c];
        const std::string name = e.Name.empty() ? EditName(*c) : e.Name;
        // The stem names the row's labels: "EditColumn3" gives "LabelColumn3",
        // "LabelColumn3Heading" and "LabelColumn3Unit".
        const std::string stem = name.starts_with("Edit") ? name.substr(4) : name;
        if (!e.Heading.empty()) {
            auto* heading = add<ui::Label>("Label" + stem + "Heading");
            heading->setBounds(kMargin, top + 3, kLabelWidth + 4 + kEditWidth, 16);
            heading->setCaption(e.Heading);
            // A heading pushes the edit down by 22 pixels.
            top += kRowHeight - 6;
        }
        auto* edit = add<ui::Edit>(name);
        if (e.Color) edit->setColor(*e.Color);
        // Read-only replaces any given Color with the button-face colour.
        if (e.ReadOnly) {
            edit->setReadOnly(true);
            edit->setColor(ui::clBtnFace);
        }
        // A date edit is half width, 140 pixels.
        edit->setBounds(kMargin + kLabelWidth + 4, top, column.Kind == LineCell::Date ? kEditWidth / 2 : kEditWidth, 21);
        edit->setHint(e.Hint);
        // The label place is filled by the edit's own button first, then by a pick, and otherwise
        // by a label that focuses the edit.
        if (e.Button) {
            auto* button = add<ui::Button>(e.Button->Name);
            button->setBounds(kMargin, top - 2, kLabelWidth, 25);
            button->setCaption(e.Button->Caption);
            button->setHint(e.Button->Hint);
            button->onClick = [this, run = e.Button->Run] {
                // An empty Run makes the button do nothing.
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
            // It shows "___" until a refresh fills it.
            weekday->setCaption("___");
        }
        BindingAttach(bindingOf(column, name), *edit, *this);
        editNames_[*c] = name;
        top += kRowHeight;
    }
    // Tab order is adjusted only after every control exists, since the anchor may come later in
    // the list; a missing name is skipped.
    for (const LineEdit& e : edits)
        if (e.Button && !e.Button->TabAfter.empty()) {
            auto* button = dynamic_cast<ui::WinControl*>(findComponent(e.Button->Name));
            auto* anchor = dynamic_cast<ui::WinControl*>(findComponent(e.Button->TabAfter));
            if (button && anchor) tabAfter(*button, *anchor);
        }
    return top;
}

void TFormLine::computedWire() {
    for (const LineComputed& computed : table_.Computed)
        for (Field input : computed.Inputs)
            if (ui::Edit* edit = EditOf(input)) {
                // Any handler already set on the edit still runs before the recompute.
                auto prior = edit->onChange;
                edit->onChange = [this, prior, input] {
                    if (prior) prior();
                    inputChanged(input);
                };
            }
}

// A loaded line shows what was stored, a value typed by hand included.
void TFormLine::inputChanged(Field input) {
    // Without this guard, each ValueSet in LineSet would recompute and overwrite the stored value.
    if (loading_) return;
    for (const LineComputed& computed : table_.Computed) {
        const bool affected = std::any_of(computed.Inputs.begin(), computed.Inputs.end(),
                                          [&](Field f) { return f.code() == input.code(); });
        if (!affected || !computed.Compute) continue;
        // The line is read afresh for each computed column, so one computed earlier in the list
        // can feed a later one.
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
    // A form's own value takes precedence over edits and kept values.
    if (table_.Form) return formValue(*c);
    if (const ui::Edit* edit = EditOf(Code)) return BindingStored(bindingOf(table_.Columns[*c], edit->name()), *edit);
    return kept_[*c];
}

void TFormLine::ValueSet(Field Code, const std::string& Stored) {
    const std::optional<std::size_t> c = table_.ColumnOf(Code);
    if (!c) return;
    // kept_ records every value set, even for columns that have an edit.
    kept_[*c] = Stored;
    if (table_.Form) return formValueSet(*c, Stored);
    if (ui::Edit* edit = EditOf(Code)) BindingShow(bindingOf(table_.Columns[*c], edit->name()), *edit, Stored);
}

void TFormLine::LineSet(const Line& Value) {
    loading_ = true;
    for (std::size_t i = 0; i < table_.Columns.size(); ++i)
        ValueSet(table_.Columns[i].Code, i < Value.size() ? Value[i] : std::string());
    loading_ = false;
    // The form's Shown hook runs after loading ends, so its changes do recompute.
    if (table_.Form && table_.Form->Shown) table_.Form->Shown(*this);
}

Line TFormLine::LineGet() const {
    Line line;
    for (const LineColumn& column : table_.Columns) line.push_back(Value(column.Code));
    return line;
}

void TFormLine::cardPick(const LinePick& pick) {
    std::string G = Value(pick.Ref);
    // The current reference seeds the choice; a cancelled choice changes nothing.
    if (!CardChoose(cardIndex_, G)) return;
    ValueSet(pick.Ref, G);
    // Each filled column takes the chosen card's datum, and focus then moves past the pick's
    // button.
    for (const auto& [datum, code] : pick.Fills) ValueSet(code, CardDatumOf(*cardIndex_, G, datum));
    selectNext(dynamic_cast<ui::WinControl*>(findComponent(pick.Button)));
}

bool TFormLine::Run(Line& Value) {
    LineSet(Value);
    // Cancel or closing leaves Value as it was.
    if (showModal() != ui::mrOk) return false;
    Value = LineGet();
    return true;
}

}  // namespace fw
