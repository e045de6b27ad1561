// An editor's controls as data: rows of controls laid left to right on the
// editor's "Доку&мент" sheet and on any further sheets, each with its kind,
// name, width, caption and hint. A date edit brings its weekday label
// ("Label...Info" unless named, showing "___" until the label is first
// refreshed); a panel is the host of a repeating table; a group is a
// borderless panel holding rows of its own, so that the radio buttons in
// it form one choice apart from the sheet's. A label's "&" accelerator
// focuses the field right after it in its row ("&2. Номер" the number), or
// the one it names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlusKey.h"
#include "ui/types.h"

namespace ui {
class Component;
class WinControl;
}

namespace fw {

enum class EditorControlKind {
    Label,
    Edit,
    DateEdit,
    NumberEdit,
    ReadOnlyEdit,
    Memo,
    Combo,
    Check,
    Radio,
    Button,
    Panel,
    Group
};

// When a date edit's weekday label shows its date's weekday without a
// change of the edit's text: only on changes, also once a record is
// loaded, or also when the editor opens (shown and active).
enum class WeekdayRefresh { OnChange, Loaded, Opened };

struct EditorControl;
using EditorRow = std::vector<EditorControl>;

struct EditorControl {
    EditorControlKind Kind;
    std::string Name;
    int Width;
    std::string Caption = {};  // label, button, check box, radio button
    std::string Hint = {};
    std::vector<std::string> Items = {};  // combo box
    int Height = 0;                       // 0: the kind's own (a group's: its rows')
    std::vector<EditorRow> Rows = {};     // a group's own rows
    // Date edits: the weekday label's name where WeekdayLabelOf cannot
    // derive it, and its refresh where it is not the layout's.
    std::string WeekdayLabel = {};
    std::optional<WeekdayRefresh> Weekday = {};
    // The control takes the room the sheet grows by (a table's panel in a
    // window made larger or maximised); the rows under it keep to the
    // sheet's bottom edge.
    bool Fills = false;
    // The control keeps to both side edges of its parent, so it widens with
    // the window (a group holding a table's panel, and that panel in it).
    bool Widens = false;
    // Edits: whatever is typed or set turns into capitals.
    bool Capitals = false;
    // A label: the field of its row that its "&" focuses, where another
    // caption stands between them.
    std::string Focuses = {};
};

// A sheet after "Доку&мент".
struct EditorPage {
    std::string Name;  // "TabSheet2"
    std::string Caption;
    std::vector<EditorRow> Rows;
};

// The smallest screen an editor is made for: its least size, frame
// included, fits it, so that the window can be moved and sized there (a
// list narrower than its columns scrolls sideways).
inline constexpr ui::Size kSmallestScreen{1024, 768};

struct EditorLayout {
    int Width = 600;  // the editor's client size, made larger where a sheet's rows need it
    int Height = 460;
    bool Minimum = false;      // the window is never made smaller than that
    int MinWidth = 0;          // with Minimum: the least width of the window, when narrower than it opens
    bool FixedHeight = false;  // nor higher or lower: only its width changes
    bool Maximized = false;    // maximised whenever it is activated
    std::vector<EditorRow> Rows;
    std::vector<EditorPage> Pages = {};
    // The first sheet's caption and hint, where it is not "Доку&мент".
    std::string MainCaption = {};
    std::string MainHint = {};
    // Controls that start disabled and grey, by name, whichever made them
    // (a date edit's weekday label too): pickers that do nothing here,
    // notes drawn as hints rather than values.
    std::vector<std::string> Disabled = {};
    // The weekday refresh of every date edit that names none of its own.
    WeekdayRefresh Weekdays = WeekdayRefresh::OnChange;
    // The "+" key moving the focus (PlusKey.h); off unless set.
    PlusKey Plus = {};
    // The buttons' panel has the hint "Кнопки завершения".
    bool ButtonsHint = true;
    // The control with the focus when the editor opens (none: the first in
    // the tab order).
    std::string Focused = {};
};

// Makes the controls of Rows on Sheet; their owner is the sheet's form.
// The room they take on it, margins included.
ui::Size EditorRowsMake(const std::vector<EditorRow>& Rows, ui::WinControl& Sheet);

// Once the sheet has its size: a filling control of Rows anchored on every
// side, the controls of the rows under it to the bottom edge, a widening
// one (in a group too) to both side edges. Form owns them.
void EditorRowsAnchor(const std::vector<EditorRow>& Rows, const ui::Component& Form);

// A date edit of the layout, on whichever sheet or group.
struct LayoutDate {
    std::string Edit;
    std::string WeekdayLabel;
    WeekdayRefresh Refresh;
};
std::vector<LayoutDate> LayoutDates(const EditorLayout& Layout);

}  // namespace fw
