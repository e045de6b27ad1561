/*
 * Rebuilds the card window's service menu: adds the synchronisation item, removes separators and
 * one print item, then places the build's items around the list print and the new item.
 * SyncOldClick keeps TOldBases::Sync equal to the item's tick after each click, asking before an
 * untick.
 */
#include "OldServiceMenu.h"

#include <algorithm>

#include "prompt/OmMsg.h"
#include "text/cp1251.h"

namespace oldbases {

using om::operator""_cp;

namespace {

// Removing first turns the insert into a move: the anchor is found in the menu without the item,
// and the item lands right after it.
void insertAfter(ui::MenuItem& Parent, const ui::MenuItem* Anchor, ui::MenuItem* Item) {
    Parent.remove(Item);
    const auto& items = Parent.items();
    const auto at = std::find(items.begin(), items.end(), Anchor);
    Parent.insert(int(at - items.begin()) + 1, Item);
}

// Items after Anchor in the order given; the last placed.
ui::MenuItem* placeAfter(ui::MenuItem& Parent, ui::MenuItem* Anchor, const std::vector<ui::MenuItem*>& Items) {
    // Each placed item becomes the anchor of the next, so the items keep their given order: {a, b}
    // placed after X give X, a, b.
    for (ui::MenuItem* item : Items) {
        insertAfter(Parent, Anchor, item);
        Anchor = item;
    }
    return Anchor;
}

}  // namespace

ui::MenuItem* OldServiceMenuBuild(TOldBases& Bases, rost16a::TFormGard& Window,
                                  const std::vector<ui::MenuItem*>& Before, const std::vector<ui::MenuItem*>& After) {
    ui::MenuItem& menu = *Window.MenuServ;
    ui::MenuItem* syncOld = menu.addItem(kSyncOldItem, "Синхронизация с БД старых программ"_cp);
    syncOld->setHint(
        "Отметка должна  быть установлена, снимается только перед удалением карточек для их повторного импорта"_cp);
    syncOld->setChecked(true);
    // Bases is captured by reference, so the instance's TOldBases must outlive the menu item.
    syncOld->onClick = [&Bases, syncOld] { SyncOldClick(Bases, *syncOld); };

    // Iterates over a copy of the item list, since removing items changes the list itself.
    for (ui::MenuItem* item : std::vector<ui::MenuItem*>(menu.items()))
        if (item->isSeparator() || item == Window.MenuServPrnSBMIR) menu.remove(item);
    ui::MenuItem* last = placeAfter(menu, Window.MenuServPrnList, Before);
    placeAfter(menu, last, {menu.addItem("MenuServ01", "-"), syncOld});
    placeAfter(menu, syncOld, After);
    Window.PanelFIOforFNSPFR->setVisible(false);
    return syncOld;
}

ui::MenuItem* OldMenuItem(const rost16a::TFormGard& Window, const char* Name) {
    return dynamic_cast<ui::MenuItem*>(Window.findComponent(Name));
}

void SyncOldClick(TOldBases& Bases, ui::MenuItem& SyncOld) {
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
    Bases.Sync = SyncOld.checked();
}

}  // namespace oldbases
