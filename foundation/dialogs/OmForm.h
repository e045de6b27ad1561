// The bases of the system's windows. TOmForm carries the plug-in instance
// and the item a window works on; TOmFormMain, the base of nearly every
// window, sets one font for the whole window and shows the application's
// hints in a status bar while it is the active window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "ui/ui.h"

namespace om {

class TOmForm : public ui::Form {
public:
    explicit TOmForm(ui::Component* Owner = nullptr);

    // Enables the window's buttons from the current selection; Mode comes
    // from the list that changed it.
    virtual void ButtonsUpdate(int /*Mode*/) {}

    int InstanceId = -1;  // the plug-in instance the window works for
    int ItemKind = -1;    // 0 a card, 1 a group, -1 not set
    std::string ItemCode;
};

class TOmFormMain : public TOmForm {
public:
    explicit TOmFormMain(ui::Component* Owner = nullptr);

    virtual bool IsActive() const;
    // The application's hint goes to the status bar of the active window only.
    virtual void ApplicationHint();

    ui::ApplicationEvents* ApplicationEventsOm;
    ui::StatusBar* StatusBarOm;
};

// The system's window font: the first installed of "Microsoft Sans Serif",
// "MS Sans Serif" and "Arial", 8 points, bold, Cyrillic character set; with
// none of them the form keeps its own font. Child controls follow the form.
void applyOmFont(ui::Form& form);

// Runs Opening each time Form is shown, once it is active: the page and the
// control a window opens on are set then, and not again when one of its own
// dialogs or boxes closes and it becomes active once more. Takes the form's
// onShow and onActivate.
void OpeningActivate(ui::Form& Form, std::function<void()> Opening);

// A window of FormClass made for one plug-in instance: how every plug-in
// creates its windows.
template <class FormClass>
std::unique_ptr<FormClass> CloneFormCreate(ui::Component* Owner, int InstanceId) {
    static_assert(std::is_base_of_v<TOmFormMain, FormClass>);
    auto form = std::make_unique<FormClass>(Owner);
    form->InstanceId = InstanceId;
    return form;
}

}  // namespace om
