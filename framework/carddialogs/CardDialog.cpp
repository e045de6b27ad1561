/*
 * A base for small modal dialogs. The constructor builds a bottom panel with Save and Cancel and a
 * main panel sized for the rows of fields. Save runs the virtual DialogCheck and closes with mrOk
 * only when it passes. Dates are stored as YYYYMMDD and shown as DD.MM.YYYY. Each date edit has a
 * weekday note label found by name, and DateWrong reads that note, so DateNoteRefresh must follow
 * any change of text, as PeriodShow does. PeriodCheck combines Refuse with the message set that
 * PeriodMessagesOf builds.
 */
#include "CardDialog.h"

#include "cards/CardInfo.h"
#include "document/FieldBinding.h"
#include "prompt/OmMsg.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

PeriodMessages PeriodMessagesOf(const std::string& Subject, const std::string& Start, const std::string& End) {
    // Every message starts with the subject framed in CRs. With Start "31.02.2020", StartWrong
    // reads "\r<Subject>\rДата начала указана НЕВЕРНО!\r(31.02.2020)\r".
    const std::string head = "\r" + Subject + "\r";
    return {
        .ErrorTitle = "Ошибка!"_cp,
        .QuestionTitle = "Ошибка!"_cp,
        .ReversedTitle = "Ошибка!"_cp,
        .StartWrong = head + "Дата начала указана НЕВЕРНО!\r("_cp + Start + ")\r",
        .EndWrong = head + "Дата окончания указана НЕВЕРНО!\r("_cp + End + ")\r",
        .EndMissing = head + "Дата окончания НЕ указана!\r"_cp,
        .Reversed = head + "Дата начала периода больше даты окончания!\r("_cp + Start + ") > (" + End + ")\r",
    };
}

// An invalid stored date shows as an empty edit, because "" is the conversion's default.
std::string DateShown(const std::string& Stored) { return om::YMDToDMY(om::StrTrim(Stored), ""); }

std::string DateStored(const ui::Edit& Edit) { return om::DMYToYMD(om::StrTrim(Edit.text()), ""); }

TFormCardDialog::TFormCardDialog(ui::Component* Owner, int Width, int Rows, int Below) : om::TOmFormMain(Owner) {
    constexpr int kDownHeight = 37;
    setBorderStyle(ui::bsDialog);
    setPosition(ui::poScreenCenter);
    // Client height is an 8 px top margin, the rows at kRowHeight each, Below, the 37 px bottom
    // panel and the status bar.
    setClientSize(Width, 8 + Rows * ControlRows::kRowHeight + Below + kDownHeight + StatusBarOm->height());
    PanelDown = add<ui::Panel>("PanelDown");
    PanelDown->setBounds(0, 0, Width, kDownHeight);
    PanelDown->setAlign(ui::alBottom);
    PanelDown->setBevelOuter(ui::bvNone);
    BitBtnOK = PanelDown->add<ui::GlyphButton>("BitBtnOK");
    // The buttons sit at the right edge, 120 px wide with 8 px gaps: with Width 460, OK is at 204
    // and Cancel at 332.
    BitBtnOK->setBounds(Width - 256, 6, 120, 25);
    BitBtnOK->setCaption("Сохранить"_cp);
    BitBtnOK->setDefault(true);
    // OK has no modal result of its own, so it closes only through BitBtnOKClick; Cancel closes
    // with mrCancel and runs no check.
    BitBtnOK->onClick = [this] { BitBtnOKClick(); };
    BitBtnCancel = PanelDown->add<ui::GlyphButton>("BitBtnCancel");
    BitBtnCancel->setBounds(Width - 128, 6, 120, 25);
    BitBtnCancel->setCaption("Отменить"_cp);
    BitBtnCancel->setCancel(true);
    BitBtnCancel->setModalResult(ui::mrCancel);
    PanelMain = add<ui::Panel>("PanelMain");
    PanelMain->setAlign(ui::alClient);
    PanelMain->setBevelOuter(ui::bvNone);
}

void TFormCardDialog::BitBtnOKClick() {
    if (DialogCheck()) setModalResult(ui::mrOk);
}

ui::Edit* TFormCardDialog::DateEdit(ControlRows& Rows, const char* Name, const std::string& Caption, int Row,
                                    int Left) {
    ui::Edit* edit = Rows.Edit(Name, {}, Row, Left, 90);
    // The label's name drops the first four characters of Name: "EditInvDate" gives
    // "LabelInvDate". The caption sits at x 8, and the note starts as "___" 100 px right of the
    // edit.
    Rows.Caption(("Label" + std::string(Name).substr(4)).c_str(), Caption, Row, 8, edit);
    Rows.Note(fw::WeekdayLabelOf(Name).c_str(), "___", Left + 100, *edit);
    fw::DateEditAttach(*edit, *this);
    return edit;
}

void TFormCardDialog::DateNoteRefresh(ui::Edit& Edit) {
    // Nothing happens when no label carries the weekday-note name.
    if (auto* note = dynamic_cast<ui::Label*>(findComponent(fw::WeekdayLabelOf(Edit.name()))))
        note->setCaption(fw::DateInfoText(Edit.text()));
}

void TFormCardDialog::PeriodShow(ui::Edit& Start, ui::Edit& End, const std::string& StartValue,
                                 const std::string& EndValue) {
    Start.setText(DateShown(StartValue));
    End.setText(DateShown(EndValue));
    DateNoteRefresh(Start);
    DateNoteRefresh(End);
}

bool TFormCardDialog::PeriodRun(const ui::Edit& Start, const ui::Edit& End, std::string& StartValue,
                                std::string& EndValue) {
    // The values are written only on mrOk; on cancel the caller's strings stay as they were.
    if (showModal() != ui::mrOk) return false;
    StartValue = DateStored(Start);
    EndValue = DateStored(End);
    return true;
}

bool TFormCardDialog::DateWrong(const ui::Edit& Edit) const {
    auto* note = dynamic_cast<ui::Label*>(findComponent(fw::WeekdayLabelOf(Edit.name())));
    // A missing note counts as a wrong date.
    return !note || note->caption() == "ДД.ММ.ГГГГ"_cp;
}

bool TFormCardDialog::Refuse(const std::string& Title, const std::string& Text, ui::WinControl* Field) {
    om::MessageCancel(Title, Text, "Вернуться"_cp);
    if (Field) Field->setFocus();
    // It always returns false, so a check can end with return Refuse(...).
    return false;
}

bool TFormCardDialog::PeriodCheck(const PeriodMessages& Messages, ui::Edit& Start, ui::Edit& End) {
    if (DateWrong(Start)) return Refuse(Messages.ErrorTitle, Messages.StartWrong, &Start);
    // An invalid end with text is an error. An empty end asks a question: answer 1 keeps the
    // dialog open on End, and any other answer accepts the open end and skips the order check.
    if (DateWrong(End)) {
        if (!End.text().empty()) return Refuse(Messages.ErrorTitle, Messages.EndWrong, &End);
        if (om::MessageOKCancel(Messages.QuestionTitle, Messages.EndMissing, "Вернуться"_cp, "Оставить так"_cp) ==
            1) {
            End.setFocus();
            return false;
        }
        return true;
    }
    // YYYYMMDD strings compare in date order, for example "20240301" > "20231231".
    if (DateStored(Start) > DateStored(End)) return Refuse(Messages.ReversedTitle, Messages.Reversed, &Start);
    return true;
}

}  // namespace fw
