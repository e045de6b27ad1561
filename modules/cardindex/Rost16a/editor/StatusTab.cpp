// The tab of the income-tax status periods.
#include "FormGardCard.h"
#include "FormStatus.h"
#include "PeriodTexts.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr std::size_t kStatusCode = 2;

CardListLook statusLook() {
    return {{PeriodDateColumn("Начало"_cp), PeriodDateColumn("Конец"_cp), fw::ColumnText("Статус"_cp, 10)},
            {kPeriodStart, kPeriodEnd, kStatusCode},
            3,
            PeriodLess,
            [](std::size_t Value, const std::string& Stored) {
                return Value == kStatusCode ? StatusShown(Stored) : DateCut(Stored);
            }};
}

}  // namespace

void TFormGardCard::statusTabCreate() {
    ui::Panel* head = headPanel(TabSheetStatus, "PanelStatusHead", 28);
    ui::Panel* host = listPanel(TabSheetStatus, kStatusList);
    const PeriodListKind kind = {{"\rОбнаружен открытый период действия статуса:\r("_cp,
                                  "\rУдалить запись о статусе?\r"_cp, true},
                                 kStatusCode,
                                 {kStatusCode}};
    StatusPeriods = std::make_unique<TPeriodList>(
        host, statusLook(), kind, [this] { return year(); },
        [this](fw::Line& Period) {
            auto dialog = om::CloneFormCreate<TFormStatus>(nullptr, InstanceId);
            return dialog->EditPeriod(Period[kPeriodStart], Period[kPeriodEnd], Period[kStatusCode]);
        });
    listCaption(head, "LabelStatusPeriods", " &5. Периоды действия \"Статуса\": "_cp, StatusPeriods->List());
}

}  // namespace rost16a
