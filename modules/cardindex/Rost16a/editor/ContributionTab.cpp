// The tab of the periods of the code of contributions to the
// extra-budgetary funds, with the three insurance signs where the build's
// card has them.
#include "FormGardCard.h"
#include "FormNBFvCard.h"
#include "PeriodTexts.h"
#include "lists/ColumnPresets.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

namespace {

constexpr std::size_t kContributionCode = 2;
constexpr std::size_t kPension = 3;
constexpr std::size_t kMedical = 4;
constexpr std::size_t kSocial = 5;

CardListLook contributionLook(bool signs) {
    CardListLook look = {
        {PeriodDateColumn("Начало"_cp), PeriodDateColumn("Конец"_cp), fw::ColumnText("Код взносов"_cp, 70)},
        {kPeriodStart, kPeriodEnd, kContributionCode},
        6,
        PeriodLess,
        [](std::size_t Value, const std::string& Stored) {
            if (Value == kContributionCode) return Stored;
            return Value >= kPension ? SignShown(Stored) : DateCut(Stored);
        }};
    if (signs) {
        look.Columns.insert(look.Columns.end(), {fw::ColumnText("ОПС"_cp, 10, " ОПС "_cp),
                                                 fw::ColumnText("ОМС"_cp, 10, " ОМС "_cp),
                                                 fw::ColumnText("ОСС"_cp, 10, " ОСС "_cp)});
        look.Values.insert(look.Values.end(), {kPension, kMedical, kSocial});
    }
    return look;
}

}  // namespace

void TFormGardCard::contributionTabCreate() {
    ui::Panel* head = headPanel(TabSheetNBF, "PanelNBFvHead", 28);
    ui::Panel* host = listPanel(TabSheetNBF, kContributionList);
    const PeriodListKind kind = {{"\rОбнаружен открытый период действия категории:\r("_cp,
                                  "\rУдалить запись о категории?\r"_cp, true},
                                 kContributionCode,
                                 {kContributionCode}};
    ContributionPeriods = std::make_unique<TPeriodList>(
        host, contributionLook(Features.InsuredSigns), kind, [this] { return year(); },
        [this](fw::Line& Period) {
            auto dialog = NBFvCardCreate(InstanceId);
            return dialog->EditPeriod(Period[kPeriodStart], Period[kPeriodEnd], Period[kContributionCode],
                                      Period[kPension], Period[kMedical], Period[kSocial]);
        });
    listCaption(head, "LabelNBFvPeriods", " &5. Периоды действия \"Кода взносов во внебюджетные фонды\": "_cp,
                ContributionPeriods->List());
}

}  // namespace rost16a
