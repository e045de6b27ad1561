// The T-4 fields of the card record and the controls that show them; the
// education and degree tables with their row dialogs.
#include "RecordCard.h"

#include "lists/ColumnPresets.h"
#include "personalcard/CardTables.h"
#include "text/cp1251.h"

namespace sevi09a {

using namespace fw;
using om::operator""_cp;

namespace {

// The kind of work and the works and inventions are chosen from a list:
// the item's number, "-1" for no choice, "0" when none was stored.
FieldBinding chosen(Field Code, std::string Control) { return BindComboSelection(Code, std::move(Control)); }

LineColumn shownText(Field Code, std::string Caption, int Weight) {
    return {Code, LineCell::Text, ColumnText(std::move(Caption), Weight)};
}

LineColumn held(Field Code) { return {Code}; }

// A table's date: as wide as a date or its caption, whichever is wider,
// centred, the one column the list sorts by, ascending (rows of one date in
// the order they were entered).
LineColumn sortDate(Field Code, std::string Caption) {
    TOmColLiColumn look = ColumnFitted(Caption, " 00.00.0000 ");
    look.CellAlign = ColAlign::Centre;
    return {Code, LineCell::Date, Sorted(std::move(look), ColSort::On, ColSortState::Ascending)};
}

// TFormSmallEd, the education dialog.
LineTable educationLines() {
    return personalcard::CardLineTable(
        "PanelObrazov",
        {shownText("ОНУ"_fld, "Наименование"_cp, 60), held("ОДм"_fld), held("ОДС"_fld), held("ОДН"_fld),
         sortDate("ОДО"_fld, "Дата окончания"_cp), shownText("ОС"_fld, "Специальность"_cp, 40), held("ОК3"_fld)},
        "сведений об образовании"_cp, "об образовании"_cp, "Образование"_cp, 0, 0,
        {{.Code = "ОНУ"_fld, .Caption = "Образовательное учреждение"_cp,
          .Hint = "Наименование образовательного или научного учреждения"_cp, .Name = "EditOName"},
         {.Code = "ОДм"_fld, .Caption = "наименование"_cp,
          .Hint = "Документ об образовании, квалификации или наличии специальных знаний"_cp, .Name = "EditODocName",
          .Heading = "Документ об образовании"_cp},
         {.Code = "ОДС"_fld, .Caption = "серия"_cp, .Hint = "Серия документа"_cp, .Name = "EditODocSeria"},
         {.Code = "ОДН"_fld, .Caption = "номер"_cp, .Hint = "Номер документа"_cp, .Name = "EditODocNum"},
         {.Code = "ОДО"_fld, .Caption = "Дата окончания"_cp, .Hint = "Дата окончания"_cp, .Name = "EditODateEnd"},
         {.Code = "ОС"_fld, .Caption = "Специальность"_cp, .Hint = "Специальность по документу"_cp,
          .Name = "EditOSpec"},
         {.Code = "ОК3"_fld, .Caption = "Код по ОКСО"_cp, .Hint = "Код по ОКСО"_cp, .Name = "EditOKod"}});
}

// TFormSmallUchStep, the degree dialog: a window of 375 x 221.
LineTable degreeLines() {
    return personalcard::CardLineTable(
        "PanelUchStep",
        {sortDate("УТД"_fld, "Дата"_cp), shownText("УТСД"_fld, "Серия документа"_cp, 40),
         shownText("УТНД"_fld, "Номер документа"_cp, 40), shownText("УТО"_fld, "Организация"_cp, 40),
         shownText("УТС"_fld, "Степень"_cp, 40)},
        "сведений о ученой степени"_cp, "о ученой степени"_cp, "Ученая степень"_cp, 367, 191,
        {{.Code = "УТД"_fld, .Caption = "Дата"_cp, .Name = "EditDate"},
         {.Code = "УТСД"_fld, .Caption = "серия"_cp, .Name = "EditDocSeria", .Heading = "Документ"_cp},
         {.Code = "УТНД"_fld, .Caption = "номер"_cp, .Name = "EditDocNum"},
         {.Code = "УТО"_fld, .Caption = "организация"_cp, .Name = "EditDocOrg"},
         {.Code = "УТС"_fld, .Caption = {}, .Name = "EditStepen",
          .Heading = "Ученая степень, ученое звание, научная специальность"_cp}});
}

}  // namespace

std::vector<FieldBinding> CardBindings() {
    return {
        // The card index's: shown, never written. The number keeps its
        // leading zeros, which name the printed file.
        ReadOnly(BindNumber("ФН"_fld, "EditNum")),
        ReadOnly(BindText("ФФ"_fld, "EditName")),
        ReadOnly(BindText("ФИ"_fld, "EditName1")),
        ReadOnly(BindText("ФО"_fld, "EditName2")),
        ReadOnly(BindComboNumber("ФП"_fld, "ComboBoxSex")),
        ReadOnly(BindDateShown("ФДр"_fld, "EditDateBorn")),
        ReadOnly(BindText("ПТел"_fld, "EditSpecialPFTel")),
        // The form's own; the four dates of the sheets are kept as typed.
        BindText("Абс"_fld, "EditAbc"),
        chosen("ВР"_fld, "ComboBoxVid"),
        BindText("ФСП"_fld, "EditDep"),
        BindText("ФД"_fld, "EditJob"),
        BindText("ЗУ"_fld, "EditUchZv"),
        BindText("ЗК1"_fld, "EditUchKod"),
        BindText("ЗА"_fld, "EditAttestat"),
        BindText("ЗНА"_fld, "EditNumAtt"),
        BindText("ЗДП"_fld, "EditDatePrisv"),
        BindText("ЗИО"_fld, "EditNameOrgZv"),
        BindText("ЗС"_fld, "EditNauSpec"),
        BindText("ЗК2"_fld, "EditSpecKod"),
        BindText("СТО"_fld, "EditStajNauch"),
        BindText("СТП"_fld, "EditStajPed"),
        chosen("СТТ"_fld, "ComboBoxTrud"),
        chosen("СТИ"_fld, "ComboBoxIzobr"),
        BindText("ПНУ"_fld, "EditNameVuz"),
        BindText("ПДО"_fld, "EditDateVuz"),
        BindText("ППНУ"_fld, "EditPosleVuz"),
        BindText("ППК"_fld, "EditPosleVuzKod"),
        BindText("УСт"_fld, "EditUchStep"),
        BindText("УСК"_fld, "EditUchStepKod"),
        BindText("УСО"_fld, "EditOtrasl"),
        BindText("УСД"_fld, "EditDatePri"),
        BindText("УСС"_fld, "EditSovet"),
        BindText("УСДН"_fld, "EditDiplomNum"),
        BindText("УСДС"_fld, "EditDiplomSeria"),
        BindText("УСДД"_fld, "EditDiplomDate"),
        BindText("УСНО"_fld, "EditNameOrgD"),
        // The HR officer who drew the card up: the picked card's reference,
        // his post and name (which may also be typed).
        BindKept("КР"_fld),
        BindText("КАР"_fld, "EditKadrJob"),
        BindText("КАИ"_fld, "EditKadrFIO"),
    };
}

std::vector<LineTable> CardTables() { return {educationLines(), degreeLines()}; }

}  // namespace sevi09a
