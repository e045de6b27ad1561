// TFormFIOCard: the surname, first name and patronymic as the tax service
// or the pension fund has them, when they differ from the card's own.
#pragma once

#include "document/LineDialog.h"

namespace rost16a {

class TFormFIOCard : public fw::TFormLine {
public:
    explicit TFormFIOCard(ui::Component* Owner = nullptr);

    // True and the three trimmed texts when saved; else nothing changes.
    bool EditNames(const std::string& Title, const std::string& Note, std::string& Surname, std::string& Name,
                   std::string& Patronymic);

    ui::Label* LabelTop;
    ui::Edit* EditName0;
    ui::Edit* EditName1;
    ui::Edit* EditName2;
};

}  // namespace rost16a
