// The tab of the periods of the code of contributions to the
// extra-budgetary funds, with the three insurance signs where the build's
// card has them.
#include "FormGardCard.h"
#include "FormNBFvCard.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using fw::operator""_fld;

namespace {

constexpr std::size_t kContributionCode = 2;

}  // namespace

void TFormGardCard::contributionTabCreate() {
    ui::Panel* head = headPanel(TabSheetNBF, "PanelNBFvHead", 28);
    ui::Panel* host = listPanel(TabSheetNBF, kContributionList);
    ContributionPeriods = listCreate(host, kContributionList, [this](const std::string&, fw::Line& Period) {
        // A build without the signs has no columns for them: the dialog
        // leaves them alone.
        const fw::LineTable& table = ContributionPeriods->Table();
        std::string none[3];
        auto sign = [&](fw::Field Code, std::string& Missing) -> std::string& {
            const auto c = table.ColumnOf(Code);
            return c ? Period[*c] : Missing;
        };
        auto dialog = NBFvCardCreate(InstanceId);
        return dialog->EditPeriod(Period[kPeriodStart], Period[kPeriodEnd], Period[kContributionCode],
                                  sign("фВп"_fld, none[0]), sign("фВм"_fld, none[1]), sign("фВс"_fld, none[2]));
    });
    listCaption(head, "LabelNBFvPeriods", " &5. Периоды действия \"Кода взносов во внебюджетные фонды\": "_cp,
                *ContributionPeriods);
}

}  // namespace rost16a
