// The printed leave order: the unified form T-6 (OKUD 0301005) on one page.
#include "Leave.h"
#include "OrderFrame/OrderPrint.h"
#include "document/DocumentHead.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace hule09a {

using namespace fw;
using namespace orders;
using om::operator""_cp;

namespace {

// Fixed words, then the period computed at print time from ПН and ПК in bold underlined. With both
// dates empty it reads "за период работы г. г.".
PrintParagraph workingPeriod() {
    return {{{Fixed("за период работы "_cp)},
             {Computed([](const PrintValues& v) {
                  return WorkingPeriod(v.Value("ПН"_cp), v.Value("ПК"_cp));
              }),
              kBoldUnderlined}},
            kLeft};
}

// A leave row's day count: its letter in bold, its words, the days in a box.
PrintTable daysRow(const std::string& letter, const std::string& words, Field days) {
    // The letter is bold and appears only when given; the other leave passes none and prints just
    // "на".
    std::vector<PrintRun> runs;
    if (!letter.empty()) runs.push_back({Fixed(letter), kBold});
    runs.push_back({Fixed(words)});
    // One row of three cells, 5727 + 1134 + 2835 = 9696 wide, the width of otherKind's cells. The
    // day count sits boxed between the words and "календарных дней".
    return {{{{{5727, runs, pbRight, kLeft}, BoxedValue(1134, days),
               TextCell(2835, "календарных дней"_cp, pbLeft, kLeft)},
              0,
              kMiddle}}};
}

PrintTable datesRow(Field first, Field last) {
    // Start and end values are centred over bottom borders, after "с" and centred "по".
    return {{{{TextCell(805, "с"_cp), ValueCell(3927, first, pbBottom, kCentre), TextCell(748, "по"_cp, pbNone, kCentre),
               ValueCell(4272, last, pbBottom, kCentre)}}}};
}

PrintTable otherKind() {
    // "Б." and the typed ДОо value are bold with a plain space between them, on a bottom border.
    // Two centred caption lines follow, the first with a top border.
    return {{{{{9696, {{Fixed("Б."_cp), kBold}, {Fixed(" ")}, {ValueOf("ДОо"_fld), kBold}}, pbBottom, kLeft}},
              0,
              kMiddle},
             {{TextCell(9696, "ежегодный дополнительный оплачиваемый отпуск, учебный,"_cp, pbTop, kCentre)},
              228,
              kMiddle},
             {{TextCell(9696, "без сохранения заработной платы и другие (указать)"_cp, pbNone, kCentre)},
              228,
              kMiddle}}};
}

}  // namespace

std::string WorkingPeriod(const std::string& Start, const std::string& End) {
    // Example: Start "01.07.2023" with End "" gives "с "01" Июля 2023" + " г." + "" + " г.", that
    // is "с "01" Июля 2023 г. г.". The trim removes the leading space " г." leaves when Start
    // gives nothing.
    return om::StrTrim(QuotedDayDate(Start, "с "_cp) + " г."_cp + QuotedDayDate(End, "  по "_cp) + " г."_cp);
}

PrintForm PrintedT6() {
    // One gap paragraph, copied into every spacing place.
    const PrintParagraph gap = OrderGap();
    std::vector<PrintBlock> blocks = FormHeader("6");
    // The blocks follow FormHeader's in print order; each one is copied out of the temporary list,
    // then moved in.
    for (PrintBlock block : std::vector<PrintBlock>{
             CodeBox("0301005"), gap, gap, NumberBoxOverLines("о предоставлении отпуска работнику"_cp), gap, gap,
             EmployeeBox("Предоставить отпуск"_cp, {}), gap,
             DepartmentAndPost("Сп"_fld, "Дз"_fld), gap, gap, gap, workingPeriod(), gap,
             daysRow("А."_cp, " Ежегодный основной оплачиваемый отпуск на"_cp, "ОО"_fld), gap,
             datesRow("ОН"_fld, "ОК"_fld), gap, PrintParagraph{{{Fixed("и/или"_cp)}}, kLeft}, gap, otherKind(), gap,
             daysRow({}, "на"_cp, "ДО"_fld), gap, datesRow("Дн"_fld, "Дк"_fld), gap, gap,
             daysRow("В."_cp, " Всего отпуск на"_cp, "ВД"_fld), gap, datesRow("В1"_fld, "В2"_fld), gap, gap, gap, gap,
             gap, SignatureBlock({2821, 1318, 239, 2551, 258, 2523}), gap, gap,
             AcquaintanceBlock({3029, 2825, 236, 3629}, "Од"_fld, "дата "_cp)})
        blocks.push_back(std::move(block));
    // The FormInfo figures go into the printed document's info group, which HeaderIsTheTemplates
    // looks for.
    return {.Office = LaterFormOffice(37, true,
                                      FormInfo("6", {.Created = {2009, 3, 4, 19, 9},
                                                     .Revised = {2009, 3, 4, 19, 19},
                                                     .Edits = 4,
                                                     .Minutes = 5,
                                                     .Words = 179,
                                                     .Characters = 1025,
                                                     .CharactersWithSpaces = 1202})),
            .Blocks = std::move(blocks)};
}

}  // namespace hule09a
