// The printed award order: the unified form T-11 (OKUD 0301026) on one
// page, the sum once in words and once as typed.
#include "Award.h"
#include "OrderFrame/OrderPrint.h"
#include "document/DocumentHead.h"
#include "document/SumInWords.h"
#include "text/cp1251.h"

namespace tuvo09a {

using namespace fw;
using namespace orders;
using om::operator""_cp;

namespace {

// A bold value with a bottom border, so it reads as text written on a line.
PrintCell valueLeft(int Width, PrintText What) { return {Width, {{std::move(What), kBold}}, pbBottom, kLeft}; }

// Four rows: the sum in words, "прописью" under it, the sum as stored, and "цифрами" under that.
// The words are computed from "ПС" at print time. An empty sum prints "Ноль рублей 00 копеек", and
// text that is no number leaves the words line empty while the figures line still shows it.
PrintTable sum() {
    const PrintText words = Computed([](const PrintValues& v) { return SumInWords(v.Value("ПС"_cp)); });
    return {{{{TextCell(997, "в сумме"_cp, pbNone, kLeft), valueLeft(8680, words)}},
             {{EmptyCell(997), CaptionUnderLine(8680, "прописью"_cp)}},
             {{EmptyCell(997), valueLeft(8680, ValueOf("ПС"_fld))}},
             {{EmptyCell(997), CaptionUnderLine(8680, "цифрами"_cp)}}}};
}

// The basis is written by hand on its line.
PrintTable basisLine() { return {{{{EmptyCell(9696, pbBottom)}}}}; }

}  // namespace

// Passes the typed text to fw::SumInWords together with the caption "Сумма поощрения".
std::string SumInWords(const std::string& Typed) { return fw::SumInWords(Typed, "Сумма поощрения"_cp); }

// Unlike T-9, no closing empty paragraphs are appended. The tests find the words on row 19 and the
// figures on row 21, so a new block placed before the sum shifts both.
PrintForm PrintedT11() {
    const PrintParagraph gap = OrderGap();
    return {
        .Office = LaterFormOffice(37, true,
                                  FormInfo("11", {.Created = {2009, 3, 4, 19, 23},
                                                  .Revised = {2009, 3, 4, 19, 23},
                                                  .Edits = 3,
                                                  .Minutes = 4,
                                                  .Words = 126,
                                                  .Characters = 722,
                                                  .CharactersWithSpaces = 847})),
        .Blocks = Joined(
            FormHeader("11"),
            std::vector<PrintBlock>{
                CodeBox("0301026"), gap, gap, NumberBoxOverLines("о поощрении работника"_cp), gap, gap,
                EmployeeBox({}, "  "), gap,
                DepartmentAndPost("СП"_fld, "ДН"_fld), gap,
                PrintTable{ValueOverCaption(9697, "ПМ"_fld, "мотив поощрения"_cp)}, gap, gap, gap,
                PrintTable{ValueOverCaption(
                    9697, "ПВ"_fld, "вид поощрения (благодарность, ценный подарок, премия и др. - указать)"_cp)},
                gap, gap, sum(), gap, PrintParagraph{{{Fixed("Основание: представление"_cp)}}, kLeft}, basisLine(),
                gap, gap, SignatureBlock({2821, 1318, 239, 2551, 258, 2495}), gap, gap,
                AcquaintanceBlock({3029, 2825, 236, 3600}, "РО"_fld, "дата "_cp)}),
    };
}

}  // namespace tuvo09a
