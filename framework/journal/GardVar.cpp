/*
 * Creates, finds and frees the per-instance records of a journal module. GardVarItemNew makes an
 * empty record. GardObjectsCreate then gives the record its schema, its card index binding and its
 * run-module bindings under the instance's id. GardObjectsFree drops all of them again. The lookup
 * helpers return null when no record of this type is found, so every caller checks the result
 * before use.
 */
#include "GardVar.h"

#include "bindings/HeadVarBind.h"

namespace fw {

std::unique_ptr<THeadVarItem> GardVarItemNew() { return std::make_unique<TGardVarItem>(); }

TGardVarItem* GardVarItemGet(std::int32_t id) { return HeadVarItemGetAs<TGardVarItem>(id); }

TGardUse* GardSchemaOf(std::int32_t id) {
    TGardVarItem* item = GardVarItemGet(id);
    return item ? item->Schema.get() : nullptr;
}

const TDllRost16a* GardCardIndexOf(std::int32_t id) {
    TGardVarItem* item = GardVarItemGet(id);
    return item ? item->CardIndex.get() : nullptr;
}

bool GardObjectsCreate(std::int32_t id, const GardScheme& Scheme, const std::vector<GardRunModule>& RunModules) {
    TGardVarItem* item = GardVarItemGet(id);
    if (!item) return false;
    item->Schema = std::make_unique<TGardUse>(Scheme);
    item->Schema->InstanceId = id;
    item->Schema->FileNameSet(item->YearFolder + item->FileName + item->FileExt);
    // The card base's codes begin with the year, as the card index makes
    // them; codes of cards carried over from older years are taken as well.
    if (Scheme.flavour == GardFlavour::Card) {
        // The result of CodePrefixSet is discarded. AnyCodeSet then also admits codes that do not
        // carry the year prefix.
        static_cast<void>(item->Schema->CodePrefixSet(YearDigits(item->Year)));
        item->Schema->AnyCodeSet(true);
    }
    // The card index is bound only after the schema exists, because CardIndexBind is given the
    // whole item.
    item->CardIndex = CardIndexBind(*item);
    GardRunModulesBind(*item, RunModules);
    return true;
}

bool GardObjectsFree(std::int32_t id) {
    TGardVarItem* item = GardVarItemGet(id);
    // A missing record counts as already freed, so the hook still reports success.
    if (!item) return true;
    item->Schema.reset();
    // The binding is released through BindingRelease first, and only then does its pointer drop
    // it.
    if (item->CardIndex) BindingRelease(*item->CardIndex);
    item->CardIndex.reset();
    item->Fero08a.reset();
    item->Xano10a.reset();
    item->Yepo08a.reset();
    return true;
}

}  // namespace fw
