// TFormInvCard: one certificate of the employee's disability: its number,
// issue date and group, and the period it covers.
#pragma once

#include "CardDialog.h"

namespace rost16a {

class TFormInvCard : public TFormCardDialog {
public:
    explicit TFormInvCard(ui::Component* Owner = nullptr);

    // Dates YYYYMMDD; true and the five values when saved.
    bool EditInvalid(std::string& Number, std::string& Issued, std::string& Group, std::string& Start,
                     std::string& End);

    // The issue date and the start are required; number and group are not
    // tested.
    bool DialogCheck() override;

    ui::Edit* EditInvNum;
    ui::Edit* EditInvDate;
    ui::Edit* EditInvGrp;
    ui::Edit* EditInvDate1;
    ui::Edit* EditInvDate2;
};

}  // namespace rost16a
