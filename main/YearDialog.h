// The small dialogs that ask for a year: a line of text, the year edit
// (digits only), and OK and Cancel. The year is normalised when the edit is
// left and before every check; OK closes the dialog only for a year that
// the dialog accepts.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/OmForm.h"

namespace tamo {

class YearDialog : public om::TOmFormMain {
public:
    // Normalises the year text (YearTextNormal).
    void EditYearExit();
    // Closes with OK when the dialog accepts the year; else the dialog has
    // said why, and it stays with the focus on the year.
    void BitBtnOKClick();

    ui::Label* LabelYear;
    ui::Edit* EditYear;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

protected:
    struct Texts {
        std::string caption;
        std::string label;
        std::string okCaption;
        std::string okHint;
        std::string cancelHint;
    };
    YearDialog(ui::Component* Owner, const Texts& T);

    virtual bool YearAccept(int Year) = 0;
    // Whether the year lies in the range the program works with; else the
    // box whose text begins with Head, which names the year asked for.
    static bool YearInRange(int Year, std::string_view Head);
};

}  // namespace tamo
