// The tab of the length-of-service periods, with the post and the
// appointment date above them. A period's thirteen values are edited in the
// dialog of the service-period module.
#include <algorithm>

#include "document/ControlRows.h"
#include "FormGardCard.h"
#include "bindings/Gumo08a.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

void TFormGardCard::serviceTabCreate() {
    ui::Panel* head = headPanel(TabSheetStaj, "PanelStajHead", 64);
    fw::ControlRows r(head, head->clientWidth() - 8);
    EditJobName = r.Edit("EditJobName", "Наименование должности физического лица"_cp, 0, 150);
    r.Caption("LabelJobName", "&2. Должность"_cp, 0, 8, EditJobName);
    EditJobDate = r.Edit("EditJobDate", "Дата назначения физического лица на должность"_cp, 1, 150, 90);
    r.Caption("LabelJobDate", "Дата назначения"_cp, 1, 8, EditJobDate);
    LabelJobDateInfo = r.Note("LabelJobDateInfo", "___", 250, *EditJobDate);
    ui::Panel* host = listPanel(TabSheetStaj, kServiceList);
    ServicePeriods = listCreate(host, kServiceList, [this](const std::string&, fw::Line& Period) {
        return ServiceLineEdit(InstanceId, Period);
    });
}

bool ServiceLineEdit(int InstanceId, std::vector<std::string>& Line) {
    const THeadVarItem* item = HeadVarItemGet(InstanceId);
    if (!item || !item->Gumo08a) return false;
    fw::TStagLine values;
    std::copy_n(Line.begin(), values.size(), values.begin());
    if (!item->Gumo08a->Execute(values)) return false;
    Line.assign(values.begin(), values.end());
    return true;
}

}  // namespace rost16a
