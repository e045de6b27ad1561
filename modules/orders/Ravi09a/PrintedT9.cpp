// The printed business-trip order: the unified form T-9 (OKUD 0301022) on
// one page. Dates and the day count print as the editor shows them.
#include "OrderFrame/OrderPrint.h"
#include "Trip.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace ravi09a {

using namespace fw;
using namespace orders;
using om::operator""_cp;

namespace {

// The place of destination: the "Мн" value printed over its caption in a single cell 9697 wide.
PrintTable destination() {
    return {ValueOverCaption(9697, "Мн"_fld, "место назначения (страна, город, организация)"_cp)};
}

// Prints "СД" as stored, next to its captions. It is not recomputed from the dates, so a count
// that disagrees with "А1" and "А2" still prints as typed.
PrintTable dayCount() {
    return {{{{TextCell(1179, "сроком на"_cp, pbNone, kJustified), ValueOnLine(2431, ValueOf("СД"_fld)),
               TextCell(6105, "календарных дней"_cp, pbNone, kJustified)}}}};
}

// The widths add up to 805 + 4071 + 851 + 3969 = 9696. That is the same total as the purpose row
// (1553 + 8143) and both captioned lines.
PrintTable dates() {
    return {{{{TextCell(805, "с"_cp, pbNone, kJustified), ValueOnLine(4071, ValueOf("А1"_fld)),
               TextCell(851, "по"_cp, pbNone, kCentre), ValueOnLine(3969, ValueOf("А2"_fld))}}}};
}

// "КЦ" on its line after the caption, 1553 + 8143 = 9696 wide.
PrintTable purpose() {
    return {{{{TextCell(1553, "с целью"_cp, pbNone, kLeft), ValueOnLine(8143, ValueOf("КЦ"_fld))}}}};
}

// Caption beside the value's line, and under the line what it should say.
PrintTable captionedLine(int CaptionWidth, int LineWidth, const std::string& Caption, Field Code,
                         const std::string& Under) {
    // The second row starts with an empty cell as wide as the caption, so the hint under the line
    // sits exactly beneath the value. For example, 3041 + 6655 puts the funding hint under the
    // 6655-wide line.
    return {{{{TextCell(CaptionWidth, Caption, pbNone, kLeft), ValueOnLine(LineWidth, ValueOf(Code))}},
             {{EmptyCell(CaptionWidth), CaptionUnderLine(LineWidth, Under)}}}};
}

}  // namespace

// The blocks print in the order listed. The tests read the result by row position (the name on row
// 9, the day count on row 17, the dates on row 18), so adding or removing a block shifts every
// later row.
PrintForm PrintedT9() {
    // One gap paragraph is built once and reused everywhere an empty paragraph separates blocks.
    const PrintParagraph gap = OrderGap();
    std::vector<PrintBlock> blocks = Joined(
        FormHeader("9"),
        std::vector<PrintBlock>{
            CodeBox("0301022"), gap, gap, NumberBoxOverLines("о направлении работника в командировку"_cp), gap, gap,
            EmployeeBox("Направить в командировку"_cp, {}, "  "), gap, DepartmentAndPost("СП"_fld, "ДН"_fld), gap,
            destination(), gap, dayCount(), gap, dates(), gap, purpose(), gap, gap,
            captionedLine(3041, 6655, "Командировка за счет средств"_cp, "КФ"_fld,
                          "указать источник финансирования"_cp),
            gap,
            captionedLine(3610, 6086, "Основание (документ, номер, дата)"_cp, "КД"_fld,
                          "служебное задание, другое основание (указать)"_cp),
            gap, gap, SignatureBlock({2796, 1314, 237, 2521, 256, 2572}), gap, gap,
            AcquaintanceBlock({3009, 2799, 234, 3654}, "РО"_fld, {})});
    // Ten empty paragraphs close the form.
    blocks.insert(blocks.end(), 10, gap);
    // The document information of the T-9 template: creation and revision times, edit count,
    // minutes, and word and character counts. The header test expects each of these values in the
    // printed header.
    return {.Office = LaterFormOffice(37, true,
                                      FormInfo("9", {.Created = {2009, 3, 4, 19, 16},
                                                     .Revised = {2009, 3, 4, 19, 17},
                                                     .Edits = 4,
                                                     .Minutes = 3,
                                                     .Words = 153,
                                                     .Characters = 878,
                                                     .CharactersWithSpaces = 1029})),
            .Blocks = std::move(blocks)};
}

}  // namespace ravi09a
