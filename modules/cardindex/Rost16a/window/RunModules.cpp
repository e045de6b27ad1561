#include "RunModules.h"

#include "bindings/HeadVarBind.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

TRunModules::~TRunModules() {
    if (active_) {
        om::LogWrite(1, "Выгрузка модулей..."_cp);
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) it->dll->Retreat();
    }
    release();
}

void TRunModules::release() {
    if (loaded_.empty()) return;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        fw::BindingRelease(*it->dll);
        om::LogWrite(1, it->line);
    }
    loaded_.clear();
    active_ = false;
    om::LogWrite(1, "Выгрузка модулей завершена"_cp);
}

bool TRunModules::Load() {
    om::LogWrite(1, "Загрузка модулей..."_cp);
    const std::pair<fw::TCorixDll*, std::string> modules[] = {
        {item_.Zami08a.get(), "- Категории"_cp},
        {item_.Gumo08a.get(), "- Стаж"_cp},
        {item_.Yepo08a.get(), "- Адрес в России"_cp},
        {item_.Xano10a.get(), "- OmB-Справочники"_cp},
    };
    for (const auto& [dll, line] : modules) {
        if (!dll || !dll->LoadShow()) {
            release();
            return false;
        }
        loaded_.push_back({dll, line});
        om::LogWrite(1, line);
    }
    return true;
}

void TRunModules::Activate() {
    const std::string yearStart = fw::YearDigits(item_.Year) + "0101";
    for (const Loaded& module : loaded_) {
        fw::TCorixDll& dll = *module.dll;
        fw::BindingLogConfigure(dll);
        dll.PathSystemSet(item_.SystemFolder);
        // The category module takes only the system folder.
        if (&dll == item_.Gumo08a.get()) {
            dll.PathCorixSet(item_.CorixFolder);
            item_.Gumo08a->PeriodSet(yearStart);
        } else if (&dll != item_.Zami08a.get()) {
            dll.PathARusSet(item_.ARusFolder);
            dll.PathCorixSet(item_.CorixFolder);
        }
        static_cast<void>(dll.Alarm());
    }
    active_ = true;
    om::LogWrite(1, "Загрузка модулей завершена"_cp);
}

}  // namespace rost16a
