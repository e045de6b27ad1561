// The disability tab: the current certificate and the list of all of them.
#include "FormGardCard.h"
#include "document/ControlRows.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

// Fills a head panel 148 high with five rows: number, issue date, group, start and end. Each date
// gets a note at x 250 beside its edit, and the certificate list over kInvalidList goes below the
// head.
void TFormGardCard::invalidTabCreate() {
    ui::Panel* head = headPanel(TabSheetInv, "PanelInvHead", 148);
    // The rows are laid out to the head's client width less 8.
    fw::ControlRows r(head, head->clientWidth() - 8);
    EditInvNum = r.Edit("EditInvNum", "Номер документа об инвалидности"_cp, 0, 150, 200);
    // ecNormal keeps the number's letters exactly as they are typed.
    EditInvNum->setCharCase(ui::ecNormal);
    r.Caption("LabelInvNum", "Номер документа"_cp, 0, 8, EditInvNum);
    EditInvDate = r.Edit("EditInvDate", "Дата выдачи документа об инвалидности"_cp, 1, 150, 90);
    r.Caption("LabelInvDate", "Дата выдачи"_cp, 1, 8, EditInvDate);
    LabelInvDateInfo = r.Note("LabelInvDateInfo", "___", 250, *EditInvDate);
    EditInvGrp = r.Edit("EditInvGrp", "Группа инвалидности"_cp, 2, 150, 90);
    r.Caption("LabelInvGrp", "Группа инвалидности"_cp, 2, 8, EditInvGrp);
    EditInvDate1 = r.Edit("EditInvDate1", "Дата начала срока инвалидности"_cp, 3, 150, 90);
    r.Caption("LabelInvDate1", "Дата начала"_cp, 3, 8, EditInvDate1);
    LabelInvDate1Info = r.Note("LabelInvDate1Info", "___", 250, *EditInvDate1);
    EditInvDate2 = r.Edit("EditInvDate2", "Дата окончания срока инвалидности"_cp, 4, 150, 90);
    r.Caption("LabelInvDate2", "Дата окончания"_cp, 4, 8, EditInvDate2);
    LabelInvDate2Info = r.Note("LabelInvDate2Info", "___", 250, *EditInvDate2);
    Certificates = listCreate(listPanel(TabSheetInv, kInvalidList), kInvalidList);
}

}  // namespace rost16a
