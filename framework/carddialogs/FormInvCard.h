// TFormInvCard: one certificate of the employee's disability: its number,
// issue date and group, and the period it covers. The card index edits the
// current certificate in it, the personal cards the disability history.
#pragma once

#include "CardDialog.h"

namespace fw {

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

}  // namespace fw
