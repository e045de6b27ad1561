// An editor's controls as data: rows of controls laid left to right on the
// editor's "Доку&мент" sheet, each with its kind, name, width, caption and
// hint. A date edit brings its weekday label ("Label...Info", showing "___"
// until the date changes); a panel is the host of a repeating table.
#pragma once

#include <string>
#include <vector>

namespace ui {
class WinControl;
}

namespace fw {

enum class EditorControlKind { Label, Edit, DateEdit, NumberEdit, ReadOnlyEdit, Combo, Check, Radio, Button, Panel };

struct EditorControl {
    EditorControlKind Kind;
    std::string Name;
    int Width;
    std::string Caption = {};  // label, button, check box, radio button
    std::string Hint = {};
    std::vector<std::string> Items = {};  // combo box
    int Height = 0;                       // 0: the kind's own
};

using EditorRow = std::vector<EditorControl>;

struct EditorLayout {
    int Width = 600;  // the editor's client size
    int Height = 460;
    bool Minimum = false;  // the window is never made smaller than this
    std::vector<EditorRow> Rows;
};

// Makes the controls on Sheet; their owner is the sheet's form.
void EditorLayoutMake(const EditorLayout& Layout, ui::WinControl& Sheet);

}  // namespace fw
