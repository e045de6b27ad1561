#include "CardPrinted.h"

#include "document/DocumentHead.h"
#include "personalcard/CardPrint.h"
#include "text/cp1251.h"

namespace bena09a {

using namespace fw;
using namespace personalcard;
using om::operator""_cp;

namespace {

// Item 7, the main and the other profession with their OKPDTR codes; it
// continues the post-graduate table.
PrintTable professions() {
    const std::string okpdtr = "по ОКПДТР"_cp;
    const PrintColumns columns = CardColumns({1644, 5613, 7881, 9554});
    const ColumnCell none = CardColumnCell();
    auto code = [&](std::vector<PrintRun> Runs) { return CardColumnCell(std::move(Runs), pbAll); };
    const ColumnCell okpdtrCaption = CardColumnCell({CaptionRun(okpdtr)}, pbRight, PrintAlign::Right);
    return Together({{columns.Row({CardColumnCell({CaptionRun("7. Профессия"_cp)}, pbNone, PrintAlign::Left),
                                   CardColumnCell({ValueRun("ПФО"_fld)}, pbBottom), none, code({CaptionRun("Код"_cp)})}),
                      columns.Row({none, CardColumnCell({CaptionRun("основная"_cp)}, pbTop), okpdtrCaption,
                                   code({ValueRun("ПФК1"_fld)})}),
                      columns.Row({none, CardColumnCell({ValueRun("ПФД"_fld)}, pbBottom), okpdtrCaption,
                                   code({ValueRun("ПФК2"_fld)})}),
                      columns.Row({none, CardColumnCell({CaptionRun("другая"_cp)}, pbTop), none, none})}});
}

const std::string kFormNumber = "2"_cp;

std::vector<PrintBlock> partOne() {
    std::vector<PrintBlock> blocks = CardFirstPages(kFormNumber, {"ОДС"_fld, "ОДН"_fld});
    // Beside "Код по ОКИН" the OKIN code the editor shows under that caption
    // by the post-graduate education.
    blocks = Joined(blocks, Postgraduate(ValueOf("ОП"_fld), ValueOf("ОПК2"_fld)));
    blocks.push_back(professions());
    blocks.push_back(CardGap());
    // The length-of-service table stays open: part two ends it.
    return Joined(blocks, ServiceLength());
}

// The length of service giving the right to the long-service allowance,
// the table's last row, its values closing the lines of the row above.
std::vector<PrintBlock> partTwo() {
    const PrintTable allowance{{ServiceLengthRow("Дающий право на надбавку за выслугу лет"_cp, "СПД"_fld, "СПМ"_fld,
                                                 "СПГ"_fld, pbTop)}};
    return Joined(std::vector<PrintBlock>{allowance}, FamilyToSignature());
}

}  // namespace

std::vector<std::vector<PrintBlock>> CardPrintParts() { return {partOne(), partTwo(), LaterSections(false)}; }

PrintForm CardPrint() { return CardPrintForm(kFormNumber, CardPrintParts()); }

}  // namespace bena09a
