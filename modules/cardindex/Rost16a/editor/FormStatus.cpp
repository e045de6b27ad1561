/*
 * Builds the row dialog for one tax-status period: two date rows, a combo of the six statuses and
 * a memo that repeats the chosen status in full. StatusForm describes the layout once. statusShow
 * runs when the dialog opens and when the combo changes, so the memo always follows the list.
 * statusCheck validates the period and then requires a status. TFormStatus adds typed control
 * pointers and hands EditPeriod to PeriodDialogRun.
 */
#include "FormStatus.h"

#include "PeriodDialog.h"
#include "Rost16a/CardRecord.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;
using fw::LineControlKind;

namespace {

// The six statuses, codes "1" to "6".
std::vector<std::string> statuses() {
    return {
        "1 - налогоплательщик является налоговым резидентом Российской Федерации"_cp,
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
        "найму в Российской Федерации на основании патента"_cp
    };
}

// With nothing chosen the memo is cleared instead of keeping a stale text; otherwise it gets the
// whole item text, which the narrow combo may cut off.
void statusShow(fw::TFormLine& Dialog) {
    const auto* combo = Dialog.Control<ui::ComboBox>("ComboBoxStatus");
    Dialog.Control<ui::Memo>("MemoStatus")->setText(combo->itemIndex() < 0 ? std::string() : combo->text());
}

bool statusCheck(fw::TFormLine& Dialog) {
    fw::PeriodMessages messages = fw::PeriodMessagesOf("Период действия статуса:"_cp, Dialog.TextOf("EditInvDate1"),
                                                       Dialog.TextOf("EditInvDate2"));
    // Only these two titles become warnings; every other message keeps what PeriodMessagesOf
    // built.
    messages.QuestionTitle = "Внимание!"_cp;
    messages.ReversedTitle = "Внимание!"_cp;
    if (!Dialog.PeriodCheck(messages, "EditInvDate1", "EditInvDate2")) return false;
    // The status is tested through its stored column "ФСк", and a refusal puts focus on the combo.
    if (Dialog.Value("ФСк"_fld).empty())
        return Dialog.Refuse("Ошибка!"_cp, "\rСтатус НЕ указан!\r"_cp, "ComboBoxStatus");
    return true;
}

}  // namespace

// The combo's Run and the form's Shown both point at statusShow, which keeps the memo at row 3 in
// step with the selection.
std::shared_ptr<const fw::LineForm> StatusForm() {
    static const auto form = std::make_shared<const fw::LineForm>(fw::LineForm{
        .Name = "FormStatus",
        .Caption = "Период действия статуса..."_cp,
        .Width = 560,
        .Rows = 3,
        .Below = 88,
        .Controls = fw::PeriodRows("EditInvDate1", "ФС1"_fld, "EditInvDate2", "ФС2"_fld,
                                   {{.Kind = LineControlKind::Combo, .Name = "ComboBoxStatus",
                                     .Caption = "&2. Статус"_cp, .Code = "ФСк"_fld, .Row = 2, .Left = 150,
                                     .Items = statuses(), .Run = statusShow},
                                    {.Kind = LineControlKind::Memo, .Name = "MemoStatus", .Row = 3, .Height = 80}}),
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

// Returns PeriodDialogRun's answer; the three strings are passed on to it by reference.
bool TFormStatus::EditPeriod(std::string& Start, std::string& End, std::string& Code) {
    return PeriodDialogRun(*this, Start, End, Code);
}

void TFormStatus::StatusShow() { statusShow(*this); }

}  // namespace rost16a
