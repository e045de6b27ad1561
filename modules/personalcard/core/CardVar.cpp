#include "CardVar.h"

#include "CardVariant.h"
#include "bindings/HeadVarBind.h"
#include "text/cp1251.h"

namespace personalcard {

using om::operator""_cp;

std::unique_ptr<fw::THeadVarItem> CardVarItemNew() { return std::make_unique<TCardVarItem>(); }

TCardVarItem* CardVarItemGet(std::int32_t id) { return fw::HeadVarItemGetAs<TCardVarItem>(id); }

std::vector<fw::TRunModule> TCardVarItem::RunModules() {
    auto configure = [this](const fw::TCorixDll& dll) {
        dll.PathSystemSet(SystemFolder);
        dll.PathARusSet(ARusFolder);
        dll.PathCorixSet(CorixFolder);
    };
    return {
        {Yepo08a.get(), "- Адрес в России"_cp, [this, configure] { configure(*Yepo08a); }},
        {Xano10a.get(), "- OmB-Справочники"_cp, [this, configure] { configure(*Xano10a); }},
    };
}

bool CardObjectsCreate(std::int32_t id) {
    TCardVarItem* item = CardVarItemGet(id);
    if (!item || !fw::GardObjectsCreate(id, fw::DocumentScheme(ThisVariant().Document))) return false;
    item->Yepo08a = std::make_unique<fw::TDllYepo08a>();
    fw::SystemModulePlace(*item->Yepo08a, *item, "Yepo08a");
    item->Xano10a = std::make_unique<fw::TDllXano10a>();
    fw::SystemModulePlace(*item->Xano10a, *item, "Xano10a");
    return true;
}

bool CardObjectsFree(std::int32_t id) {
    if (TCardVarItem* item = CardVarItemGet(id)) {
        item->Yepo08a.reset();
        item->Xano10a.reset();
    }
    return fw::GardObjectsFree(id);
}

}  // namespace personalcard
