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
    return Together({{CardRow({{1077, {CaptionRun("7. Ученая степень"_cp)}, pbNone, PrintAlign::Left},
                      {7541, {ValueRun("ОП"_fld)}, pbBottom},
                      {8448, {CaptionRun("Код по ОКИН"_cp)}, pbRight},
                      {9582, {ValueRun("ОПК2"_fld)}, pbAll}}),
             CardRow({{1077, {}, pbNone, PrintAlign::Justified},
                      {7541, {CaptionRun("кандидат наук, доктор наук"_cp)}, pbTop},
                      {8448},
                      {9582, {}, pbTop}})}});
}

// The length of state (municipal) service, for the long-service allowance
// and for the pension supplement.
PrintTable civilService() {
    auto row = [](const std::string& Purpose, Field Days, Field Months, Field Years) {
        return CardRow({{1416, {CaptionRun(Purpose)}, pbNone, PrintAlign::Left},
                        {3684, {ValueRun(Days)}, pbBottom},
                        {4069, {CaptionRun("дней"_cp)}},
                        {6339, {ValueRun(Months)}, pbBottom},
                        {6927, {CaptionRun("месяцев"_cp)}},
                        {9195, {ValueRun(Years)}, pbBottom},
                        {9584, {CaptionRun("лет"_cp)}}});
    };
    return Together({{CardRow({{9584, {CaptionRun("Стаж государственной (муниципальной) службы:"_cp)}, pbNone,
                       PrintAlign::Left}}),
             row("для надбавки за выслугу лет"_cp, "НАДД"_fld, "НАДМ"_fld, "НАДГ"_fld),
             row("для доплаты к пенсии"_cp, "ДОПД"_fld, "ДОПМ"_fld, "ДОПГ"_fld)}});
}

std::vector<PrintBlock> partOne() {
    std::vector<PrintBlock> blocks = CardFirstPages(kFormNumber, {"ОДс"_fld, "ОДн"_fld});
    // The editor keeps no code of post-graduate education of its own: the
    // code under "Код по ОКИН" stays empty rather than show the first
    // education block's OKSO code under a caption it does not answer.
    for (PrintBlock& block : Postgraduate(Fixed({}), Fixed({}), Fixed({}))) blocks.push_back(std::move(block));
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
