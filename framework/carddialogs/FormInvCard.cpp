#include "FormInvCard.h"

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

TFormInvCard::TFormInvCard(ui::Component* Owner) : TFormCardDialog(Owner, 460, 5) {
    setName("FormInvCard");
    ControlRows r = Rows();
    EditInvNum = r.Edit("EditInvNum", {}, 0, 180, 200);
    r.Caption("LabelInvNum", "Номер документа"_cp, 0, 8, EditInvNum);
    EditInvDate = DateEdit(r, "EditInvDate", "Дата выдачи"_cp, 1, 180);
    EditInvGrp = r.Edit("EditInvGrp", {}, 2, 180, 200);
    r.Caption("LabelInvGrp", "Группа инвалидности"_cp, 2, 8, EditInvGrp);
    EditInvDate1 = DateEdit(r, "EditInvDate1", "Дата начала"_cp, 3, 180);
    EditInvDate2 = DateEdit(r, "EditInvDate2", "Дата окончания"_cp, 4, 180);
    onActivate = [this] { EditInvNum->setFocus(); };
}

bool TFormInvCard::EditInvalid(std::string& Number, std::string& Issued, std::string& Group, std::string& Start,
                               std::string& End) {
    EditInvNum->setText(om::StrTrim(Number));
    EditInvDate->setText(DateShown(Issued));
    EditInvGrp->setText(om::StrTrim(Group));
    DateNoteRefresh(*EditInvDate);
    PeriodShow(*EditInvDate1, *EditInvDate2, Start, End);
    if (!PeriodRun(*EditInvDate1, *EditInvDate2, Start, End)) return false;
    Number = om::StrTrim(EditInvNum->text());
    Issued = DateStored(*EditInvDate);
    Group = om::StrTrim(EditInvGrp->text());
    return true;
}

bool TFormInvCard::DialogCheck() {
    const std::string error = "Ошибка!"_cp;
    if (DateWrong(*EditInvDate)) return Refuse(error, "\rДата выдачи указана неверно!\r"_cp, EditInvDate);
    const PeriodMessages messages = {
        .ErrorTitle = error,
        .QuestionTitle = error,
        .ReversedTitle = error,
        .StartWrong = "\rДата начала срока инвалидности указана неверно!\r"_cp,
        .EndWrong = "\rДата окончания срока инвалидности указана неверно!\r"_cp,
        .EndMissing = "\rДата окончания срока инвалидности не указана!\r"_cp,
        .Reversed = "\rДата начала срока инвалидности больше даты окончания!\r"_cp,
    };
    return PeriodCheck(messages, *EditInvDate1, *EditInvDate2);
}

}  // namespace fw
