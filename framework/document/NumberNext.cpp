#include "NumberNext.h"

#include <limits>

#include "FormDocument.h"
#include "bindings/Rost16a.h"
#include "journal/GardVar.h"
#include "strings/OmSys.h"

namespace fw {

namespace {

// The button is enabled again however the search ends.
class ButtonHeld {
public:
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

// Orders of every kind share one sequence of numbers per year, kept in no
// counter: the card index gathers the highest number over the order
// journals of its year.
bool ordersMax(const TGardUse& schema, std::int32_t& max) {
    const TDllRost16a* cardIndex = GardCardIndexOf(schema.InstanceId);
    return cardIndex && cardIndex->FindOrderNumMax(max);
}

ui::CustomEdit* numberEdit(TFormDocument& editor) {
    if (!editor.Module()) return nullptr;
    for (const FieldBinding& binding : editor.Module()->Bindings)
        if (binding.Code.code() == kDocNumberField && binding.Kind != BindKind::Kept)
            return dynamic_cast<ui::CustomEdit*>(editor.ControlOf(binding));
    return nullptr;
}

}  // namespace

void DocumentNumberNext(TFormDocument& Editor, const NumberFinder& Finder) {
    ButtonHeld held(dynamic_cast<ui::Control*>(Editor.findComponent(Finder.Button)));
    TGardUse* schema = Editor.Schema;
    std::int32_t max = 0;
    if (!schema) return;
    const bool found = Finder.Source == NumberSource::Orders ? ordersMax(*schema, max) : schema->DocNumMax(max);
    // The highest number an integer holds has no successor to propose.
    if (!found || max == std::numeric_limits<std::int32_t>::max()) return;
    if (ui::CustomEdit* number = numberEdit(Editor)) number->setText(om::IntToText(max + 1));
}

}  // namespace fw
