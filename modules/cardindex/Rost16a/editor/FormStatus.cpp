#include "FormStatus.h"

#include "Rost16a/Combo.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

TFormStatus::TFormStatus(ui::Component* Owner) : fw::TFormCardDialog(Owner, 560, 3, 88) {
    setName("FormStatus");
    setCaption("Период действия статуса..."_cp);
    fw::ControlRows r = Rows();
    EditInvDate1 = DateEdit(r, "EditInvDate1", "&1. Дата начала"_cp, 0, 150);
    EditInvDate2 = DateEdit(r, "EditInvDate2", "Дата окончания"_cp, 1, 150);
    ComboBoxStatus = r.Combo(
        "ComboBoxStatus",
        {"1 - налогоплательщик является налоговым резидентом Российской Федерации"_cp,
         "2 - налогоплательщик не является налоговым резидентом Российской Федерации"_cp,
         "3 - налогоплательщик - высококвалифицированный специалист не является налоговым резидентом "
         "Российской Федерации"_cp,
         "4 - налогоплательщик - участник Государственной программы по оказанию содействия добровольному "
         "переселению в Российскую Федерацию соотечественников, проживающих за рубежом (член экипажа судна, "
         "плавающего под Государственным флагом Российской Федерации), не является налоговым резидентом "
         "Российской Федерации"_cp,
         "5 - налогоплательщик - иностранный гражданин (лицо без гражданства) признан беженцем или получивший "
         "временное убежище на территории Российской Федерации, не является налоговым резидентом Российской "
         "Федерации"_cp,
         "6 - налогоплательщик - иностранный гражданин, осуществляет трудовую деятельность по найму в "
         "Российской Федерации на основании патента"_cp},
        2, 150, r.Right() - 150);
    ComboBoxStatus->setItemIndex(-1);
    r.Caption("LabelStatus", "&2. Статус"_cp, 2, 8, ComboBoxStatus);
    MemoStatus = r.MemoDisplay("MemoStatus", 3, 8, 80);
    ComboBoxStatus->onEnter = [this] { StatusShow(); };
    ComboBoxStatus->onChange = [this] { StatusShow(); };
    onActivate = [this] { EditInvDate1->setFocus(); };
}

bool TFormStatus::EditPeriod(std::string& Start, std::string& End, std::string& Code) {
    PeriodShow(*EditInvDate1, *EditInvDate2, Start, End);
    ComboBoxStatus->setItemIndex(ComboIndexOfCode(*ComboBoxStatus, om::StrTrim(Code)));
    StatusShow();
    if (!PeriodRun(*EditInvDate1, *EditInvDate2, Start, End)) return false;
    ComboCodeGet(*ComboBoxStatus, "", Code);
    return true;
}

void TFormStatus::StatusShow() {
    MemoStatus->setText(ComboBoxStatus->itemIndex() < 0 ? std::string() : ComboBoxStatus->text());
}

bool TFormStatus::DialogCheck() {
    fw::PeriodMessages messages =
        fw::PeriodMessagesOf("Период действия статуса:"_cp, EditInvDate1->text(), EditInvDate2->text());
    messages.QuestionTitle = "Внимание!"_cp;
    messages.ReversedTitle = "Внимание!"_cp;
    if (!PeriodCheck(messages, *EditInvDate1, *EditInvDate2)) return false;
    if (ComboBoxStatus->itemIndex() < 0)
        return Refuse("Ошибка!"_cp, "\rСтатус НЕ указан!\r"_cp, ComboBoxStatus);
    return true;
}

}  // namespace rost16a
