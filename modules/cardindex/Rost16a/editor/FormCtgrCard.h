// TFormCtgrCard: one period of the employee's category for the pension
// fund, the category picked from the book "Category.OmB" by the
// reference-book module.
#pragma once

#include "carddialogs/CardDialog.h"

namespace rost16a {

class TFormCtgrCard : public fw::TFormCardDialog {
public:
    explicit TFormCtgrCard(ui::Component* Owner = nullptr);

    // Dates YYYYMMDD; true and the three values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code);

    bool DialogCheck() override;
    void CategoryShow();
    void ButtonCategoryClick();

    ui::Edit* EditInvDate1;
    ui::Edit* EditInvDate2;
    ui::Button* ButtonCategory;
    ui::Edit* EditCategory;
    std::string Category;  // the code chosen

private:
    std::string book() const;
};

}  // namespace rost16a
