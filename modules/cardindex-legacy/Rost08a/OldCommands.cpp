#include "OldCommands.h"

#include <algorithm>

#include "OldBackup/ServCopyOld.h"
#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace rost08a {

using om::operator""_cp;

namespace {

constexpr const char* kCopyOld = "MenuServCopyOld";
constexpr const char* kSyncOld = "MenuServSyncOld";

ui::MenuItem* menuItemOf(const rost16a::TFormGard& Window, const char* Name) {
    return dynamic_cast<ui::MenuItem*>(Window.findComponent(Name));
}

void insertAfter(ui::MenuItem& Parent, const ui::MenuItem* Anchor, ui::MenuItem* Item) {
    Parent.remove(Item);
    const auto& items = Parent.items();
    const auto at = std::find(items.begin(), items.end(), Anchor);
    Parent.insert(int(at - items.begin()) + 1, Item);
}

// The menu of the years before the bank list: no separator above the list
// print, the backup after it, then a separator and the switch.
void serviceMenuArrange(rost16a::TFormGard& Window, ui::MenuItem* CopyOld, ui::MenuItem* SyncOld) {
    ui::MenuItem& menu = *Window.MenuServ;
    for (ui::MenuItem* item : std::vector<ui::MenuItem*>(menu.items()))
        if (item->isSeparator() || item == Window.MenuServPrnSBMIR) menu.remove(item);
    insertAfter(menu, Window.MenuServPrnList, CopyOld);
    ui::MenuItem* separator = menu.addItem("MenuServ01", "-");
    insertAfter(menu, CopyOld, separator);
    insertAfter(menu, separator, SyncOld);
}

void copyOldRun(const THeadVarItem& Item, rost16a::TFormGard& Window) {
    fw::TGardView& view = Window.View();
    view.SearchStop();
    view.TimerPause();
    view.FormLock();
    oldbak::ServCopyOld(Item.Bases.Folder);
    view.FormUnlock();
    view.TimerResume();
    view.ChangeCheckNow();
}

}  // namespace

void OldCommandsBuild(THeadVarItem& Item, rost16a::TFormGard& Window) {
    ui::MenuItem* copyOld = Window.MenuServ->addItem(kCopyOld, "Резервное копирование БД старых программ..."_cp);
    copyOld->setHint("Резервное копирование БД старых программ"_cp);
    copyOld->onClick = [&Item, &Window, copyOld] {
        if (copyOld->enabled()) copyOldRun(Item, Window);
    };
    ui::MenuItem* syncOld = Window.MenuServ->addItem(kSyncOld, "Синхронизация с БД старых программ"_cp);
    syncOld->setHint(
        "Отметка должна  быть установлена, снимается только перед удалением карточек для их повторного импорта"_cp);
    syncOld->setChecked(true);
    syncOld->onClick = [&Item, syncOld] { SyncOldClick(Item, *syncOld); };
    serviceMenuArrange(Window, copyOld, syncOld);
    // Neither the bank list nor the name variants are kept in these years.
    Window.PanelFIOforFNSPFR->setVisible(false);
}

void OldCommandsUpdate(THeadVarItem& Item, rost16a::TFormGard& Window, bool ServicesOn) {
    ui::MenuItem* copyOld = menuItemOf(Window, kCopyOld);
    ui::MenuItem* syncOld = menuItemOf(Window, kSyncOld);
    if (!copyOld || !syncOld) return;
    copyOld->setEnabled(ServicesOn);
    syncOld->setEnabled(ServicesOn && Item.Year <= kSyncYearLast);
    if (Item.Year > kSyncYearLast) {
        syncOld->setChecked(false);
        Item.Bases.Sync = false;
    }
}

void SyncOldClick(THeadVarItem& Item, ui::MenuItem& SyncOld) {
    if (SyncOld.enabled()) {
        if (!SyncOld.checked())
            SyncOld.setChecked(true);
        else if (om::MessageOKCancel("Внимание!"_cp,
                                     "\rОтметка снимается только перед удалением\rкарточек для их повторного "
                                     "импорта!\r\rПосле удаления реимпортируемых карточек,\rОБЯЗАТЕЛЬНО нужно "
                                     "установить отметку\r(включить синхронизацию), причем\rнепосредственно перед "
                                     "выполнением импорта!\r"_cp,
                                     "Снять отметку"_cp, "Оставить"_cp) == 1)
            SyncOld.setChecked(false);
    }
    Item.Bases.Sync = SyncOld.checked();
}

void THeadVarItem::GardFormAdapt(rost16a::TFormGard& Window) { OldCommandsBuild(*this, Window); }

void THeadVarItem::GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) {
    OldCommandsUpdate(*this, Window, ServicesOn);
}

}  // namespace rost08a
