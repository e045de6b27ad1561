// The base of the card editors' small dialogs (the card index's and the
// personal cards'): one row of a list or one name variant, edited as texts
// and handed back to the caller. A bottom
// panel with "Сохранить" (closes with 1 only when the dialog's check
// passes) and "Отменить" (closes with 2); date edits with the weekday note
// beside them, which the checks read; the period check the dialogs share.
#pragma once

#include <string>

#include "ControlRows.h"
#include "dialogs/OmForm.h"

namespace fw {

// The boxes of a period check, texts ready to show.
struct PeriodMessages {
    std::string ErrorTitle;
    std::string QuestionTitle;  // the open end
    std::string ReversedTitle;
    std::string StartWrong;
    std::string EndWrong;
    std::string EndMissing;  // a question: "Вернуться" or "Оставить так"
    std::string Reversed;
};

// The boxes of the category, status and contribution-code periods: Subject
// ("Период действия категории:") and the dates as typed.
PeriodMessages PeriodMessagesOf(const std::string& Subject, const std::string& Start, const std::string& End);

// DD.MM.YYYY of a valid YYYYMMDD, else empty; and back.
std::string DateShown(const std::string& Stored);
std::string DateStored(const ui::Edit& Edit);

class TFormCardDialog : public om::TOmFormMain {
public:
    // Room for that many rows of fields and Below pixels under them.
    TFormCardDialog(ui::Component* Owner, int Width, int Rows, int Below = 0);

    // The dialog's check before it closes with 1; it shows its own boxes.
    virtual bool DialogCheck() { return true; }
    void BitBtnOKClick();

    ui::Panel* PanelMain;
    ui::Panel* PanelDown;
    ui::GlyphButton* BitBtnOK;
    ui::GlyphButton* BitBtnCancel;

protected:
    ControlRows Rows() { return ControlRows(PanelMain, PanelMain->clientWidth() - 8); }
    // A date edit at Left with its caption at the row's start and its note
    // after it.
    ui::Edit* DateEdit(ControlRows& Rows, const char* Name, const std::string& Caption, int Row, int Left);
    void DateNoteRefresh(ui::Edit& Edit);
    // A period's dates (YYYYMMDD) into its edits, their notes refreshed.
    void PeriodShow(ui::Edit& Start, ui::Edit& End, const std::string& StartValue, const std::string& EndValue);
    // Shows the dialog; when it is saved, the edits' dates back as YYYYMMDD
    // (empty when no valid date) and true.
    bool PeriodRun(const ui::Edit& Start, const ui::Edit& End, std::string& StartValue, std::string& EndValue);
    // The note of the date edit reads "ДД.ММ.ГГГГ": no valid date.
    bool DateWrong(const ui::Edit& Edit) const;
    // An error box with the one button "Вернуться", the focus then on Field.
    bool Refuse(const std::string& Title, const std::string& Text, ui::WinControl* Field);
    // Steps 1 to 3 of every period: a valid start, a valid or accepted open
    // end, and a start not after the end.
    bool PeriodCheck(const PeriodMessages& Messages, ui::Edit& Start, ui::Edit& End);
};

}  // namespace fw
