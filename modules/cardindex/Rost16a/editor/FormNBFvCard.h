// TFormNBFvCard: one period of the employee's contribution code for the
// extra-budgetary funds, with the three signs of the insured person in the
// pension, medical and social insurance systems.
#pragma once

#include "CardDialog.h"

namespace rost16a {

class TFormNBFvCard : public TFormCardDialog {
public:
    explicit TFormNBFvCard(ui::Component* Owner = nullptr);

    // Dates YYYYMMDD, signs "1" or "2"; true and the six values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code, std::string& OPS, std::string& OMS,
                    std::string& OSS);

    bool DialogCheck() override;
    void NBFvKodShow();
    void ButtonNBFvKodClick();

    ui::Edit* EditDate1;
    ui::Edit* EditDate2;
    ui::Button* ButtonNBFvKod;
    ui::Edit* EditNBFvKod;
    ui::GroupBox* GroupBoxSigns;
    ui::ComboBox* ComboBoxOPS;
    ui::ComboBox* ComboBoxOMS;
    ui::ComboBox* ComboBoxOSS;
    std::string Contribution;  // the code chosen
};

}  // namespace rost16a
