/*
 * Builds the fixed pieces every employee document shares: dictionary entries, bindings, the
 * employee pick, word forms and the journal's employee columns. Each is returned as a fresh value
 * that a module joins with its own. Field codes and captions are cp1251 literals, and the bindings
 * and pick name the common editor controls.
 */
#include "DocumentHead.h"

#include "journal/GardUse.h"
#include "lists/ColumnPresets.h"

namespace fw {

using om::operator""_cp;
using om::operator""_cpv;

namespace {

TOmColLiColumn sortable(TOmColLiColumn c, bool sorted = false) {
    // Every column toggles its sort when its caption is clicked. Only a column marked as sorted
    // starts ascending; the others start unsorted.
    return Sorted(c, ColSort::Toggle, sorted ? ColSortState::Ascending : ColSortState::Off);
}

TOmColLiColumn tabNumberColumn(const EmployeeColumnsLook& look) {
    TOmColLiColumn c = ColumnNumber("Таб.N"_cp, look.TabNumberSample);
    // As text, personnel numbers compare as strings, so "10" sorts before "9".
    if (look.TabNumberAsText) c.DataKind = ColData::Text;
    return sortable(c, look.TabNumberSorted);
}

}  // namespace

std::vector<DictionaryEntry> DocumentHeadDictionary() {
    return {{"МГ"_fld, "Год"_cp},
            {"МН"_fld, "Номер документа"_cp},
            {"МД"_fld, "Дата составления"_cp},
            {kEmployeeField, "G-код работника"_cp},
            {"ФФ"_fld, "Фамилия работника"_cp},
            {"ФИ"_fld, "Имя работника"_cp},
            {"ФО"_fld, "Отчество работника"_cp},
            {"ФН"_fld, "Табельный номер работника"_cp}};
}

std::vector<FieldBinding> DocumentHeadBindings(const std::string& NumberEdit, const std::string& DateEdit) {
    // МГ and МД both read the date edit, and МГ takes just its year. ФК is kept with no control of
    // its own.
    return {BindYearOfDate("МГ"_fld, DateEdit), BindText("МН"_fld, NumberEdit), BindDate("МД"_fld, DateEdit),
            BindKept(kEmployeeField),             BindText("ФН"_fld, "EditTN"),   BindText("ФФ"_fld, "EditName0"),
            BindText("ФИ"_fld, "EditName1"),     BindText("ФО"_fld, "EditName2")};
}

CardPick EmployeePick(const std::string& Button, const std::string& JobEdit) {
    CardPick pick{Button,
                  kEmployeeField,
                  {{CardDatum::Surname, "EditName0"},
                   {CardDatum::Name, "EditName1"},
                   {CardDatum::Patronymic, "EditName2"},
                   {CardDatum::TabNumber, "EditTN"}}};
    // The post is added only when JobEdit is named, after the four fills every employee pick has.
    if (!JobEdit.empty()) pick.Fills.push_back({CardDatum::Job, JobEdit});
    return pick;
}

om::WordForms DocumentWords() {
    // Twelve case forms, six singular and then six plural; the accusative repeats the nominative
    // in both numbers.
    return {"документ"_cpv,  "документа"_cpv,   "документу"_cpv,   "документ"_cpv,
            "документом"_cpv, "документе"_cpv,   "документы"_cpv,   "документов"_cpv,
            "документам"_cpv, "документы"_cpv,   "документами"_cpv, "документах"_cpv};
}

std::vector<GardColumn> EmployeeColumns(const EmployeeColumnsLook& Look) {
    // The three name columns take their width weights from Look. Имя and Отчество also pass the
    // name part they hold.
    return {FieldColumn(tabNumberColumn(Look), "ФН"_fld),
            FieldColumn(sortable(ColumnName("Фамилия"_cp, Look.SurnameWeight)), "ФФ"_fld),
            FieldColumn(sortable(ColumnName("Имя"_cp, Look.NameWeight, NamePart::First)), "ФИ"_fld),
            FieldColumn(sortable(ColumnName("Отчество"_cp, Look.PatronymicWeight, NamePart::Patronymic)), "ФО"_fld)};
}

}  // namespace fw
