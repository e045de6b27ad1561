// The front side of the travel certificate: the unified form T-10 (OKUD
// 0301024) with the editor's values, each as typed and trimmed. Cell
// widths are the form's column edges apart, the first from the row's start
// 57 twips left of the margin.
#include "Certificate.h"
#include "document/DocumentHead.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace dalu09a {

using namespace fw;
using om::operator""_cp;

namespace {

constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr PrintAlign kJustified = PrintAlign::Justified;
// Sizes are in half-points: 18 prints labels in 9 points and 12 prints captions in 6; kBoldTitle
// sets only boldness.
constexpr PrintFont kLabel{.Size = 18};
constexpr PrintFont kSmall{.Size = 12};
constexpr PrintFont kBoldTitle{.Bold = true};

// The form's name lines in 8 points.
std::vector<PrintBlock> header() { return Resized(FormHeader("10"), 16); }

// The top border is the line the caption sits under, in 6-point centred text.
PrintCell captionUnder(int Width, const std::string& Caption) {
    return TextCell(Width, Caption, pbTop, kCentre, kSmall);
}

PrintTable titleAndNumber() {
    // The title's two words take the second and third rows, beside the middle row's fully bordered
    // empty cells and the boxed number and date values.
    const int w[] = {2608, 2552, 1418, 1418, 1701};
    return {{{{EmptyCell(w[0]), EmptyCell(w[1]), BoxedText(w[2], "Номер документа"_cp),
               BoxedText(w[3], "Дата составления"_cp), EmptyCell(w[4])}},
             {{EmptyCell(w[0]), TextCell(w[1], "КОМАНДИРОВОЧНОЕ"_cp, pbNone, kCentre, kBoldTitle),
               EmptyCell(w[2], pbAll), EmptyCell(w[3], pbAll), EmptyCell(w[4])}},
             {{EmptyCell(w[0]), TextCell(w[1], "УДОСТОВЕРЕНИЕ"_cp, pbNone, kCentre, kBoldTitle),
               BoxedValue(w[2], "МН"_fld), BoxedValue(w[3], "МД"_fld), EmptyCell(w[4])}}}};
}

// The employee's names, each followed by one blank.
PrintCell namesOnLine(int Width) {
    // Each name is followed by a bold blank whether or not it is empty. So surname Иванов with no
    // first name and patronymic Сергеевич prints "Иванов  Сергеевич ", and an empty editor prints
    // three blanks.
    std::vector<PrintRun> runs;
    for (Field name : {"ФФ"_fld, "ФИ"_fld, "ФО"_fld}) {
        runs.push_back({ValueOf(name), kBold});
        runs.push_back({Fixed(" "), kBold});
    }
    return {Width, std::move(runs), pbBottom, kCentre};
}

PrintCell label(int Width, const std::string& Text) { return TextCell(Width, Text, pbNone, kJustified, kLabel); }

PrintTable employeeAndTrip() {
    // The third column, 1814 wide, holds the personnel-number box in the first two rows; in value
    // rows it continues the line.
    const int w[] = {1644, 6237, 1814};
    // A value on the line, its line running on through the third column.
    auto valueRow = [&](const std::string& Label, Field Code) {
        return PrintRow{{label(w[0], Label), ValueOnLine(w[1], ValueOf(Code)), EmptyCell(w[2], pbBottom)}};
    };
    // Third sets the third cell's borders: a bottom line for the first three captions, none for
    // the last two.
    auto captionRow = [&](const std::string& Caption, unsigned Third) {
        return PrintRow{{EmptyCell(w[0]), captionUnder(w[1], Caption), EmptyCell(w[2], Third)}};
    };
    return {{{{EmptyCell(w[0]), EmptyCell(w[1]), BoxedText(w[2], "Табельный номер"_cp)}},
             {{label(w[0], "Работник"_cp), namesOnLine(w[1]), BoxedValue(w[2], "ФН"_fld)}},
             captionRow("фамилия, имя, отчество"_cp, pbBottom),
             valueRow({}, "СП"_fld),
             captionRow("структурное подразделение"_cp, pbBottom),
             valueRow({}, "ДР"_fld),
             captionRow("должность (специальность, профессия)"_cp, pbBottom),
             valueRow("командируется в"_cp, "МЗ"_fld),
             captionRow("место назначения (страна, город, организация)"_cp, pbNone),
             valueRow("для"_cp, "ЦК"_fld),
             captionRow("цель командировки"_cp, pbNone)}};
}

PrintTable length() {
    // The widths 397 + 1134 + 8165 = 9696 give the same total as the dates row below, so both rows
    // end at one edge.
    return {{{{TextCell(397, "на"_cp), ValueOnLine(1134, ValueOf("ЧД"_fld)),
               TextCell(8165, "календарных дней (не считая времени нахождения в пути)"_cp)}}}};
}

PrintTable dates() {
    return {{{{TextCell(397, "с"_cp), ValueOnLine(2268, ValueOf("КН"_fld)), TextCell(397, "по"_cp),
               ValueOnLine(2268, ValueOf("КК"_fld)), EmptyCell(4366)}}}};
}

PrintTable identityDocument() {
    const int w = 9724;
    return {{{{TextCell(w, "Действительно по предъявлении паспорта или заменяющего его документа"_cp, pbNone,
                        kJustified)}},
             {{ValueOnLine(w, ValueOf("КД"_fld))}},
             {{captionUnder(w, "наименвание, номер"_cp)}}}};
}

PrintTable headSignature() {
    std::vector<PrintRow> rows = SignatureRows({2726, 1545, 236, 2195, 236, 2778},
                                               {"Руководитель организации"_cp, ValueOf("РД"_fld), ValueOf("РИ"_fld)});
    // The last row holds the captions under the signature; resizing it to kSmall.Size prints them
    // in 6 points like the other captions.
    rows.back() = Resized(std::move(rows.back()), kSmall.Size);
    return Together({std::move(rows)});
}

}  // namespace

PrintForm FrontSide() {
    // One empty paragraph, reused between blocks as vertical space.
    const PrintParagraph gap;
    // Blocks print in this order, starting with the form's name lines and then the OKUD code box.
    // The printed test's row indexes, such as the number in row 6, depend on this order.
    return {.Office = {.Info = FormInfo("10", {})},
            .Blocks = Joined(header(), std::vector<PrintBlock>{CodeBox("0301024"), gap, titleAndNumber(), gap,
                                                               employeeAndTrip(), gap, length(), dates(), gap,
                                                               identityDocument(), gap, headSignature()})};
}

}  // namespace dalu09a
