// The run of the card-index window: the system modules for the card editors,
// the year's card base made usable and converted, then the window.
#include "Conversions.h"
#include "Gard.h"
#include "cards/RunModules.h"

namespace rost16a {

void TFormGard::Run(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) {
    THeadVarItem* item = Item();
    if (!item) return;
    fw::TRunModules modules(item->RunModules());
    if (!modules.Load()) return;
    modules.Activate();
    fw::TFormGard::Run(ToolBarShown, ResultPanelShown, EditPanelShown);
}

bool TFormGard::BaseReady() {
    THeadVarItem* item = Item();
    return item && ConversionsPendingRun(*item);
}

bool TFormGard::RunPick(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) {
    View().PickMode = true;
    MenuServARusEnable->setChecked(true);
    MenuServARusEnableClick();
    Run(ToolBarShown, ResultPanelShown, EditPanelShown);
    return modalResult() == ui::mrOk;
}

}  // namespace rost16a
