// TFormUvedCard: one notice the tax office sent about the employee's right
// to a deduction. An empty field may be left so after a question; a date
// that is given must be valid.
#pragma once

#include <memory>

#include "document/LineDialog.h"

namespace rost16a {

// The notices' row dialog: controls, size and check.
std::shared_ptr<const fw::LineForm> NoticeForm();

class TFormUvedCard : public fw::TFormLine {
public:
    explicit TFormUvedCard(ui::Component* Owner = nullptr);
    explicit TFormUvedCard(const fw::LineTable& Table);

    // True when saved; the caller fills and reads the controls.
    bool Execute();

    void KindShow();

    ui::ComboBox* ComboBox1;
    ui::Edit* EditFNS;
    ui::Edit* EditNum;
    ui::Edit* EditDate;
    ui::Memo* Memo1;
};

}  // namespace rost16a
