#include "HeadVar.h"

#include <algorithm>

#include "ImportCommands.h"

namespace rost07a {

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

std::vector<rost16a::TRunModule> THeadVarItem::RunModules() {
    std::vector<rost16a::TRunModule> modules = oldbases::THeadVarItem::RunModules();
    std::erase_if(modules, [this](const rost16a::TRunModule& Module) { return Module.Dll == Xano10a.get(); });
    return modules;
}

void THeadVarItem::GardFormAdapt(rost16a::TFormGard& Window) { ImportCommandsBuild(*this, Window); }

void THeadVarItem::GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) {
    ImportCommandsUpdate(Window, ServicesOn);
}

}  // namespace rost07a
