/*
 * Makes the framework's instance record and passes the window's adapt and update calls on to the
 * import commands.
 */
#include "HeadVar.h"

#include "ImportCommands.h"

namespace rost07a {

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

void THeadVarItem::GardFormAdapt(rost16a::TFormGard& Window) { ImportCommandsBuild(*this, Window); }

void THeadVarItem::GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) {
    ImportCommandsUpdate(Window, ServicesOn);
}

}  // namespace rost07a
