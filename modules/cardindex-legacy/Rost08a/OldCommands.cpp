/*
 * Adds the backup item to the window's service menu and hands it, with the sync switch, to the
 * shared old-service builder. On each refresh both items follow the services flag. Past
 * kSyncYearLast the switch is also unticked and Bases.Sync cleared, so the package stops being
 * synced whatever was ticked before.
 */
#include "OldCommands.h"

#include "OldBackup/ServCopyOld.h"
#include "OldBases/OldServiceMenu.h"
#include "text/cp1251.h"

namespace rost08a {

using om::operator""_cp;

namespace {

constexpr const char* kCopyOld = "MenuServCopyOld";

void copyOldRun(const THeadVarItem& Item, rost16a::TFormGard& Window) {
    Window.View().WhileHeld([&Item] { oldbak::ServCopyOld(Item.Bases.Folder); });
}

}  // namespace

void OldCommandsBuild(THeadVarItem& Item, rost16a::TFormGard& Window) {
    ui::MenuItem* copyOld = Window.MenuServ->addItem(kCopyOld, "Резервное копирование БД старых программ..."_cp);
    copyOld->setHint("Резервное копирование БД старых программ"_cp);
    copyOld->onClick = [&Item, &Window, copyOld] {
        // A disabled item's click does nothing, because the handler checks enabled() itself.
        if (copyOld->enabled()) copyOldRun(Item, Window);
    };
    oldbases::OldServiceMenuBuild(Item.Bases, Window, {copyOld}, {});
}

void OldCommandsUpdate(THeadVarItem& Item, rost16a::TFormGard& Window, bool ServicesOn) {
    ui::MenuItem* copyOld = oldbases::OldMenuItem(Window, kCopyOld);
    ui::MenuItem* syncOld = oldbases::OldMenuItem(Window, oldbases::kSyncOldItem);
    // Before the menu is built, or if either item is missing, the refresh leaves everything, the
    // switch included, as it was.
    if (!copyOld || !syncOld) return;
    copyOld->setEnabled(ServicesOn);
    syncOld->setEnabled(ServicesOn && Item.Year <= kSyncYearLast);
    // For the year 2015 the switch and Bases.Sync are cleared on every refresh, even after the
    // user ticks it.
    if (Item.Year > kSyncYearLast) {
        syncOld->setChecked(false);
        Item.Bases.Sync = false;
    }
}

void THeadVarItem::GardFormAdapt(rost16a::TFormGard& Window) { OldCommandsBuild(*this, Window); }

void THeadVarItem::GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) {
    OldCommandsUpdate(*this, Window, ServicesOn);
}

}  // namespace rost08a
