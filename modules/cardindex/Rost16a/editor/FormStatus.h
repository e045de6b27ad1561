// TFormStatus: one period of the employee's tax status, one of the six
// statuses, whose whole text the memo below the list shows.
#pragma once

#include "carddialogs/CardDialog.h"

namespace rost16a {

class TFormStatus : public fw::TFormCardDialog {
public:
    explicit TFormStatus(ui::Component* Owner = nullptr);

    // Dates YYYYMMDD; true and the three values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code);

    bool DialogCheck() override;
    void StatusShow();

    ui::Edit* EditInvDate1;
    ui::Edit* EditInvDate2;
    ui::ComboBox* ComboBoxStatus;
    ui::Memo* MemoStatus;
};

}  // namespace rost16a
