// TFormCtgrCard: one period of the employee's category for the pension
// fund, the category picked from the book "Category.OmB" by the
// reference-book module.
#pragma once

#include <memory>

#include "document/LineDialog.h"

namespace rost16a {

// The category periods' row dialog: controls, size and check.
std::shared_ptr<const fw::LineForm> CategoryForm();

class TFormCtgrCard : public fw::TFormLine {
public:
    explicit TFormCtgrCard(ui::Component* Owner = nullptr);
    explicit TFormCtgrCard(const fw::LineTable& Table);

    // Dates YYYYMMDD; true and the three values when saved.
    bool EditPeriod(std::string& Start, std::string& End, std::string& Code);

    void CategoryShow();
    void ButtonCategoryClick();

    ui::Edit* EditInvDate1;
    ui::Edit* EditInvDate2;
    ui::Button* ButtonCategory;
    ui::Edit* EditCategory;
};

}  // namespace rost16a
