// The tab of the income-tax status periods.
#include "FormGardCard.h"
#include "FormStatus.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr std::size_t kStatusCode = 2;

}  // namespace

void TFormGardCard::statusTabCreate() {
    ui::Panel* head = headPanel(TabSheetStatus, "PanelStatusHead", 28);
    ui::Panel* host = listPanel(TabSheetStatus, kStatusList);
    StatusPeriods = listCreate(host, kStatusList, [this](const std::string&, fw::Line& Period) {
        auto dialog = om::CloneFormCreate<TFormStatus>(nullptr, InstanceId);
        return dialog->EditPeriod(Period[kPeriodStart], Period[kPeriodEnd], Period[kStatusCode]);
    });
    listCaption(head, "LabelStatusPeriods", " &5. Периоды действия \"Статуса\": "_cp, *StatusPeriods);
}

}  // namespace rost16a
