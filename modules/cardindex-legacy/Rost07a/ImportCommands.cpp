/*
 * Adds one import command to four places in the card-index window: the Edit menu, the list's
 * pop-up menu, the side panel and the tool bar. It also adds an import switch to the service menu
 * and keeps all of these enabled or disabled together. ImportCommandsBuild creates the controls
 * once. ImportCommandsUpdate later finds them again by the names in the constants below, so the
 * names used at build and at lookup must stay the same. All four controls run the same import, and
 * only when the control clicked is enabled at that moment.
 */
#include "ImportCommands.h"

#include "OldBases/OldServiceMenu.h"
#include "commands/CommandBar.h"
#include "commands/GardPictures.h"
#include "Rost07a/import/ImportCommand.h"
#include "text/cp1251.h"

namespace rost07a {

using om::operator""_cp;

namespace {

constexpr const char* kImportEnable = "MenuServImportEnable";
constexpr const char *kMenuEditImport = "MenuEditImport", *kPopupMenuImport = "PopupMenuImport";
constexpr const char *kBitBtnImport = "BitBtnImport", *kToolButtonImport = "ToolButtonImport";
constexpr const char* kImportItems[] = {kMenuEditImport, kPopupMenuImport};
constexpr const char* kImportControls[] = {kBitBtnImport, kToolButtonImport};

// The side panel's button below the card index's last.
void sideButtonPlace(const rost16a::TFormGard& Window, ui::Control& Button) {
    const ui::Control& last = *Window.BitBtnDoc;
    // Same left edge, width and height as the last button, placed 4 units below it.
    Button.setBounds(last.left(), last.top() + last.height() + 4, last.width(), last.height());
}

void importControlsBuild(THeadVarItem& Item, rost16a::TFormGard& Window) {
    const std::string caption = "Импорт"_cp;
    // The picture of the add from another year: both bring cards in.
    const int picture = Window.MenuEditOtherYear->imageIndex();
    ui::MenuItem* menu = Window.MenuEdit->addItem(kMenuEditImport, caption);
    menu->setImageIndex(picture);
    ui::MenuItem* popup = Window.PopupMenu->items().addItem(kPopupMenuImport, caption);
    popup->setImageIndex(picture);
    ui::GlyphButton* side = fw::GlyphButtonAdd(*Window.PanelEdit, kBitBtnImport, "И&мпорт"_cp,
                                               fw::GardPictureGet(fw::GardPicture::Import));
    sideButtonPlace(Window, *side);
    ui::ToolButton* tool = Window.ToolBar->addButton(kToolButtonImport, picture);
    tool->setCaption(caption);
    Window.ToolBarResize();

    // Item and Window are captured by reference, so both must outlive the four controls whose
    // handlers hold this lambda.
    auto run = [&Item, &Window](const bool On) {
        if (On) ImportCommand(Item, Window);
    };
    // Each handler checks its own control's enabled state, so a click that arrives while the
    // control is disabled does nothing.
    menu->onClick = [run, menu] { run(menu->enabled()); };
    popup->onClick = [run, popup] { run(popup->enabled()); };
    side->onClick = [run, side] { run(side->enabled()); };
    tool->onClick = [run, tool] { run(tool->enabled()); };
}

void MenuServImportEnableClick(rost16a::TFormGard& Window, ui::MenuItem& ImportEnable) {
    // Only the tick changes here. The import commands follow it on the next ImportCommandsUpdate,
    // which reads the tick.
    ImportEnable.setChecked(!ImportEnable.checked());
    Window.View().ClickNotify();
}

}  // namespace

void ImportCommandsBuild(THeadVarItem& Item, rost16a::TFormGard& Window) {
    importControlsBuild(Item, Window);
    ui::MenuItem* importEnable = Window.MenuServ->addItem(kImportEnable, "Разрешить импорт"_cp);
    importEnable->setHint("Разрешить импорт"_cp);
    importEnable->onClick = [&Window, importEnable] { MenuServImportEnableClick(Window, *importEnable); };
    oldbases::OldServiceMenuBuild(Item.Bases, Window, {}, {importEnable});
}

void ImportCommandsUpdate(rost16a::TFormGard& Window, bool ServicesOn) {
    ui::MenuItem* syncOld = oldbases::OldMenuItem(Window, oldbases::kSyncOldItem);
    ui::MenuItem* importEnable = oldbases::OldMenuItem(Window, kImportEnable);
    // Until the service menu has been built, neither item is found and nothing is changed.
    if (!syncOld || !importEnable) return;
    syncOld->setEnabled(ServicesOn);
    importEnable->setEnabled(ServicesOn);
    // Services on and switch unticked gives off. Services off gives off whatever the tick. Only
    // both together turn the four import controls on.
    const bool importOn = ServicesOn && importEnable->checked();
    const std::string hint = "Импорт данных из Фаюлии"_cp;
    for (const char* name : kImportItems) {
        ui::MenuItem* item = oldbases::OldMenuItem(Window, name);
        item->setEnabled(importOn);
        item->setHint(hint);
    }
    for (const char* name : kImportControls) {
        auto* control = dynamic_cast<ui::Control*>(Window.findComponent(name));
        control->setEnabled(importOn);
        control->setHint(hint);
    }
}

}  // namespace rost07a
