/*
 * Builds a dialog that edits one name variant as a surname, a first name and a patronymic. names()
 * builds, once, a table with three columns and a form with a note row and three edits bound to
 * those columns. TFormFIOCard binds its members to those controls by name. EditNames sets the
 * caption and note, runs the dialog over a line of the three values, and copies them back only
 * when Run reports a save.
 */
#include "FormFIOCard.h"

#include <memory>

#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;
using fw::LineControlKind;

namespace {

// A name variant as a line of three texts under the caller's note.
const fw::LineTable& names() {
    // Built by an immediately run lambda on the first call; the returned reference lives for the
    // rest of the program.
    static const fw::LineTable table = [] {
        fw::LineTable t;
        t.Name = "FIO";
        // Column order is line order: index 0 is the surname, 1 the first name and 2 the
        // patronymic, which EditNames relies on when it reads the line back.
        t.Columns = {{"ФФ"_fld}, {"ФИ"_fld}, {"ФО"_fld}};
        t.Form = std::make_shared<const fw::LineForm>(fw::LineForm{
            .Name = "FormFIOCard",
            .Width = 420,
            .Rows = 4,
            .Controls =
                {
                    {.Kind = LineControlKind::Note, .Name = "LabelTop"},
                    {.Kind = LineControlKind::Edit, .Name = "EditName0", .Caption = "Фамилия"_cp, .Code = "ФФ"_fld,
                     .Row = 1, .Left = 100},
                    {.Kind = LineControlKind::Edit, .Name = "EditName1", .Caption = "Имя"_cp, .Code = "ФИ"_fld,
                     .Row = 2, .Left = 100},
                    {.Kind = LineControlKind::Edit, .Name = "EditName2", .Caption = "Отчество"_cp, .Code = "ФО"_fld,
                     .Row = 3, .Left = 100},
                },
            .First = "EditName0",
        });
        return t;
    }();
    return table;
}

}  // namespace

TFormFIOCard::TFormFIOCard(ui::Component*)
    : fw::TFormLine(names(), nullptr),
      LabelTop(Control<ui::Label>("LabelTop")),
      EditName0(Control<ui::Edit>("EditName0")),
      EditName1(Control<ui::Edit>("EditName1")),
      EditName2(Control<ui::Edit>("EditName2")) {}

bool TFormFIOCard::EditNames(const std::string& Title, const std::string& Note, std::string& Surname,
                             std::string& Name, std::string& Patronymic) {
    setCaption(Title);
    LabelTop->setCaption(Note);
    fw::Line line = {Surname, Name, Patronymic};
    // When Run returns false, the three output strings keep the values they came in with.
    if (!Run(line)) return false;
    Surname = line[0];
    Name = line[1];
    Patronymic = line[2];
    return true;
}

}  // namespace rost16a
