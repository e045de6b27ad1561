/*
 * Builds the personal-card journal window on top of the generic journal window. The constructor
 * sizes the window, keeps group deletion always on and adds a "Сервис" item that switches the
 * address panel. Run loads and activates the card run modules before the generic run starts.
 * ControlsUpdate reads the selected item's record into that panel while the item is checked, and
 * the click handler flips the item, shows or hides the panel and notifies the view.
 */
#include "FormGard.h"

#include "CardVar.h"
#include "cards/RunModules.h"
#include "db/OmBase.h"
#include "journal/GardVar.h"
#include "text/cp1251.h"

namespace personalcard {

using om::operator""_cp;

TFormGard::TFormGard(ui::Component* Owner, const fw::GardJournal& Journal)
    : fw::TFormGard(Owner, Journal), Address(*PanelMain) {
    setWidth(640);
    setHeight(400);
    // A group is deleted whenever the list allows it: the journal's switch
    // for deleting has no place here.
    MenuServDelEnable->setChecked(true);
    // Checked before being hidden, so deletion stays enabled with no way for the user to switch it
    // off.
    MenuServDelEnable->setVisible(false);
    MenuServARusEnable = MenuServ->addItem("MenuServARusEnable", "Отображать панель адреса"_cp);
    // Starts checked, so ControlsUpdate fills the address panel from the first update on.
    MenuServARusEnable->setChecked(true);
    MenuServARusEnable->onClick = [this] { MenuServARusEnableClick(); };
    Address.LeastWidthFit(*this);
}

void TFormGard::Run(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) {
    fw::TGardVarItem* item = fw::GardVarItemGet(InstanceId);
    if (!item) return;
    fw::TRunModules modules(fw::GardRunModulesOf(*item, CardRunModules()));
    // With no card run modules nothing is loaded; a failed load returns before the generic Run, so
    // no window opens.
    if (!CardRunModules().empty()) {
        if (!modules.Load()) return;
        modules.Activate();
    }
    fw::TFormGard::Run(ToolBarShown, ResultPanelShown, EditPanelShown);
}

void TFormGard::ControlsUpdate(int Kind, bool Shortcuts) {
    fw::TFormGard::ControlsUpdate(Kind, Shortcuts);
    if (!MenuServARusEnable || !MenuServARusEnable->checked()) return;
    // Starts at -1 so that a row ItemGet cannot read never matches kItemKind.
    int kind = -1;
    std::string code;
    View().itemCode().ItemGet(View().RowSelected(), kind, code);
    om::TOmBase card;
    // A record is read only when both the update and the selected row are of the item kind and a
    // schema exists; in every other case the panel is given nullptr.
    const bool read = Kind == fw::kItemKind && kind == fw::kItemKind && Schema() &&
                      Schema()->ItemRecordGet(fw::kItemKind, code, card);
    Address.Show(read ? &card : nullptr);
}

void TFormGard::MenuServARusEnableClick() {
    MenuServARusEnable->setChecked(!MenuServARusEnable->checked());
    Address.PanelARus->setVisible(MenuServARusEnable->checked());
    View().ClickNotify();
}

}  // namespace personalcard
