/*
 * Makes "+" move the focus in a card editor. PlusKeyInstall wraps the editor's key handler so that
 * "+" is swallowed and handed to PlusKeyFocus. PlusKeyFocus looks up each jump's From and To
 * through PlusTarget, which knows the group panel's names as well as ordinary control names. The
 * first jump that leaves the focused control, holds, and has a target moves the focus there,
 * showing the target's page first. Otherwise the focus goes to the next tab stop.
 */
#include "PlusKey.h"

#include "journal/GardRob.h"
#include "lists/OmColLi.h"
#include "ui/ui.h"

namespace fw {

namespace {

// Walks up from the control itself, so the nearest enclosing sheet wins; none when no sheet holds
// it.
ui::TabSheet* sheetOf(ui::Control* control) {
    for (ui::Control* c = control; c; c = c->parent())
        if (auto* sheet = dynamic_cast<ui::TabSheet*>(c)) return sheet;
    return nullptr;
}

// The sheet's page is made active before setFocus, so the target is on the visible page when it
// takes the focus.
void focusOn(ui::WinControl& to) {
    if (ui::TabSheet* sheet = sheetOf(&to))
        if (auto* pages = dynamic_cast<ui::PageControl*>(sheet->parent())) pages->setActivePage(sheet);
    to.setFocus();
}

}  // namespace

std::vector<PlusJump> GroupPanelPlusJumps(const std::string& Main) {
    return {
        {std::string(kGroupDel), Main},
        {std::string(kGroupAdd), Main,
         [](const TFormGardRob& Editor) {
             const ui::WinControl* del = PlusTarget(Editor, kGroupDel);
             return del && !del->enabled();
         }},
    };
}

PlusKey CardEditorPlusKey() {
    PlusKey keys{.Moves = true, .Jumps = {{"EditAOther", "EditInvNum"}, {"EditInvDate2", std::string(kGroupList)}}};
    for (PlusJump& jump : GroupPanelPlusJumps("EditNumber")) keys.Jumps.push_back(std::move(jump));
    return keys;
}

ui::WinControl* PlusTarget(const TFormGardRob& Editor, std::string_view Name) {
    const TGrpPanel* group = Editor.GrpPanel.get();
    // The group panel's names resolve only through the group panel; without one they give none and
    // are never looked up as components.
    if (Name == kGroupList) return group ? group->list().listBox() : nullptr;
    if (Name == kGroupAdd) return group ? group->bitBtnAdd() : nullptr;
    if (Name == kGroupDel) return group ? group->bitBtnDel() : nullptr;
    return dynamic_cast<ui::WinControl*>(Editor.findComponent(std::string(Name)));
}

void PlusKeyFocus(TFormGardRob& Editor, const PlusKey& Keys) {
    ui::WinControl* from = Editor.activeControl();
    if (!from) return;
    for (const PlusJump& jump : Keys.Jumps) {
        // A jump whose target cannot be found does not end the search: later jumps and the tab
        // order still get their turn.
        if (PlusTarget(Editor, jump.From) != from || (jump.When && !jump.When(Editor))) continue;
        if (ui::WinControl* to = PlusTarget(Editor, jump.To)) return focusOn(*to);
    }
    Editor.selectNext(from, true, true);
}

void PlusKeyInstall(TFormGardRob& Editor, const PlusKey& Keys) {
    if (!Keys.Moves) return;
    Editor.setKeyPreview(true);
    // The prior handler still runs for every other key.
    auto prior = Editor.onKeyPress;
    // Editor and Keys are captured by reference, so Keys must stay alive while the editor can
    // still take key presses.
    Editor.onKeyPress = [&Editor, &Keys, prior](char& Key) {
        if (Key == '+') {
            // Zeroing the key keeps "+" from reaching the focused control.
            Key = 0;
            return PlusKeyFocus(Editor, Keys);
        }
        if (prior) prior(Key);
    };
}

}  // namespace fw
