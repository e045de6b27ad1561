/*
 * The module lifecycle runs in three steps. Load moves modules one by one from modules_ into
 * loaded_. Activate configures each loaded one and marks the set active. The destructor retreats
 * the modules and then releases them, in reverse load order.
 */
#include "RunModules.h"

#include "bindings/HeadVarBind.h"
#include "files/OmFile.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

TRunModules::~TRunModules() {
    if (active_) {
        om::LogWrite(1, "Выгрузка модулей..."_cp);
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) it->Dll->Retreat();
    }
    release();
}

// Releases in reverse of loading and clears loaded_, so a second call, as from the destructor
// after a failed Load, does nothing.
void TRunModules::release() {
    if (loaded_.empty()) return;
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        BindingRelease(*it->Dll);
        om::LogWrite(1, it->Line);
    }
    loaded_.clear();
    active_ = false;
    om::LogWrite(1, "Выгрузка модулей завершена"_cp);
}

bool TRunModules::Load() {
    om::LogWrite(1, "Загрузка модулей..."_cp);
    for (TRunModule& module : modules_) {
        if (!module.Dll || !module.Dll->LoadShow()) {
            release();
            return false;
        }
        om::LogWrite(1, module.Line);
        loaded_.push_back(std::move(module));
    }
    modules_.clear();
    return true;
}

void TRunModules::Activate() {
    for (const TRunModule& module : loaded_) {
        BindingLogConfigure(*module.Dll);
        if (module.Configure) module.Configure();
        static_cast<void>(module.Dll->Alarm());
    }
    active_ = true;
    om::LogWrite(1, "Загрузка модулей завершена"_cp);
}

}  // namespace fw
