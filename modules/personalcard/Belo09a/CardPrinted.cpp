#include "CardPrinted.h"

#include "personalcard/CardPrint.h"
#include "text/cp1251.h"

namespace belo09a {

using namespace fw;
using namespace personalcard;
using om::operator""_cp;

namespace {

const std::string kFormNumber = "2ГС(МС)"_cp;

// Item 7, the scientific degree and its code.
PrintTable degree() {
    const PrintColumns columns = CardColumns({1077, 7541, 8448, 9582});
    return Together({{columns.Row({CardColumnCell({CaptionRun("7. Ученая степень"_cp)}, pbNone, PrintAlign::Left),
                                   CardColumnCell({ValueRun("ОП"_fld)}, pbBottom),
                                   CardColumnCell({CaptionRun("Код по ОКИН"_cp)}, pbRight),
                                   CardColumnCell({ValueRun("ОПК2"_fld)}, pbAll)}),
                      columns.Row({CardColumnCell({}, pbNone, PrintAlign::Justified),
                                   CardColumnCell({CaptionRun("кандидат наук, доктор наук"_cp)}, pbTop), CardColumnCell(),
                                   CardColumnCell({}, pbTop)})}});
}

// The length of state (municipal) service, for the long-service allowance
// and for the pension supplement.
PrintTable civilService() {
    const PrintColumns columns = CardColumns({1416, 3684, 4069, 6339, 6927, 9195, 9584});
    auto row = [&](const std::string& Purpose, Field Days, Field Months, Field Years) {
        return columns.Row({CardColumnCell({CaptionRun(Purpose)}, pbNone, PrintAlign::Left),
                            CardColumnCell({ValueRun(Days)}, pbBottom), CardColumnCell({CaptionRun("дней"_cp)}),
                            CardColumnCell({ValueRun(Months)}, pbBottom), CardColumnCell({CaptionRun("месяцев"_cp)}),
                            CardColumnCell({ValueRun(Years)}, pbBottom), CardColumnCell({CaptionRun("лет"_cp)})});
    };
    return Together({{columns.Row({{{CaptionRun("Стаж государственной (муниципальной) службы:"_cp)}, 7, 1, pbNone,
                                    PrintAlign::Left}}),
                      row("для надбавки за выслугу лет"_cp, "НАДД"_fld, "НАДМ"_fld, "НАДГ"_fld),
                      row("для доплаты к пенсии"_cp, "ДОПД"_fld, "ДОПМ"_fld, "ДОПГ"_fld)}});
}

std::vector<PrintBlock> partOne() {
    std::vector<PrintBlock> blocks = CardFirstPages(kFormNumber, {"ОДс"_fld, "ОДн"_fld});
    // The editor keeps no code of post-graduate education of its own: the
    // code under "Код по ОКИН" stays empty rather than show the first
    // education block's OKSO code under a caption it does not answer.
    for (PrintBlock& block : Postgraduate(Fixed({}), Fixed({}))) blocks.push_back(std::move(block));
    blocks.push_back(CardGap());
    blocks.push_back(degree());
    blocks.push_back(CardGap());
    blocks.push_back(CardGap());
    for (PrintBlock& block : ServiceLength()) blocks.push_back(std::move(block));
    blocks.push_back(civilService());
    blocks.push_back(CardGap());
    return blocks;
}

}  // namespace

std::vector<std::vector<PrintBlock>> CardPrintParts() { return {partOne(), FamilyToSignature(), LaterSections(true)}; }

PrintForm CardPrint() { return CardPrintForm(kFormNumber, CardPrintParts()); }

}  // namespace belo09a
