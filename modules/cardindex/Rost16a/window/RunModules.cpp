#include "RunModules.h"

#include "bindings/HeadVarBind.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

std::vector<TRunModule> THeadVarItem::RunModules() {
    const std::string yearStart = fw::YearDigits(Year) + "0101";
    // Every module but the category one works on the address classifier and
    // the system modules too.
    auto classifierConfigure = [this](const fw::TCorixDll& dll) {
        dll.PathSystemSet(SystemFolder);
        dll.PathARusSet(ARusFolder);
        dll.PathCorixSet(CorixFolder);
    };
    return {
        {Zami08a.get(), "- Категории"_cp, [this] { Zami08a->PathSystemSet(SystemFolder); }},
        {Gumo08a.get(), "- Стаж"_cp,
         [this, yearStart] {
             Gumo08a->PathSystemSet(SystemFolder);
             Gumo08a->PathCorixSet(CorixFolder);
             Gumo08a->PeriodSet(yearStart);
         }},
        {Yepo08a.get(), "- Адрес в России"_cp, [this, classifierConfigure] { classifierConfigure(*Yepo08a); }},
        {Xano10a.get(), "- OmB-Справочники"_cp, [this, classifierConfigure] { classifierConfigure(*Xano10a); }},
    };
}

TRunModules::~TRunModules() {
    if (active_) {
        om::LogWrite(1, "Выгрузка модулей..."_cp);
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) it->Dll->Retreat();
    }
    release();
}

void TRunModules::release() {
    if (loaded_.empty()) return;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        fw::BindingRelease(*it->Dll);
        om::LogWrite(1, it->Line);
    }
    loaded_.clear();
    active_ = false;
    om::LogWrite(1, "Выгрузка модулей завершена"_cp);
}

bool TRunModules::Load() {
    om::LogWrite(1, "Загрузка модулей..."_cp);
    for (TRunModule& module : item_.RunModules()) {
        if (!module.Dll || !module.Dll->LoadShow()) {
            release();
            return false;
        }
        om::LogWrite(1, module.Line);
        loaded_.push_back(std::move(module));
    }
    return true;
}

void TRunModules::Activate() {
    for (const TRunModule& module : loaded_) {
        fw::BindingLogConfigure(*module.Dll);
        if (module.Configure) module.Configure();
        static_cast<void>(module.Dll->Alarm());
    }
    active_ = true;
    om::LogWrite(1, "Загрузка модулей завершена"_cp);
}

}  // namespace rost16a
