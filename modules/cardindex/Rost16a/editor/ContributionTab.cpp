// The tab of the periods of the code of contributions to the
// extra-budgetary funds, with the three insurance signs where the build's
// card has them.
#include "FormGardCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;

void TFormGardCard::contributionTabCreate() {
    ui::Panel* head = headPanel(TabSheetNBF, "PanelNBFvHead", 28);
    ui::Panel* host = listPanel(TabSheetNBF, kContributionList);
    ContributionPeriods = listCreate(host, kContributionList);
    listCaption(head, "LabelNBFvPeriods", " &5. Периоды действия \"Кода взносов во внебюджетные фонды\": "_cp,
                *ContributionPeriods);
}

}  // namespace rost16a
