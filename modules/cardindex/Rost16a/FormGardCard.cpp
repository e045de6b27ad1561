/*
 * Builds the card editor window with a borderless panel filling its client area, given to
 * GrpPanelCreate for the card's groups.
 */
#include "FormGardCard.h"

namespace rost16a {

TFormGardCard::TFormGardCard(ui::Component* Owner) : fw::TFormGardRob(Owner) {
    setName("FormGardCard");
    PanelGroup = add<ui::Panel>("PanelGroup");
    PanelGroup->setAlign(ui::alClient);
    PanelGroup->setBevelOuter(ui::bvNone);
    GrpPanelCreate(PanelGroup);
}

}  // namespace rost16a
