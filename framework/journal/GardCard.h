// What the item editors of the document modules share: the next-number
// button, and the head of a document record (number, date, employee) that
// every document module moves between its record and its editor.
#pragma once

#include <string>
#include <string_view>

#include "GardUse.h"
#include "db/OmBase.h"
#include "ui/ui.h"

namespace fw {

class TDllRost16a;

// ButtonNumClick ("Найти следующий"): the number after the journal's
// highest one goes to EditNum when the journal could be read; the button is
// disabled meanwhile.
void NextNumberPropose(ui::Button& ButtonNum, ui::Edit& EditNum, TGardUse& Schema);

// The head of a document as its editor shows it: the date as DD.MM.YYYY.
struct GardDocHead {
    std::string Number;      // МН
    std::string Date;        // МД
    std::string G;           // ФК: the employee's card reference
    std::string TabNumber;   // ФН
    std::string Surname;     // ФФ
    std::string Name;        // ФИ
    std::string Patronymic;  // ФО
};

GardDocHead DocHeadRead(const om::TOmBase& Base);
// The employee of card reference G: G, the personnel number and the three
// names as the card index tells them (empty where it cannot tell); the
// number and the date stay as they are.
void DocHeadEmployeeSet(GardDocHead& Head, const TDllRost16a& CardIndex, const std::string& G);
// The employee picker of the document editors: the card index's card
// chooser, starting at the head's employee; a picked card becomes the head's
// employee. False, the head unchanged, when nothing was picked.
bool DocHeadEmployeePick(GardDocHead& Head, const TDllRost16a& CardIndex);
// Every value trimmed; МД stored as "YYYYMMDD" and МГ as its year.
void DocHeadWrite(om::TOmBase& Base, const GardDocHead& Head);

}  // namespace fw
