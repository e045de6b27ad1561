// The tab of the length-of-service periods, with the post and the
// appointment date above them. A period's thirteen values are edited in the
// dialog of the service-period module.
#include <numeric>

#include "carddialogs/ControlRows.h"
#include "FormGardCard.h"
#include "bindings/Gumo08a.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

CardListLook serviceLook() {
    return {{PeriodDateColumn("Начало"_cp), PeriodDateColumn("Конец"_cp),
             fw::ColumnText("Территориальные условия"_cp, 10), fw::ColumnText("Особые условия труда"_cp, 10),
             fw::ColumnText("Основание исчисления страхового стажа"_cp, 10), fw::ColumnText("Прочее"_cp, 10),
             fw::ColumnText("Основание досрочного назначения пенсии"_cp, 10)},
            {kPeriodStart, kPeriodEnd, 2, 3, 4, 7, 8},  // С1 С2 СТ СО СС ССп СД
            fw::kStagValues,
            PeriodLess,
            [](std::size_t Value, const std::string& Stored) { return Value <= kPeriodEnd ? DateCut(Stored) : Stored; }};
}

// Every value after the dates.
std::vector<std::size_t> conditions() {
    std::vector<std::size_t> values(fw::kStagValues - 2);
    std::iota(values.begin(), values.end(), std::size_t(2));
    return values;
}

}  // namespace

void TFormGardCard::serviceTabCreate() {
    ui::Panel* head = headPanel(TabSheetStaj, "PanelStajHead", 64);
    fw::ControlRows r(head, head->clientWidth() - 8);
    EditJobName = r.Edit("EditJobName", "Наименование должности физического лица"_cp, 0, 150);
    r.Caption("LabelJobName", "&2. Должность"_cp, 0, 8, EditJobName);
    EditJobDate = r.Edit("EditJobDate", "Дата назначения физического лица на должность"_cp, 1, 150, 90);
    r.Caption("LabelJobDate", "Дата назначения"_cp, 1, 8, EditJobDate);
    LabelJobDateInfo = r.Note("LabelJobDateInfo", "___", 250, *EditJobDate);
    ui::Panel* host = listPanel(TabSheetStaj, kServiceList);
    const PeriodListKind kind = {
        {"\rОбнаружен открытый период стажа:\r("_cp, "\rУдалить запись о стаже?\r"_cp, false}, std::nullopt,
        conditions()};
    ServicePeriods = std::make_unique<TPeriodList>(host, serviceLook(), kind, [this] { return year(); },
                                                   [this](fw::Line& Period) {
                                                       const THeadVarItem* item = instance();
                                                       if (!item || !item->Gumo08a) return false;
                                                       fw::TStagLine values;
                                                       std::copy_n(Period.begin(), values.size(), values.begin());
                                                       if (!item->Gumo08a->Execute(values)) return false;
                                                       Period.assign(values.begin(), values.end());
                                                       return true;
                                                   });
}

}  // namespace rost16a
