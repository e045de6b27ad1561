// The "+" key of the card editors: typed anywhere in the editor it never
// reaches a control and moves the focus instead. An editor lists its jumps
// as data; from a control without a jump that holds, "+" moves on to the
// next tab stop, as Tab does.
//
// A jump names the control it leaves and the one it goes to, by control
// name; the page that holds the target is shown first. The group panel's
// parts are named by kGroupList, kGroupAdd and kGroupDel. A jump with When
// is taken only while When holds (the group panel's "Добавить" goes to the
// main page only while "Удалить" is disabled). In a description:
//
//     .Editor = {..., .Plus = {.Jumps = fw::GroupPanelPlusJumps("EditNumber")}},
//
// adding the editor's own jumps ({"EditAOther", "EditInvNum"}) to the
// group panel's. A form of its own calls PlusKeyInstall once its controls
// exist; the frame's editor does it in Wire.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class WinControl;
}

namespace fw {

class TFormGardRob;

// The group panel's parts, as jumps name them.
inline constexpr std::string_view kGroupList = "#GroupList";
inline constexpr std::string_view kGroupAdd = "#GroupAdd";
inline constexpr std::string_view kGroupDel = "#GroupDel";

struct PlusJump {
    std::string From;
    std::string To;
    std::function<bool(const TFormGardRob& Editor)> When = nullptr;
};

struct PlusKey {
    // Off: "+" is an ordinary character.
    bool Moves = false;
    // The first that leaves the focused control and holds is taken.
    std::vector<PlusJump> Jumps = {};
};

// The group panel's rules, which every card editor has: from "Удалить", and
// from "Добавить" while "Удалить" is disabled, to the control Main.
std::vector<PlusJump> GroupPanelPlusJumps(const std::string& Main);

// The jumps of the person's card editors (the card index's, T-2GS(MS)'s and
// T-2's): from EditAOther to the disability page's EditInvNum, from
// EditInvDate2 to the group list, and the group panel's to EditNumber.
PlusKey CardEditorPlusKey();

// Turns the editor's key preview on and takes "+" from every control.
void PlusKeyInstall(TFormGardRob& Editor, const PlusKey& Keys);
// What "+" does in the editor: the focus moved from its focused control.
void PlusKeyFocus(TFormGardRob& Editor, const PlusKey& Keys);
// The control a jump names: a control of the editor's, or a part of its
// group panel; none when the editor lacks it.
ui::WinControl* PlusTarget(const TFormGardRob& Editor, std::string_view Name);

}  // namespace fw
