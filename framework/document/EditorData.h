// What an editor shows, held apart from its controls: the value of each
// bound control by the control's name (FieldBinding.h says what a value is
// for each kind), the values kept without a control by field code, and the
// lines of each repeating table by the table's name, in the order they were
// entered. The record mapper fills it from a record and writes it back; a
// window shows it in its controls and takes it back from them, and a job
// without a window (bulk changes, copies) works on the data alone, through
// the same mapping. The editor's check and its printed form read the data,
// never the controls.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FieldBinding.h"
#include "LineTable.h"
#include "db/PropList.h"
#include "ui/ui.h"

namespace fw {

struct EditorData {
    std::map<std::string, std::string, std::less<>> Values;       // by control name
    std::map<std::string, std::string, std::less<>> Kept;         // by field code
    std::map<std::string, std::vector<Line>, std::less<>> Lines;  // by table name
    // What a combo box shows of its value (its item's text), by control
    // name, as last taken from the window.
    std::map<std::string, std::string, std::less<>> Texts;

    // "" for a control, field or table it does not hold.
    std::string Value(std::string_view Control) const;
    std::string KeptValue(std::string_view Field) const;
    std::vector<Line> LinesOf(std::string_view Table) const;

    // The value a binding moves: Kept by its field, the others by control.
    std::string Of(const FieldBinding& Binding) const;
    // The value as a printed document shows it: trimmed, a combo box's
    // item text, "X" for a ticked check box.
    std::string ShownOf(const FieldBinding& Binding) const;
    void Set(const FieldBinding& Binding, std::string Value);
};

// Record -> data: every binding's value and every table's lines.
void EditorDataLoad(EditorData& Data, const om::PropList& Record, const std::vector<FieldBinding>& Bindings,
                    const std::vector<LineTable>& Tables);
// Data -> record, in the bindings' order, then the tables; a field that
// stores "" is removed, fields bound nowhere, by a read-only binding or in
// a table never written stay as they are.
void EditorDataFill(const EditorData& Data, om::PropList& Record, const std::vector<FieldBinding>& Bindings,
                    const std::vector<LineTable>& Tables);

// Data -> the controls of Form that the bindings name, and back; a control
// the form lacks is skipped. Kept values and lines are not controls' business
// (the table lists show the lines themselves).
void EditorDataShow(const EditorData& Data, ui::Component& Form, const std::vector<FieldBinding>& Bindings);
void EditorDataTake(EditorData& Data, const ui::Component& Form, const std::vector<FieldBinding>& Bindings);

}  // namespace fw
