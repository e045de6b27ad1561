// TFormNBFvCard: one period of the employee's contribution code for the
// extra-budgetary funds, with the three signs of the insured person in the
// pension, medical and social insurance systems where the build's card has
// them. Without them the dialog has no group of signs and tests none.
#pragma once

#include <memory>

#include "carddialogs/CardDialog.h"

namespace rost16a {

class TFormNBFvCard : public fw::TFormCardDialog {
public:
    explicit TFormNBFvCard(ui::Component* Owner = nullptr, bool Signs = true);

    // Dates YYYYMMDD, signs "1" or "2" (left as they are without the
    // signs); true and the values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code, std::string& OPS, std::string& OMS,
                    std::string& OSS);

    bool DialogCheck() override;
    void NBFvKodShow();
    void ButtonNBFvKodClick();

    ui::Edit* EditDate1;
    ui::Edit* EditDate2;
    ui::Button* ButtonNBFvKod;
    ui::Edit* EditNBFvKod;
    ui::GroupBox* GroupBoxPriznak = nullptr;  // with the signs only
    ui::ComboBox* ComboBoxOPS = nullptr;
    ui::ComboBox* ComboBoxOMS = nullptr;
    ui::ComboBox* ComboBoxOSS = nullptr;
    std::string Contribution;  // the code chosen

private:
    void signsCreate(int Top, int Width);
};

// The dialog for the instance, with the signs where its cards carry them.
std::unique_ptr<TFormNBFvCard> NBFvCardCreate(int InstanceId);

}  // namespace rost16a
