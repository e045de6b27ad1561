// TFormNBFvCard: one period of the employee's contribution code for the
// extra-budgetary funds, with the three signs of the insured person in the
// pension, medical and social insurance systems where the build's card has
// them. Without them the dialog has no group of signs and tests none.
#pragma once

#include <memory>

#include "document/LineDialog.h"

namespace rost16a {

// The contribution periods' row dialog: controls, size and check.
std::shared_ptr<const fw::LineForm> ContributionForm();

class TFormNBFvCard : public fw::TFormLine {
public:
    explicit TFormNBFvCard(ui::Component* Owner = nullptr, bool Signs = true);
    explicit TFormNBFvCard(const fw::LineTable& Table);

    // Dates YYYYMMDD, signs "1" or "2" (left as they are without the
    // signs); true and the values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code, std::string& OPS, std::string& OMS,
                    std::string& OSS);

    void NBFvKodShow();
    void ButtonNBFvKodClick();

    ui::Edit* EditDate1;
    ui::Edit* EditDate2;
    ui::Button* ButtonNBFvKod;
    ui::Edit* EditNBFvKod;
    ui::GroupBox* GroupBoxPriznak;  // with the signs only
    ui::ComboBox* ComboBoxOPS;
    ui::ComboBox* ComboBoxOMS;
    ui::ComboBox* ComboBoxOSS;
};

// The dialog for the instance, with the signs where its cards carry them.
std::unique_ptr<TFormNBFvCard> NBFvCardCreate(int InstanceId);

}  // namespace rost16a
