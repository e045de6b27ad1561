/*
 * Fills the editor's order number with the card index's highest order number plus one, keeping the
 * number button disabled while the search runs.
 */
#include "OrderNumber.h"

#include "OrderModule.h"
#include "bindings/Rost16a.h"
#include "journal/GardVar.h"
#include "strings/OmSys.h"

namespace orders {

namespace {

// The button is enabled again however the search ends.
class ButtonHeld {
public:
    // Disables the button for the guard's lifetime. Copying is deleted so only one destructor
    // re-enables it, early returns included.
    explicit ButtonHeld(ui::Control* button) : button_(button) {
        if (button_) button_->setEnabled(false);
    }
    ~ButtonHeld() {
        if (button_) button_->setEnabled(true);
    }
    ButtonHeld(const ButtonHeld&) = delete;
    ButtonHeld& operator=(const ButtonHeld&) = delete;

private:
    ui::Control* button_;
};

}  // namespace

void OrderNumberNext(fw::TFormDocument& Editor) {
    ButtonHeld held(dynamic_cast<ui::Control*>(Editor.findComponent(kNumberButton)));
    const fw::TGardUse* schema = Editor.Schema;
    const fw::TDllRost16a* cardIndex = schema ? fw::GardCardIndexOf(schema->InstanceId) : nullptr;
    std::int32_t max = 0;
    // Without a schema, a card index or a found maximum the number edit keeps its text. A maximum
    // of 41 writes "42".
    if (!cardIndex || !cardIndex->FindOrderNumMax(max)) return;
    if (auto* number = dynamic_cast<ui::CustomEdit*>(Editor.findComponent(kNumberEdit)))
        number->setText(om::IntToText(max + 1));
}

}  // namespace orders
