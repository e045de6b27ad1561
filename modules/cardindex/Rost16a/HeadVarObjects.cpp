// What the first Alarm of a card-index instance makes and the last Retreat
// frees. The document modules are loaded here, quietly: one whose file is
// not found stays unloaded and is reported only when a command needs it.
// They are not activated here; every use brackets itself with the module's
// Alarm and Retreat.
#include "CardSchema.h"
#include "HeadVar.h"
#include "bindings/HeadVarBind.h"
#include "host/DllDocum.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

void schemasCreate(THeadVarItem& item) {
    item.GardUse = CardSchemaNew(item.Year, item.YearFolder + item.FileName + item.FileExt);
    item.GardUse->InstanceId = item.Id;
    item.IniDUse = std::make_unique<fw::TIniDUse>();
    item.IniDUse->Key = "Настройки базы данных"_cp;
    item.IniDUse->FileNameSet(item.YearFolder + "Init.OmB");
}

template <class Dll>
std::unique_ptr<Dll> systemBinding(const THeadVarItem& item, std::string_view name) {
    auto dll = std::make_unique<Dll>();
    fw::SystemModulePlace(*dll, item, name);
    return dll;
}

void systemBindingsCreate(THeadVarItem& item) {
    item.Zami08a = systemBinding<fw::TDllZami08a>(item, "Zami08a");
    item.Gumo08a = systemBinding<fw::TDllGumo08a>(item, "Gumo08a");
    item.Yepo08a = systemBinding<fw::TDllYepo08a>(item, "Yepo08a");
    item.Xano10a = systemBinding<fw::TDllXano10a>(item, "Xano10a");
}

void docBindingsLoad(THeadVarItem& item) {
    for (const fw::TDocModule& kind : fw::DocModules()) {
        auto dll = std::make_unique<fw::TDllDocModule>(kind);
        fw::ModulePlace(*dll, item, kind.Module);
        static_cast<void>(dll->LoadQuiet());  // a missing module is no failure
        item.Docs.push_back(std::move(dll));
    }
}

// A module not loaded passes; the first one refused ends the check.
bool docVersionsCheck(const THeadVarItem& item) {
    for (const auto& dll : item.Docs)
        if (dll->IsLoaded() && !fw::DocVersionCheck(*dll)) return false;
    return true;
}

}  // namespace

bool HeadVarObjectsCreate(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item) return false;
    schemasCreate(*item);
    systemBindingsCreate(*item);
    docBindingsLoad(*item);
    if (!docVersionsCheck(*item)) return false;
    for (const auto& dll : item->Docs) fw::BindingConfigure(*dll, *item);
    return true;
}

bool HeadVarObjectsFree(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    if (!item) return true;
    item->GardUse.reset();
    item->IniDUse.reset();
    // A system module still loaded is unloaded with its binding.
    item->Zami08a.reset();
    item->Gumo08a.reset();
    item->Yepo08a.reset();
    item->Xano10a.reset();
    for (const auto& dll : item->Docs) fw::BindingRelease(*dll);
    item->Docs.clear();
    return true;
}

}  // namespace rost16a
