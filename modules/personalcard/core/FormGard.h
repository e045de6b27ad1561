// TFormGard of the personal-card modules: the journal window of the card
// base, 640 x 400, with the registered address of the selected card under
// the list (shown or hidden from "Сервис"), and the variant's system
// modules (the address module and the reference books) loaded for the time
// it is open. Cards are added and
// deleted only in the card index; groups as in every journal.
#pragma once

#include <memory>

#include "cards/AddressPanel.h"
#include "journal/Gard.h"

namespace personalcard {

class TFormGard : public fw::TFormGard {
public:
    TFormGard(ui::Component* Owner, const fw::GardJournal& Journal);

    // Loads and activates the variant's system modules, then runs the card
    // list; releases them again however the run ends. A missing module
    // shows its box and no window.
    void Run(bool ToolBarShown, bool ResultPanelShown, bool EditPanelShown) override;
    // The journal's commands, then the address of a selected card while
    // the address panel is on.
    void ControlsUpdate(int Kind, bool Shortcuts) override;

    void MenuServARusEnableClick();

    ui::MenuItem* MenuServARusEnable = nullptr;
    fw::TAddressPanel Address;
};

}  // namespace personalcard
