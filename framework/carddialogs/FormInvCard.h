// TFormInvCard: one certificate of the employee's disability: its number,
// issue date, group and the period it holds for (the card index's and the
// personal cards' disability lists). Number and group are free text; the
// issue date and the start must be dates, the end a date or, after a
// question, none.
#pragma once

#include <memory>

#include "document/LineDialog.h"

namespace fw {

// The certificates' row dialog over the columns иН, иД, иГ, иДН, иДК:
// controls, size and check.
std::shared_ptr<const LineForm> InvCardForm();

class TFormInvCard : public TFormLine {
public:
    explicit TFormInvCard(ui::Component* Owner = nullptr);
    explicit TFormInvCard(const LineTable& Table);

    // Dates YYYYMMDD; true and the five values when saved.
    bool EditInvalid(std::string& Number, std::string& Issued, std::string& Group, std::string& Start,
                     std::string& End);

    ui::Edit* EditInvNum;
    ui::Edit* EditInvDate;
    ui::Edit* EditInvGrp;
    ui::Edit* EditInvDate1;
    ui::Edit* EditInvDate2;
};

}  // namespace fw
