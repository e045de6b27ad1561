// The dialog of the first run that asks for the year the database starts
// with.
#pragma once

#include <string>

#include "OmForm.h"

namespace tamo {

class TFormStartY : public om::TOmFormMain {
public:
    explicit TFormStartY(ui::Component* Owner = nullptr);

    // Normalises the year text (YearTextNormal).
    void EditYearExit();
    // Closes with OK for a year of the accepted range; else says so and
    // stays.
    void BitBtnOKClick();

    ui::Label* LabelYear;
    ui::Edit* EditYear;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;
};

}  // namespace tamo
