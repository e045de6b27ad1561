// What every document about one employee has, once: the head of the record
// (year, number, date, the employee's card reference, personnel number and
// names) in the dictionary, bound to the editor's common controls, the
// employee pick, and the employee's journal columns. A module's description
// joins its own entries to these (Joined).
//
// The common controls: the number edit and the date edit (named by the
// module), EditTN (read-only), EditName0, EditName1, EditName2 and, where
// the module has one, the post EditJob that the pick fills too.
#pragma once

#include <string>
#include <vector>

#include "DocumentModule.h"

namespace fw {

// МГ "Год", МН "Номер документа", МД "Дата составления", ФК "G-код
// работника", ФФ, ФИ, ФО "Фамилия/Имя/Отчество работника", ФН
// "Табельный номер работника".
std::vector<DictionaryEntry> DocumentHeadDictionary();
// In the order a save writes them: МГ (the year of the date), МН, МД, ФК
// (kept), ФН, ФФ, ФИ, ФО.
std::vector<FieldBinding> DocumentHeadBindings(const std::string& NumberEdit, const std::string& DateEdit);
// The card chooser on Button: ФК, the names, the personnel number and,
// when JobEdit is named, the post.
CardPick EmployeePick(const std::string& Button, const std::string& JobEdit = {});
// How the employee's journal columns look and sort; every column toggles
// its sort on a caption click, the names sort as text.
struct EmployeeColumnsLook {
    bool TabNumberAsText = false;  // "Таб.N" sorts as text (10 before 9), else as integers
    bool TabNumberSorted = false;  // "Таб.N" is in the sort when the journal opens
    std::string TabNumberSample = std::string(" Таб.N "_cpv);
    int SurnameWeight = 30;
    int NameWeight = 20;
    int PatronymicWeight = 20;
};
// "Таб.N" (right-aligned), "Фамилия", "Имя", "Отчество".
std::vector<GardColumn> EmployeeColumns(const EmployeeColumnsLook& Look = {});

// The word forms of "документ", the journals' commonest item.
om::WordForms DocumentWords();

template <class T>
std::vector<T> Joined(std::vector<T> First, const std::vector<T>& Then) {
    First.insert(First.end(), Then.begin(), Then.end());
    return First;
}

}  // namespace fw
