// The import command of the card-index window for 2007: the user chooses
// employees of the older payroll package's Rostum.dbf, and a protocol
// window adds a card for each through the window's card job.
#pragma once

namespace rost16a {
struct THeadVarItem;
class TFormGard;
}  // namespace rost16a

namespace rost07a {

void ImportCommand(rost16a::THeadVarItem& Item, rost16a::TFormGard& Window);

}  // namespace rost07a
