// The tab of the income-tax status periods.
#include "FormGardCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

void TFormGardCard::statusTabCreate() {
    ui::Panel* head = headPanel(TabSheetStatus, "PanelStatusHead", 28);
    ui::Panel* host = listPanel(TabSheetStatus, kStatusList);
    StatusPeriods = listCreate(host, kStatusList);
    listCaption(head, "LabelStatusPeriods", " &5. Периоды действия \"Статуса\": "_cp, *StatusPeriods);
}

}  // namespace rost16a
