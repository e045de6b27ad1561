// The tab of the notices from the tax office about the employee's right to
// tax deductions or to a reduction of the tax (their rules and dialog:
// CardLists.cpp).
#include "FormGardCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

void TFormGardCard::noticeTabCreate() {
    ui::Panel* head = headPanel(TabSheetFNS, "PanelUvedHead", 28);
    auto* title = head->add<ui::Label>("LabelUved");
    title->setCaption("Список уведомлений о праве на вычеты и/или уменьшение налога"_cp);
    title->setAlign(ui::alClient);
    title->setAlignment(ui::taCenter);
    title->setLayout(ui::tlCenter);
    Notices = listCreate(listPanel(TabSheetFNS, kNoticeList), kNoticeList);
}

}  // namespace rost16a
