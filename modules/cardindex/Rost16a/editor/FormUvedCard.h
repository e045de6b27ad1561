// TFormUvedCard: one notice the tax office sent about the employee's right
// to a deduction. The card editor fills the controls and reads them back.
#pragma once

#include "carddialogs/CardDialog.h"

namespace rost16a {

class TFormUvedCard : public fw::TFormCardDialog {
public:
    explicit TFormUvedCard(ui::Component* Owner = nullptr);

    // True when saved; the caller reads the controls.
    bool Execute();

    // An empty field may be left so after a question; a date that is given
    // must be valid.
    bool DialogCheck() override;
    void KindShow();

    ui::ComboBox* ComboBox1;
    ui::Edit* EditFNS;
    ui::Edit* EditNum;
    ui::Edit* EditDate;
    ui::Memo* Memo1;
};

}  // namespace rost16a
