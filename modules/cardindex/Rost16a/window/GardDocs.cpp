// The documents of the selected employee: one entry per document module in
// the main menu, in the list's pop-up menu and in the documents pop-up.
#include "DocEntries.h"
#include "Gard.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

// A card reference at the root for a card code.
std::string rootReference(const std::string& code) { return "\\ \\" + code; }

}  // namespace

// Adds the "Документы" item to the main menu and the list's pop-up, and creates the separate
// PopupDoc pop-up. It then builds one entry per document module under each of the three parents,
// keeping the module with its three entries in docs_.
void TFormGard::docsBuild() {
    MainMenuDoc = MainMenu->items().addItem("MainMenuDoc", "Документы"_cp);
    // Between "Правка" and "Сервис".
    MainMenu->items().remove(MainMenuDoc);
    // addItem appends at the end, so the item is taken out again and reinserted at position 2.
    MainMenu->items().insert(2, MainMenuDoc);
    PopupDoc = make<ui::PopupMenu>("PopupDoc");
    PopupMenuDoc = PopupMenu->items().addItem("PopupMenuDoc", "Документы"_cp);
    const auto entries = DocEntries();
    // The main-menu entry is built with Popup false, so it always shows Caption. The two pop-up
    // entries prefer PopupCaption.
    for (std::size_t i = 0; i < entries.size(); ++i)
        docs_.push_back({entries[i].Module,
                         {docMenuBuild(*MainMenuDoc, "MenuDoc", false, i),
                          docMenuBuild(PopupDoc->items(), "PopupDoc", true, i),
                          docMenuBuild(*PopupMenuDoc, "PopupMenuDoc", true, i)}});
}

// The entry with its two items, "<Prefix><Name>Year" and "<Prefix><Name>All".
ui::MenuItem* TFormGard::docMenuBuild(ui::MenuItem& Parent, const std::string& Prefix, bool Popup,
                                      std::size_t Index) {
    const TDocEntry& entry = DocEntries()[Index];
    const std::string name = Prefix + std::string(entry.Name);
    // A pop-up entry whose PopupCaption is empty falls back to Caption.
    const std::string& caption = Popup && !entry.PopupCaption.empty() ? entry.PopupCaption : entry.Caption;
    ui::MenuItem* item = Parent.addItem(name, caption);
    const std::string_view module = entry.Module;
    // "Year" runs the module with ThisYear true and "All" with false. Both capture only the module
    // name and this.
    item->addItem(name + "Year", "За текущий год"_cp)->onClick = [this, module] { DocumentRun(module, true); };
    item->addItem(name + "All", "Все"_cp)->onClick = [this, module] { DocumentRun(module, false); };
    return item;
}

// kind starts at -1 and Code is cleared, so a row that ItemGet does not fill yields false. Only a
// card-kind row with a non-empty code counts.
bool TFormGard::selectedCard(std::string& Code) const {
    int kind = -1;
    Code.clear();
    View().itemCode().ItemGet(View().RowSelected(), kind, Code);
    return kind == fw::kItemKind && !Code.empty();
}

void TFormGard::DocumentRun(std::string_view Module, bool ThisYear) {
    View().WhileHeld([&] {
        std::string code;
        const THeadVarItem* item = Item();
        // No instance or no selected card: nothing runs.
        if (!item || !selectedCard(code)) return;
        for (const auto& dll : item->Docs) {
            // Every document binding whose Kind().Module matches is handled, not just the first.
            if (dll->Kind().Module != Module) continue;
            if (!dll->IsLoaded()) {
                dll->MissingShow();
            } else if (dll->Alarm()) {
                // Its destructor calls Retreat when the branch is left, whether Execute returns or
                // throws. It is only reached after Alarm() has answered true.
                struct Retreat {
                    const fw::TDllDocModule& dll;
                    ~Retreat() { dll.Retreat(); }
                } retreat{*dll};
                dll->Execute("", rootReference(code), ThisYear ? item->Year : 0);
            }
        }
    });
}

}  // namespace rost16a
