/*
 * Keeps an editor's values apart from its controls and moves them four ways: from a record (Load),
 * back into one (Fill), into a form's controls (Show) and out of them (Take). Each binding decides
 * whether its value lives under its control name or, for Kept, under its field code.
 */
#include "EditorData.h"

#include "strings/OmSys.h"

namespace fw {

namespace {

// A missing key gives the mapped type's default, "" or an empty line list. std::less<> lets a
// string_view key be looked up without building a string.
template <class Map>
auto valueIn(const Map& map, std::string_view key) -> typename Map::mapped_type {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

}  // namespace

std::string EditorData::Value(std::string_view Control) const { return valueIn(Values, Control); }

std::string EditorData::KeptValue(std::string_view Field) const { return valueIn(Kept, Field); }

std::vector<Line> EditorData::LinesOf(std::string_view Table) const { return valueIn(Lines, Table); }

std::string EditorData::Of(const FieldBinding& Binding) const {
    return Binding.Kind == BindKind::Kept ? KeptValue(Binding.Code) : Value(Binding.Control);
}

std::string EditorData::ShownOf(const FieldBinding& Binding) const {
    const std::string value = Of(Binding);
    switch (Binding.Kind) {
        case BindKind::ComboCode:
        case BindKind::ComboIndex:
        case BindKind::ComboNumber:
        case BindKind::ComboSelection:
            // Combo kinds show the text last taken from the window, not the stored value. After a
            // Load alone, Texts holds nothing, so the result here is "".
            return om::StrTrim(valueIn(Texts, Binding.Control));
        case BindKind::Check:
            return value == "1" ? "X" : "";
        default:
            return om::StrTrim(value);
    }
}

void EditorData::Set(const FieldBinding& Binding, std::string Value) {
    // A YearOfDate binding stores nothing here.
    if (Binding.Kind == BindKind::Kept)
        Kept[Binding.Code.text()] = std::move(Value);
    else if (Binding.Kind != BindKind::YearOfDate)
        Values[Binding.Control] = std::move(Value);
}

void EditorDataLoad(EditorData& Data, const om::PropList& Record, const std::vector<FieldBinding>& Bindings,
                    const std::vector<LineTable>& Tables) {
    // Each binding converts its record field, read as "" when missing, through BindingValueOf. A
    // table's lines replace whatever Lines held under its name.
    for (const FieldBinding& binding : Bindings)
        Data.Set(binding, BindingValueOf(binding, Record.ValueGet(binding.Code, "")));
    for (const LineTable& table : Tables) Data.Lines[table.Name] = LinesRead(Record, table);
}

void EditorDataFill(const EditorData& Data, om::PropList& Record, const std::vector<FieldBinding>& Bindings,
                    const std::vector<LineTable>& Tables) {
    for (const FieldBinding& binding : Bindings) {
        if (!binding.Written) continue;
        const std::string stored = BindingStoredOf(binding, Data.Of(binding));
        // Removing the first of several values would move every later row up.
        const bool keepPlace = stored.empty() && binding.FirstOfRows && Record.PropCount(binding.Code.code()) > 1;
        // Example: the field occurs three times and this binding stores "". A blank is written so
        // the first place stays, instead of the field being removed.
        Record.ValueSet(binding.Code, keepPlace ? std::string(" ") : stored);
    }
    for (const LineTable& table : Tables) LinesWrite(Record, table, Data.LinesOf(table.Name));
}

void EditorDataShow(const EditorData& Data, ui::Component& Form, const std::vector<FieldBinding>& Bindings) {
    // Kept bindings are skipped, as are bindings without a control name and those whose control
    // the form lacks.
    for (const FieldBinding& binding : Bindings)
        if (ui::Component* control = binding.Control.empty() ? nullptr : Form.findComponent(binding.Control))
            if (binding.Kind != BindKind::Kept) ControlValueSet(binding, *control, Data.Of(binding));
}

void EditorDataTake(EditorData& Data, const ui::Component& Form, const std::vector<FieldBinding>& Bindings) {
    for (const FieldBinding& binding : Bindings)
        if (const ui::Component* control = binding.Control.empty() ? nullptr : Form.findComponent(binding.Control))
            if (binding.Kind != BindKind::Kept) {
                Data.Set(binding, ControlValue(binding, *control));
                // The combo's text is kept for ShownOf, even for a YearOfDate binding whose value
                // Set drops.
                if (const auto* combo = dynamic_cast<const ui::ComboBox*>(control)) Data.Texts[binding.Control] = combo->text();
            }
}

}  // namespace fw
