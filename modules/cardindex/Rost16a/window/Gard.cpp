/*
 * Builds the card-index window on the framework's journal window. The constructor adds the
 * pictures, then builds the menus, side buttons and panels in a fixed order, because later steps
 * use controls made by earlier ones. ServiceWindows is a shared table of window factories.
 * services_ ties each command's menu items and buttons to one table entry by a pointer to member,
 * and ControlsUpdate enables only the commands that have a factory. GardFormCreate binds the
 * window to an instance's journal, schema and year.
 */
#include "Gard.h"

#include "CardJournal.h"
#include "Rost16a/bulk/FormBulkSet.h"
#include "Rost16a/check/FormFindErr.h"
#include "Rost16a/otheryear/OtherYear.h"
#include "Rost16a/print/FormPrnList.h"
#include "Rost16a/print/PrnMIR.h"
#include "commands/CommandBar.h"
#include "commands/GardPictures.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// Size of the card index's side buttons on the edit panel.
constexpr int kSideButtonWidth = 120, kSideButtonHeight = 25;
// The pictures the card index adds to the window's image lists.
constexpr int kImageOtherYear = fw::gcLevelUp + 1, kImageDoc = fw::gcLevelUp + 2;

ui::MenuItem* menuItem(ui::MenuItem& parent, const char* name, const std::string& caption) {
    // Adds the item at the end of the parent and returns it, so the form's fields can keep it.
    return parent.addItem(name, caption);
}

void moveToEnd(ui::MenuItem& parent, ui::MenuItem* item) {
    // Taking the item out and adding it back puts an item made by the framework after the ones
    // added here.
    parent.remove(item);
    parent.add(item);
}

// Pops a menu up under a control's lower left corner.
void popupUnder(ui::PopupMenu& menu, const ui::Control& control) {
    // The point (0, height) in client terms is the lower left corner, so the menu opens just below
    // the control.
    const ui::Point p = control.clientToScreen({0, control.height()});
    menu.popup(p.x, p.y);
}

}  // namespace

namespace {

// A bulk setter's dialog, its list on the window's working year.
ServiceWindowMake BulkWindow(std::unique_ptr<TFormBulkSet> (*Create)(int)) {
    // Each setter dialog differs only in its factory, which is copied into the returned function.
    return [Create](TFormGard& Window) -> std::unique_ptr<ui::Form> {
        std::unique_ptr<TFormBulkSet> form = Create(Window.InstanceId);
        const THeadVarItem* item = Window.Item();
        // With no active instance the year text is built from 0.
        form->View().YearText = fw::YearDigits(item ? item->Year : 0);
        form->View().YearOn = true;
        // Runs the year box's handler after the box is set on, so the dialog applies the year just
        // set.
        form->CheckBoxYearClick();
        return form;
    };
}

}  // namespace

// Each service command's window, registered here as it is built.
TServiceWindows& ServiceWindows() {
    // Built once by the immediately called lambda. The reference is not const, so an entry may be
    // replaced later; an empty entry switches its command off in servicesUpdate.
    static TServiceWindows windows = [] {
        TServiceWindows w;
        w.FindErr = [](TFormGard& Window) -> std::unique_ptr<ui::Form> {
            auto check = FindErrCreate(&Window, Window.InstanceId);
            // The check works on this window's list view.
            check->ListView = &Window.View();
            return check;
        };
        // A command of its own, with no window to show afterwards.
        w.OtherYear = [](TFormGard& Window) -> std::unique_ptr<ui::Form> {
            OtherYearAdd(Window);
            return nullptr;
        };
        // The four setters share BulkWindow and differ only in the dialog they create.
        w.SetStag = BulkWindow(StagSetCreate);
        w.SetNBFv = BulkWindow(NBFvSetCreate);
        w.SetCategory = BulkWindow(CtgrSetCreate);
        w.SetStatus = BulkWindow(StatSetCreate);
        w.PrnList = [](TFormGard& Window) -> std::unique_ptr<ui::Form> {
            auto dialog = PrnListCreate(Window.InstanceId);
            dialog->ListView = &Window.View();
            return dialog;
        };
        w.PrnSBMIR = [](TFormGard& Window) -> std::unique_ptr<ui::Form> {
            // Prints at once; the null result tells serviceRun there is no window to show.
            MirListPrint(Window);
            return nullptr;
        };
        return w;
    }();
    return windows;
}

TFormGard::TFormGard(ui::Component* Owner, const fw::GardJournal& Journal) : fw::TFormGard(Owner, Journal) {
    setClientSize(640, 440);
    // Each picture goes into both image lists, the second one in its disabled look.
    for (auto picture : {fw::GardPicture::Import, fw::GardPicture::Item}) {
        ImageListMenu->add(fw::GardPictureGet(picture));
        ImageListMenuD->add(fw::GardPictureGet(picture, true));
    }
    // The builds run in this order because sideButtonsBuild refers to menu items made by editBuild
    // and servicesBuild. address_ is used right after them, so one of these builds must set it.
    editBuild();
    docsBuild();
    servicesBuild();
    sideButtonsBuild();
    panelsBuild();
    ToolBarResize();
    address_->LeastWidthFit(*this);
}

// The mark of a name variant follows the framework's row pictures.
void TFormGard::variantPictureAdd() {
    // Walks the framework's image chain to its last item and appends the mark there under
    // kVariantIcon, the key that the variant columns return.
    om::TOmImageItem* last = &View().imageList().Head();
    while (last->Next) last = last->Next;
    last->Next = om::TOmImageList::ItemNew(kVariantIcon, new ui::Bitmap(VariantPicture()), true, ui::clOlive, nullptr);
}

// Null when no instance is active under InstanceId.
THeadVarItem* TFormGard::Item() const { return HeadVarItemActive(InstanceId); }

void TFormGard::editBuild() {
    MenuEditOtherYear = menuItem(*MenuEdit, "MenuEditOtherYear", "Добавить из..."_cp);
    MenuEditOtherYear->setImageIndex(kImageOtherYear);
    ui::MenuItem& popup = PopupMenu->items();
    popup.addItem("N5", "-");
    PopupMenuOtherYear = menuItem(popup, "PopupMenuOtherYear", "Добавить из..."_cp);
    PopupMenuOtherYear->setImageIndex(kImageOtherYear);
    ToolBar->addSeparator("ToolButtonSep5");
    ToolButtonOtherYear = ToolBar->addButton("ToolButtonOtherYear", kImageOtherYear);
    ToolButtonOtherYear->setCaption("Добавить из..."_cp);
    ToolButtonDoc = ToolBar->addButton("ToolButtonDoc", kImageDoc);
    ToolButtonDoc->setCaption("Документы..."_cp);
    // PopupDoc is read only at click time, by which point docsBuild has run.
    ToolButtonDoc->onClick = [this] { popupUnder(*PopupDoc, *ToolButtonDoc); };
}

void TFormGard::servicesBuild() {
    MenuServFindErr = menuItem(*MenuServ, "MenuServFindErr", "Проверка..."_cp);
    MenuServSet = menuItem(*MenuServ, "MenuServSet", "Запись общих сведений..."_cp);
    MenuServSetStag = menuItem(*MenuServSet, "MenuServSetStag", "Общий стаж..."_cp);
    MenuServSetNBFv =
        menuItem(*MenuServSet, "MenuServSetNBFv", "Общий \"Код взносов во внебюджетные фонды\"..."_cp);
    MenuServSetCategory = menuItem(*MenuServSet, "MenuServSetCategory", "Общая \"ПФР Категория\"..."_cp);
    MenuServSetStatus = menuItem(*MenuServSet, "MenuServSetStatus", "Общий \"Статус НДФЛ\"..."_cp);
    MenuServ->addItem("N6", "-");
    MenuServPrnList = menuItem(*MenuServ, "MenuServPrnList", "Печать списка..."_cp);
    MenuServPrnSBMIR = menuItem(*MenuServ, "MenuServPrnSBMIR", "Печать списка в банк для выпуска карты МИР"_cp);
    MenuServ->addItem("N7", "-");
    // Keeps the framework's delete-enable item last, below the separator N7 and before the
    // address-panel item.
    moveToEnd(*MenuServ, MenuServDelEnable);
    MenuServARusEnable = menuItem(*MenuServ, "MenuServARusEnable", "Отображать панель адреса"_cp);
    // Starts checked, which matches the address panel's initial visible state.
    MenuServARusEnable->setChecked(true);
    MenuServARusEnable->onClick = [this] { MenuServARusEnableClick(); };

    PopupMenuSet = make<ui::PopupMenu>("PopupMenuSet");
    ui::MenuItem& set = PopupMenuSet->items();
    // The pop-up's setter items copy the captions of the Service menu's setter items.
    PopupMenuSetStag = menuItem(set, "PopupMenuSetStag", MenuServSetStag->caption());
    PopupMenuSetNBFv = menuItem(set, "PopupMenuSetNBFv", MenuServSetNBFv->caption());
    PopupMenuSetCategory = menuItem(set, "PopupMenuSetCategory", MenuServSetCategory->caption());
    PopupMenuSetStatus = menuItem(set, "PopupMenuSetStatus", MenuServSetStatus->caption());
}

void TFormGard::sideButtonsBuild() {
    struct Side {
        // A reference to the form's own field, so the loop below stores each new button in its
        // member.
        ui::GlyphButton*& button;
        const char* name;
        std::string caption;
        ui::Bitmap glyph;
    };
    const Side sides[] = {
        {BitBtnOtherYear, "BitBtnOtherYear", "Добавить из..."_cp, fw::GardPictureGet(fw::GardPicture::Import)},
        {BitBtnFindErr, "BitBtnFindErr", "Про&верка..."_cp, {}},
        {BitBtnSet, "BitBtnSet", "Общие..."_cp, {}},
        {BitBtnDoc, "BitBtnDoc", "Документы..."_cp, fw::GardPictureGet(fw::GardPicture::Item)},
    };
    // With a height of 25 and a gap of 4, the first button here is at y = 4 + 5 * 29 = 149, and
    // the next ones at 178, 207 and 236.
    int row = 5;  // below the framework's five
    for (const Side& side : sides) {
        side.button = fw::GlyphButtonAdd(*PanelEdit, side.name, side.caption, side.glyph);
        side.button->setBounds(4, 4 + row++ * (kSideButtonHeight + 4), kSideButtonWidth, kSideButtonHeight);
    }
    BitBtnDoc->onClick = [this] { BitBtnDocClick(); };
    BitBtnSet->onClick = [this] { BitBtnSetClick(); };

    using W = TServiceWindows;
    // Each entry lists menu items, buttons, hint, table entry, opening and closing log line. An
    // empty hint keeps the controls' hints, and empty log lines are not written.
    services_ = {
        {{MenuEditOtherYear, PopupMenuOtherYear},
         {BitBtnOtherYear, ToolButtonOtherYear},
         "Добавление карточки из другого года"_cp,
         &W::OtherYear,
         {},
         {}},
        {{MenuServFindErr}, {BitBtnFindErr}, "Проверка картотеки"_cp, &W::FindErr, "Проверка картотеки..."_cp,
         "Проверка картотеки завершена"_cp},
        {{MenuServSetStag, PopupMenuSetStag}, {}, "Запись общего стажа в выбираемые карточки"_cp, &W::SetStag,
         "Определение общего стажа..."_cp, "Определение общего стажа завершено"_cp},
        {{MenuServSetNBFv, PopupMenuSetNBFv}, {}, "Запись общего \"Кода взносов\" в выбираемые карточки"_cp,
         &W::SetNBFv, "Определение общего \"Кода взносов\"..."_cp,
         "Определение общего \"Кода взносов\" завершено"_cp},
        {{MenuServSetCategory, PopupMenuSetCategory}, {}, "Запись общей \"ПФР Категории\" в выбираемые карточки"_cp,
         &W::SetCategory, "Определение общей \"ПФР Категории\"..."_cp,
         "Определение общей \"ПФР Категории\" завершено"_cp},
        {{MenuServSetStatus, PopupMenuSetStatus}, {}, "Запись общего \"Статуса НДФЛ\" в выбираемые карточки"_cp,
         &W::SetStatus, "Определение общего \"Статуса НДФЛ\"..."_cp,
         "Определение общего \"Статуса НДФЛ\" завершено"_cp},
        {{MenuServPrnList}, {}, "Печать списка"_cp, &W::PrnList, "Печать списка..."_cp, "Печать списка завершена"_cp},
        {{MenuServPrnSBMIR}, {}, {}, &W::PrnSBMIR, "Печать списка в банк для выпуска карты МИР..."_cp,
         "Печать списка в банк для выпуска карты МИР завершена"_cp},
    };
    for (const Service& s : services_) {
        // The handlers hold references into services_, which stay valid only while the vector is
        // not changed after this loop.
        for (ui::MenuItem* item : s.items) item->onClick = [this, &s] { serviceRun(s); };
        for (ui::Control* control : s.controls) control->onClick = [this, &s] { serviceRun(s); };
    }
}

// ---------------------------------------------------------------------------
// Commands

void TFormGard::ControlsUpdate(int Kind, bool Shortcuts) {
    fw::TFormGard::ControlsUpdate(Kind, Shortcuts);
    const bool w = enabled();
    // In pick mode the window is only choosing a card, so the service commands are off.
    const bool on = w && !View().PickMode;
    // A picker may open groups too.
    Chooser().comboBox()->setEnabled(w);
    MenuServ->setEnabled(on);
    // The common-data menu opens only when it has a setter to offer.
    const TServiceWindows& windows = ServiceWindows();
    // The setters count as present if at least one of the four has a factory.
    const bool setters = windows.SetStag || windows.SetNBFv || windows.SetCategory || windows.SetStatus;
    MenuServSet->setEnabled(on && setters);
    BitBtnSet->setEnabled(on && setters);
    servicesUpdate(on);
    // The active instance may adjust the controls after the defaults above.
    if (THeadVarItem* item = Item()) item->GardControlsUpdate(*this, on);

    // Documents are offered only when the selected row is a card.
    const bool card = w && Kind == fw::kItemKind;
    MainMenuDoc->setEnabled(card);
    for (ui::Control* control : std::initializer_list<ui::Control*>{ToolButtonDoc, BitBtnDoc}) {
        control->setEnabled(card);
        control->setHint("Документы"_cp);
    }
    const THeadVarItem* item = Item();
    // A document entry is enabled only for a card and a bound module of the same name that is
    // loaded; if several match, the last one decides.
    for (const DocItems& doc : docs_) {
        const fw::TDllDocModule* dll = nullptr;
        if (item)
            for (const auto& d : item->Docs)
                if (d->Kind().Module == doc.module) dll = d.get();
        for (ui::MenuItem* menu : doc.items) menu->setEnabled(card && dll && dll->IsLoaded());
    }
    panelsUpdate(Kind);
}

// A command whose window this build lacks stays off.
void TFormGard::servicesUpdate(bool On) {
    for (const Service& s : services_) {
        // The table is read at each update, so a factory registered later turns its command on at
        // the next update.
        const bool enabled = On && ServiceWindows().*s.window != nullptr;
        for (ui::MenuItem* item : s.items) {
            item->setEnabled(enabled);
            if (!s.hint.empty()) item->setHint(s.hint);
        }
        for (ui::Control* control : s.controls) {
            control->setEnabled(enabled);
            if (!s.hint.empty()) control->setHint(s.hint);
        }
    }
}

void TFormGard::serviceRun(const Service& S) {
    const ServiceWindowMake& make = ServiceWindows().*S.window;
    // A command without a factory does nothing and writes no log lines.
    if (!make) return;
    if (!S.opening.empty()) om::LogWrite(0, S.opening);
    View().WhileHeld([&] {
        // The window is shown modally and destroyed when this scope ends; commands that return
        // none have already done their work inside make.
        if (std::unique_ptr<ui::Form> window = make(*this)) window->showModal();
    });
    if (!S.closing.empty()) om::LogWrite(0, S.closing);
}

void TFormGard::MenuServARusEnableClick() {
    // The check mark and the address panel's visibility change together.
    MenuServARusEnable->setChecked(!MenuServARusEnable->checked());
    PanelARus->setVisible(MenuServARusEnable->checked());
    View().ClickNotify();
}

void TFormGard::BitBtnDocClick() { popupUnder(*PopupDoc, *BitBtnDoc); }

void TFormGard::BitBtnSetClick() { popupUnder(*PopupMenuSet, *BitBtnSet); }

std::unique_ptr<TFormGard> GardFormCreate(std::int32_t Id) {
    THeadVarItem* instance = HeadVarItemActive(Id);
    // With no active instance the window falls back on the default card journal.
    auto form = std::make_unique<TFormGard>(nullptr, instance ? instance->Journal() : CardJournal());
    // Item() reads InstanceId, so it is set before the first Item() call below.
    form->InstanceId = Id;
    form->View().InstanceId = Id;
    // The mark picture is added when there is no instance, or when the instance's features have
    // name variants.
    if (!instance || instance->Features().NameVariants) form->variantPictureAdd();
    if (THeadVarItem* item = form->Item()) {
        form->SchemaSet(item->GardUse.get());
        form->View().YearFilterSet(item->Year);
        // The instance adapts the window last, after the schema and year filter are set.
        item->GardFormAdapt(*form);
    }
    return form;
}

}  // namespace rost16a
