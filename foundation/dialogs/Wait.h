// The wait window: a borderless window on top of the others with a line of
// text and a progress gauge, shown during long operations. The caller
// creates it before the loop, shows and updates it, and frees it after;
// the loop lets the message pump run so that the window repaints.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "OmForm.h"
#include "ui/ui.h"

namespace om {

class TFormWait : public ui::Form {
public:
    explicit TFormWait(ui::Component* Owner = nullptr);

    void TextSet(const std::string& Text);
    // Shows the gauge with these bounds and position.
    void ProgressSet(int Min, int Max, int Position);
    // Shows the gauge and moves it on by Delta.
    void ProgressStep(int Delta);
    void ProgressHide();
    // Every showing starts blank: no text, no gauge.
    void FormShow();

    ui::Panel* PanelMain;
    ui::Label* LabelRem;
    ui::Gauge* GaugeProgress;
};

// A wait window of FormClass (TFormWait or a descendant) in the system's
// window font.
template <class FormClass = TFormWait>
std::unique_ptr<FormClass> WaitFormCreate(ui::Component* Owner) {
    static_assert(std::is_base_of_v<TFormWait, FormClass>);
    auto form = std::make_unique<FormClass>(Owner);
    applyOmFont(*form);
    return form;
}

}  // namespace om
