// The register's lines, one a payroll sheet: the list shows the number in
// order, the sheet's date (sorted by it at first, so chronologically) and
// its number; the line dialog picks who handed the sheet over and who
// accepted it from the card index.
#include "PayrollRegister.h"
#include "RegisterFrame/ListDocument.h"
#include "document/DocumentHead.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace vami09a {

using namespace fw;
using om::operator""_cp;
using registers::KeptColumn;
using registers::ShownColumn;

namespace {

// Sorted as stored, YYYYMMDD: in the order of days.
LineColumn sheetDateColumn() {
    return {"ДВ"_fld, LineCell::Date, Sorted(ColumnFitted("Дата ведомости "_cp, " 00.00.0000 "))};
}

// Surname, first name, patronymic of who signed, under Heading.
std::vector<LineEdit> namesOf(const std::vector<Field>& Codes, const char* Stem, const std::string& Who,
                              const std::string& Heading) {
    const std::string hints[] = {"Фамилия "_cp, "Имя "_cp, "Отчество "_cp};
    std::vector<LineEdit> edits;
    for (std::size_t i = 0; i < Codes.size(); ++i)
        edits.push_back({.Code = Codes[i],
                         .Caption = {},
                         .Hint = hints[i] + Who,
                         .Name = std::string("EditName") + Stem + std::to_string(i),
                         .Heading = i == 0 ? Heading : std::string()});
    return edits;
}

LinePick signerPick(const char* Button, Field Ref, const std::vector<Field>& Names, const std::string& Who) {
    return {Button,
            "Фамилия, имя, отчество"_cp,
            Ref,
            {{CardDatum::Surname, Names[0]}, {CardDatum::Name, Names[1]}, {CardDatum::Patronymic, Names[2]}},
            "Фамилия, имя, отчество "_cp + Who};
}

LineTable sheetLines() {
    const std::vector<Field> handed{"ФС"_fld, "ИС"_fld, "ОС"_fld}, accepted{"ФП"_fld, "ИП"_fld, "ОП"_fld};
    const std::string handedWho = "лица, сдавшего ведомость"_cp, acceptedWho = "лица, принявшего ведомость"_cp;
    LineTable table = registers::ListLines(
        {ShownColumn("Пп"_fld, "Номер п/п"_cp, 10), sheetDateColumn(), ShownColumn("НВ"_fld, "Номер ведомости"_cp, 10),
         KeptColumn("НП"_fld), KeptColumn("СПв"_fld), KeptColumn("СВ"_fld), KeptColumn("ФК1"_fld, LineCell::CardRef),
         KeptColumn("ФС"_fld), KeptColumn("ИС"_fld), KeptColumn("ОС"_fld), KeptColumn("ФК2"_fld, LineCell::CardRef),
         KeptColumn("ФП"_fld), KeptColumn("ИП"_fld), KeptColumn("ОП"_fld)},
        "Данные о ведомости"_cp, "Данные о ведомости"_cp);
    table.Edits = {
        {.Code = "Пп"_fld, .Caption = "№ п/п"_cp, .Hint = "Номер по порядку"_cp, .Name = "EditNum2",
         .Heading = "ВЕДОМОСТЬ"_cp},
        {"ДВ"_fld, "Дата"_cp, "Дата ведомости"_cp, "EditDateVed"},
        {"НВ"_fld, "Номер"_cp, "Номер ведомости"_cp, "EditNumVed"},
        {"НП"_fld, "Наименование платежа"_cp, "Наименование платежа"_cp, "EditPay"},
        {"СПв"_fld, "Структурное подразделение"_cp, "Структурное подразделение"_cp, "EditDep1"},
        {"СВ"_fld, "Сумма по ведомости"_cp, "Сумма по ведомости, руб"_cp, "EditSum"},
    };
    table.Edits = Joined(table.Edits, namesOf(handed, "S", handedWho, "СДАЛ"_cp));
    table.Edits = Joined(table.Edits, namesOf(accepted, "P", acceptedWho, "ПРИНЯЛ"_cp));
    table.DialogWidth = 460;
    table.DialogHeight = 340;
    table.Picks = {signerPick("BitBtnName1", "ФК1"_fld, handed, handedWho),
                   signerPick("BitBtnName2", "ФК2"_fld, accepted, acceptedWho)};
    // The signatures were never written: an older record's go.
    table.Removed = {"ПС"_fld, "ПП"_fld};
    return table;
}

}  // namespace

const LineTable& SheetLines() {
    static const LineTable lines = sheetLines();
    return lines;
}

}  // namespace vami09a
