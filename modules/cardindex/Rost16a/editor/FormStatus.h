// TFormStatus: one period of the employee's tax status, one of the six
// statuses, whose whole text the memo below the list shows.
#pragma once

#include <memory>

#include "document/LineDialog.h"

namespace rost16a {

// The status periods' row dialog: controls, size and check.
std::shared_ptr<const fw::LineForm> StatusForm();

class TFormStatus : public fw::TFormLine {
public:
    explicit TFormStatus(ui::Component* Owner = nullptr);
    explicit TFormStatus(const fw::LineTable& Table);

    // Dates YYYYMMDD; true and the three values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code);

    void StatusShow();

    ui::Edit* EditInvDate1;
    ui::Edit* EditInvDate2;
    ui::ComboBox* ComboBoxStatus;
    ui::Memo* MemoStatus;
};

}  // namespace rost16a
