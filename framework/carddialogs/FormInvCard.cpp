/*
 * Describes the disability-certificate row dialog as data. InvCardForm gives one shared LineForm
 * with five controls, the layout and the check. certificates() builds a LineTable over the five
 * columns that points to that same form. TFormInvCard builds a TFormLine from the table and looks
 * up its edits by name. EditInvalid packs the five values into a Line and runs the dialog, copying
 * the values back only when Run returns true.
 */
#include "FormInvCard.h"

#include "text/cp1251.h"

namespace fw {

using om::operator""_cp;

namespace {

// The issue date is checked first, then the period; every box uses the same title.
bool certificateCheck(TFormLine& Dialog) {
    const std::string error = "Ошибка!"_cp;
    if (Dialog.DateWrong("EditInvDate"))
        return Dialog.Refuse(error, "\rДата выдачи указана неверно!\r"_cp, "EditInvDate");
    // Unlike PeriodMessagesOf, these texts carry no subject line and no typed dates.
    const PeriodMessages messages = {
        .ErrorTitle = error,
        .QuestionTitle = error,
        .ReversedTitle = error,
        .StartWrong = "\rДата начала срока инвалидности указана неверно!\r"_cp,
        .EndWrong = "\rДата окончания срока инвалидности указана неверно!\r"_cp,
        .EndMissing = "\rДата окончания срока инвалидности не указана!\r"_cp,
        .Reversed = "\rДата начала срока инвалидности больше даты окончания!\r"_cp,
    };
    return Dialog.PeriodCheck(messages, "EditInvDate1", "EditInvDate2");
}

// The five columns alone, for a dialog made for itself.
const LineTable& certificates() {
    // Built once, on the first call; t.Form shares the single form that InvCardForm holds.
    static const LineTable table = [] {
        LineTable t;
        t.Name = "PanelInv";
        // The Date cells are the second, fourth and fifth columns, matching the three Date
        // controls.
        t.Columns = {{"иН"_fld}, {"иД"_fld, LineCell::Date}, {"иГ"_fld}, {"иДН"_fld, LineCell::Date},
                     {"иДК"_fld, LineCell::Date}};
        t.Form = InvCardForm();
        return t;
    }();
    return table;
}

}  // namespace

std::shared_ptr<const LineForm> InvCardForm() {
    // One row per control, all at Left 180; the date controls set no Width.
    static const auto form = std::make_shared<const LineForm>(LineForm{
        .Name = "FormInvCard",
        .Width = 460,
        .Rows = 5,
        .Controls =
            {
                {.Kind = LineControlKind::Edit, .Name = "EditInvNum", .Caption = "Номер документа"_cp,
                 .Code = "иН"_fld, .Row = 0, .Left = 180, .Width = 200},
                {.Kind = LineControlKind::Date, .Name = "EditInvDate", .Caption = "Дата выдачи"_cp, .Code = "иД"_fld,
                 .Row = 1, .Left = 180},
                {.Kind = LineControlKind::Edit, .Name = "EditInvGrp", .Caption = "Группа инвалидности"_cp,
                 .Code = "иГ"_fld, .Row = 2, .Left = 180, .Width = 200},
                {.Kind = LineControlKind::Date, .Name = "EditInvDate1", .Caption = "Дата начала"_cp,
                 .Code = "иДН"_fld, .Row = 3, .Left = 180},
                {.Kind = LineControlKind::Date, .Name = "EditInvDate2", .Caption = "Дата окончания"_cp,
                 .Code = "иДК"_fld, .Row = 4, .Left = 180},
            },
        .First = "EditInvNum",
        .Check = certificateCheck,
    });
    return form;
}

// Owner is not used; the dialog is always built over certificates().
TFormInvCard::TFormInvCard(ui::Component*) : TFormInvCard(certificates()) {}

// Each name must match a control in InvCardForm's list.
TFormInvCard::TFormInvCard(const LineTable& Table)
    : TFormLine(Table, nullptr),
      EditInvNum(Control<ui::Edit>("EditInvNum")),
      EditInvDate(Control<ui::Edit>("EditInvDate")),
      EditInvGrp(Control<ui::Edit>("EditInvGrp")),
      EditInvDate1(Control<ui::Edit>("EditInvDate1")),
      EditInvDate2(Control<ui::Edit>("EditInvDate2")) {}

bool TFormInvCard::EditInvalid(std::string& Number, std::string& Issued, std::string& Group, std::string& Start,
                               std::string& End) {
    // The order must follow the columns: number, issue date, group, start, end.
    Line line = {Number, Issued, Group, Start, End};
    if (!Run(line)) return false;
    Number = line[0];
    Issued = line[1];
    Group = line[2];
    Start = line[3];
    End = line[4];
    return true;
}

}  // namespace fw
