#include "DocumentHead.h"

#include "lists/ColumnPresets.h"

namespace fw {

using om::operator""_cp;

namespace {

TOmColLiColumn sortable(TOmColLiColumn c) { return Sorted(c, ColSort::Toggle, ColSortState::Off); }

}  // namespace

std::vector<DictionaryEntry> DocumentHeadDictionary() {
    return {{"МГ"_fld, "Год"_cp},
            {"МН"_fld, "Номер документа"_cp},
            {"МД"_fld, "Дата составления"_cp},
            {"ФК"_fld, "G-код работника"_cp},
            {"ФФ"_fld, "Фамилия работника"_cp},
            {"ФИ"_fld, "Имя работника"_cp},
            {"ФО"_fld, "Отчество работника"_cp},
            {"ФН"_fld, "Табельный номер работника"_cp}};
}

std::vector<FieldBinding> DocumentHeadBindings(const std::string& NumberEdit, const std::string& DateEdit) {
    return {BindYearOfDate("МГ"_fld, DateEdit), BindText("МН"_fld, NumberEdit), BindDate("МД"_fld, DateEdit),
            BindKept("ФК"_fld),                  BindText("ФН"_fld, "EditTN"),   BindText("ФФ"_fld, "EditName0"),
            BindText("ФИ"_fld, "EditName1"),     BindText("ФО"_fld, "EditName2")};
}

CardPick EmployeePick(const std::string& Button, const std::string& JobEdit) {
    CardPick pick{Button,
                  "ФК"_fld,
                  {{CardDatum::Surname, "EditName0"},
                   {CardDatum::Name, "EditName1"},
                   {CardDatum::Patronymic, "EditName2"},
                   {CardDatum::TabNumber, "EditTN"}}};
    if (!JobEdit.empty()) pick.Fills.push_back({CardDatum::Job, JobEdit});
    return pick;
}

std::vector<GardColumn> EmployeeColumns(int SurnameWeight) {
    return {FieldColumn(sortable(ColumnNumber("Таб.N"_cp, " Таб.N "_cp)), "ФН"_fld),
            FieldColumn(sortable(ColumnText("Фамилия"_cp, SurnameWeight)), "ФФ"_fld),
            FieldColumn(sortable(ColumnText("Имя"_cp, 20)), "ФИ"_fld),
            FieldColumn(sortable(ColumnText("Отчество"_cp, 20)), "ФО"_fld)};
}

}  // namespace fw
