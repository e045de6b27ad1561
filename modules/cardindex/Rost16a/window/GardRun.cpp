// The run of the card-index window: the system modules for the card editors,
// the year's card base made usable and converted, then the window.
#include "Conversions.h"
#include "Gard.h"
#include "cards/RunModules.h"
#include "journal/WindowSize.h"
#include "lists/ColumnsWidth.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

const std::string kPickWindow = "Выбор карточки"_cp;

// Sets the size the picker opens at: the size the person last gave it on
// this machine, else wide enough for every column; within the screen.
ui::Size pickSizeSet(TFormGard& Window) {
    const THeadVarItem* item = Window.Item();
    const std::optional<ui::Size> kept = item ? fw::WindowSizeRead(item->LocalSettingsFile, kPickWindow) : std::nullopt;
    const ui::Size wanted =
        kept ? *kept : ui::Size{Window.width() + fw::ColumnsWidthLacking(Window.View()), Window.height()};
    const ui::Size screen = ui::application().screenSize();
    Window.setBounds(Window.left(), Window.top(), std::min(wanted.width, screen.width),
                     std::min(wanted.height, screen.height));
    return {Window.width(), Window.height()};
}

}  // namespace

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

// The picker keeps a size the person gives it.
bool TFormGard::RunPick(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) {
    View().PickMode = true;
    MenuServARusEnable->setChecked(true);
    MenuServARusEnableClick();
    const ui::Size opened = pickSizeSet(*this);
    Run(ToolBarShown, ResultPanelShown, EditPanelShown);
    const ui::Size given{width(), height()};
    if (THeadVarItem* item = Item(); item && given != opened)
        fw::WindowSizeWrite(item->LocalSettingsFile, kPickWindow, given);
    return modalResult() == ui::mrOk;
}

}  // namespace rost16a
