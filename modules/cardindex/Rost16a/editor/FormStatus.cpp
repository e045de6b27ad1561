#include "FormStatus.h"

#include "PeriodDialog.h"
#include "Rost16a/CardRecord.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;
using fw::LineControlKind;

namespace {

void statusShow(fw::TFormLine& Dialog) {
    const auto* combo = Dialog.Control<ui::ComboBox>("ComboBoxStatus");
    Dialog.Control<ui::Memo>("MemoStatus")->setText(combo->itemIndex() < 0 ? std::string() : combo->text());
}

bool statusCheck(fw::TFormLine& Dialog) {
    fw::PeriodMessages messages = fw::PeriodMessagesOf("Период действия статуса:"_cp, Dialog.TextOf("EditInvDate1"),
                                                       Dialog.TextOf("EditInvDate2"));
    messages.QuestionTitle = "Внимание!"_cp;
    messages.ReversedTitle = "Внимание!"_cp;
    if (!Dialog.PeriodCheck(messages, "EditInvDate1", "EditInvDate2")) return false;
    if (Dialog.Value("ФСк"_fld).empty())
        return Dialog.Refuse("Ошибка!"_cp, "\rСтатус НЕ указан!\r"_cp, "ComboBoxStatus");
    return true;
}

}  // namespace

std::shared_ptr<const fw::LineForm> StatusForm() {
    static const auto form = std::make_shared<const fw::LineForm>(fw::LineForm{
        .Name = "FormStatus",
        .Caption = "Период действия статуса..."_cp,
        .Width = 560,
        .Rows = 3,
        .Below = 88,
        .Controls =
            {
                {.Kind = LineControlKind::Date, .Name = "EditInvDate1", .Caption = "&1. Дата начала"_cp,
                 .Code = "ФС1"_fld, .Row = 0, .Left = 150},
                {.Kind = LineControlKind::Date, .Name = "EditInvDate2", .Caption = "Дата окончания"_cp,
                 .Code = "ФС2"_fld, .Row = 1, .Left = 150},
                {.Kind = LineControlKind::Combo,
                 .Name = "ComboBoxStatus",
                 .Caption = "&2. Статус"_cp,
                 .Code = "ФСк"_fld,
                 .Row = 2,
                 .Left = 150,
                 .Items = {"1 - налогоплательщик является налоговым резидентом Российской Федерации"_cp,
                           "2 - налогоплательщик не является налоговым резидентом Российской Федерации"_cp,
                           "3 - налогоплательщик - высококвалифицированный специалист не является налоговым "
                           "резидентом Российской Федерации"_cp,
                           "4 - налогоплательщик - участник Государственной программы по оказанию содействия "
                           "добровольному переселению в Российскую Федерацию соотечественников, проживающих за "
                           "рубежом (член экипажа судна, плавающего под Государственным флагом Российской "
                           "Федерации), не является налоговым резидентом Российской Федерации"_cp,
                           "5 - налогоплательщик - иностранный гражданин (лицо без гражданства) признан беженцем или "
                           "получивший временное убежище на территории Российской Федерации, не является налоговым "
                           "резидентом Российской Федерации"_cp,
                           "6 - налогоплательщик - иностранный гражданин, осуществляет трудовую деятельность по "
                           "найму в Российской Федерации на основании патента"_cp},
                 .Run = statusShow},
                {.Kind = LineControlKind::Memo, .Name = "MemoStatus", .Row = 3, .Left = 8, .Height = 80},
            },
        .First = "EditInvDate1",
        .Check = statusCheck,
        .Shown = statusShow,
    });
    return form;
}

TFormStatus::TFormStatus(ui::Component*) : TFormStatus(CardTableOf(kStatusList)) {}

TFormStatus::TFormStatus(const fw::LineTable& Table)
    : fw::TFormLine(Table, nullptr),
      EditInvDate1(Control<ui::Edit>("EditInvDate1")),
      EditInvDate2(Control<ui::Edit>("EditInvDate2")),
      ComboBoxStatus(Control<ui::ComboBox>("ComboBoxStatus")),
      MemoStatus(Control<ui::Memo>("MemoStatus")) {}

bool TFormStatus::EditPeriod(std::string& Start, std::string& End, std::string& Code) {
    return PeriodDialogRun(*this, Start, End, Code);
}

void TFormStatus::StatusShow() { statusShow(*this); }

}  // namespace rost16a
