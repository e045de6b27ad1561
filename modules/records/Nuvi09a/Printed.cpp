// The unified form T-10a (OKUD 0301025) on one A4 landscape page: the
// assignment with its trip table, the report on it, and the conclusion
// signed by the two heads. Cell widths are the form's column edges apart,
// the first from the row's start 57 twips left of the margin; small print
// is 6 points, values bold 10 points.
#include "Assignment.h"
#include "document/DocumentHead.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace nuvi09a {

using namespace fw;
using om::operator""_cp;

namespace {

// Builds the T-10a print form as a list of blocks: the form header and code box, then tables for
// the number and title, the purpose, the employee, the trip, the task, the report signatures, the
// conclusion, the approval and the date, with empty paragraphs between some of them. Small helpers
// wrap TextCell and ValueCell with the borders, alignments and fonts the form repeats. Each table
// gives its column widths in twips. Sizes are in half-points, so 12 is 6 points and 18 is 9
// points.
constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr PrintAlign kLeft = PrintAlign::Left;
constexpr int kSmall = 12;  // 6 points
constexpr int kNine = 18;   // 9 points
constexpr PrintFont kSmallFont{.Size = kSmall};
// Bold 9 points, used for the title words and the boxed number and date.
constexpr PrintFont kTitle{.Bold = true, .Size = kNine};

// Text in 6-point type, centred and without borders unless the caller says otherwise.
PrintCell small(int Width, const std::string& Text, unsigned Borders = pbNone, PrintAlign Align = kCentre) {
    return TextCell(Width, Text, Borders, Align, kSmallFont);
}

// A bold value on a line, centred or as Align says.
PrintCell onLine(int Width, Field Code, PrintAlign Align = kCentre) {
    // The bottom border is the line the value stands on.
    return ValueCell(Width, Code, pbBottom, Align);
}

// A value boxed on all four sides, as in the trip and task tables.
PrintCell boxed(int Width, Field Code, PrintAlign Align = kCentre) { return ValueCell(Width, Code, pbAll, Align); }

// A head cell merged down over the rows below it, and its continuation.
PrintCell mergedHead(int Width, const std::string& Text) {
    // Starts a vertical merge. The rows below must put a continued cell of the same width in the
    // same column, as the trip head does.
    PrintCell cell = small(Width, Text, pbAll);
    cell.Merge = PrintMerge::First;
    return cell;
}
// An empty bordered cell that joins the merge started above it.
PrintCell continued(int Width) {
    PrintCell cell = EmptyCell(Width, pbAll);
    cell.Merge = PrintMerge::Continued;
    return cell;
}

// Five columns: the second has a right border and the fifth a left border, so the title and the
// two boxes stand framed between them. The first row holds the box captions, the middle row holds
// "СЛУЖЕБНОЕ" with empty boxes, and the last row holds "ЗАДАНИЕ" with the number and date.
PrintTable numberAndTitle() {
    const int w[] = {4536, 2552, 1418, 1418, 4649};
    auto boxedHead = [](int Width, const std::string& Text) { return TextCell(Width, Text, pbAll, kCentre, {.Size = kNine}); };
    auto title = [&](const std::string& Text) { return TextCell(w[1], Text, pbRight, kCentre, kTitle); };
    auto boxedNumber = [](int Width, Field Code) { return ValueCell(Width, Code, pbAll, kCentre, kTitle); };
    return {{{{EmptyCell(w[0]), EmptyCell(w[1], pbRight), boxedHead(w[2], "Номер документа"_cp),
               boxedHead(w[3], "Дата составления"_cp), EmptyCell(w[4], pbLeft)}},
             {{EmptyCell(w[0]), title("СЛУЖЕБНОЕ"_cp), EmptyCell(w[2], pbAll), EmptyCell(w[3], pbAll),
               EmptyCell(w[4], pbLeft)}},
             {{EmptyCell(w[0]), title("ЗАДАНИЕ"_cp), boxedNumber(w[2], "МН"_fld), boxedNumber(w[3], "МД"_fld),
               EmptyCell(w[4], pbLeft)}}}};
}

// 9924 = 4536 + 2552 + 1418 + 1418, the first four columns above, so the subtitle centres under
// the title and the boxes, and the last column stays blank.
PrintTable purpose() {
    return {{{{TextCell(9924, "для направления в командировку и отчет о его выполнении"_cp, pbNone, kCentre, kTitle),
               EmptyCell(4649)}}}};
}

// The employee's names, each followed by one blank.
PrintCell namesOnLine(int Width) {
    // Each name is followed by a bold blank. For example, "Петров", "Иван" and an empty patronymic
    // print as "Петров Иван " followed by one more blank.
    std::vector<PrintRun> runs;
    for (Field name : {"ФФ"_fld, "ФИ"_fld, "ФО"_fld}) {
        runs.push_back({ValueOf(name), kBold});
        runs.push_back({Fixed(" "), kBold});
    }
    // The right border meets the personnel number box beside it.
    return {Width, std::move(runs), pbBottom | pbRight, kCentre};
}

// Caption over the number box, the names beside the boxed number, and the caption under the names
// hanging from the top border.
PrintTable employee() {
    const int w[] = {12758, 1814};
    return {{{{EmptyCell(w[0]), small(w[1], "Табельный номер"_cp, pbAll)}},
             {{namesOnLine(w[0]), boxed(w[1], "ФН"_fld)}},
             {{small(w[0], "фамилия, имя, отчество"_cp, pbTop), EmptyCell(w[1], pbTop)}}}};
}

// Columns 1, 2 and 9 merge down all three head rows, and column 8 merges down from the second row.
// "командировка" spans columns 3 to 8, "дата" spans 4 and 5, and "срок" spans 6 and 7. Each head
// row's widths add up to the same total as the nine columns.
PrintTable trip() {
    // The department and the post hold their longest words whole
    // ("Централизованная", "Электромонтажник").
    const int w[] = {2050, 2050, 2488, 1184, 1184, 729, 1474, 1701, 1701};
    const std::vector<PrintRow> head{
        {{mergedHead(w[0], "Струкурное подразделение"_cp), mergedHead(w[1], "Должность (специальность, профессия)"_cp),
          small(w[2] + w[3] + w[4] + w[5] + w[6] + w[7], "командировка"_cp, pbAll),
          mergedHead(w[8], "основание"_cp)}},
        {{continued(w[0]), continued(w[1]), small(w[2], "место назначения"_cp, pbAll),
          small(w[3] + w[4], "дата"_cp, pbAll), small(w[5] + w[6], "срок (календарные дни)"_cp, pbAll),
          mergedHead(w[7], "организация-плательщик"_cp), continued(w[8])}},
        {{continued(w[0]), continued(w[1]), small(w[2], "страна, город,\nорганизация"_cp, pbAll),
          small(w[3], "начала"_cp, pbAll), small(w[4], "окончания"_cp, pbAll), small(w[5], "всего"_cp, pbAll),
          small(w[6], "не считая времени нахождения в пути"_cp, pbAll), continued(w[7]), continued(w[8])}},
    };
    // The column numbers 1 to 9, one per width.
    PrintRow numbers;
    for (int i = 0; i < 9; ++i) numbers.Cells.push_back(small(w[i], std::to_string(i + 1), pbAll));
    // The length in days is followed by one blank, as the form writes it.
    PrintCell days = boxed(w[5], "КД"_fld);
    days.Runs.push_back({Fixed(" "), kBold});
    const PrintRow values{{boxed(w[0], "СП"_fld), boxed(w[1], "ДН"_fld), boxed(w[2], "МЗ"_fld),
                           boxed(w[3], "КН"_fld), boxed(w[4], "КК"_fld), days, boxed(w[6], "КП"_fld),
                           boxed(w[7], "ОП"_fld), boxed(w[8], "ОС"_fld)}};
    // head is const, so it is copied before the number and value rows are appended.
    std::vector<PrintRow> rows = head;
    rows.push_back(numbers);
    rows.push_back(values);
    return {std::move(rows)};
}

// The form numbers these columns 11 and 12.
PrintTable task() {
    // The task and the report are left-aligned, since they can run long.
    const int w[] = {7314, 7258};
    return {{{{small(w[0], "Содержание задания (цель)"_cp, pbAll), small(w[1], "Краткий отчет о выполнении задания"_cp, pbAll)}},
             {{small(w[0], "11", pbAll), small(w[1], "12", pbAll)}},
             {{boxed(w[0], "СЗ"_fld, kLeft), boxed(w[1], "КО"_fld, kLeft)}}}};
}

// The 134-twip columns are gaps between the signature lines. After "Работник", the last column is
// an empty line for the employee's signature. The second row's captions sit under the lines
// through their top borders.
PrintTable reportSignatures() {
    const int w[] = {4366, 2835, 134, 1134, 134, 3402, 134, 1127, 1134};
    auto under = [](int Width, const std::string& Caption) { return small(Width, Caption, pbTop); };
    return {{{{small(w[0], "Руководитель структурного подразделения"_cp, pbNone, kLeft), onLine(w[1], "РпД"_fld),
               EmptyCell(w[2]), EmptyCell(w[3], pbBottom), EmptyCell(w[4]), onLine(w[5], "РпИ"_fld), EmptyCell(w[6]),
               small(w[7], "Работник"_cp), EmptyCell(w[8], pbBottom)}},
             {{EmptyCell(w[0]), under(w[1], "должность"_cp), EmptyCell(w[2]), under(w[3], "личная подпись"_cp),
               EmptyCell(w[4]), under(w[5], "расшифровка подписи"_cp), EmptyCell(w[6]), EmptyCell(w[7]),
               under(w[8], "личная подпись"_cp)}}}};
}

// A justified caption beside the conclusion written on a line.
PrintTable conclusion() {
    return {{{{small(3402, "Заключение о выполнении задания"_cp, pbNone, PrintAlign::Justified),
               onLine(11170, "ЛЗ"_fld, kLeft)}}}};
}

// signer builds one row per head. A single captions row follows both rows, so the captions print
// under the organisation head's line only.
PrintTable approval() {
    const int w[] = {2835, 2835, 134, 1134, 141, 3402, 4082};
    auto signer = [&](const std::string& Caption, Field Post, Field Name) {
        return PrintRow{{small(w[0], Caption, pbNone, kLeft), onLine(w[1], Post), EmptyCell(w[2]),
                         EmptyCell(w[3], pbBottom), EmptyCell(w[4]), onLine(w[5], Name), EmptyCell(w[6])}};
    };
    auto under = [](int Width, const std::string& Caption) { return small(Width, Caption, pbTop); };
    return {{signer("Руководитель структурного подразделения"_cp, "РпД"_fld, "РпИ"_fld),
             signer("Руководитель организации"_cp, "РоД"_fld, "РоИ"_fld),
             {{EmptyCell(w[0]), under(w[1], "должность"_cp), EmptyCell(w[2]), under(w[3], "личная подпись"_cp),
               EmptyCell(w[4]), under(w[5], "расшифровка подписи"_cp), EmptyCell(w[6])}}}};
}

// The right-aligned caption puts "Дата" against the value's line at the row's end.
PrintTable conclusionDate() {
    return {{{{small(12304, "Дата"_cp, pbNone, PrintAlign::Right), onLine(2268, "ДД"_fld)}}}};
}

}  // namespace

// The code box is set in 9-point type and the header in 6-point type. The top margin of 1134 twips
// is 2 cm. Blocks print in the order listed.
PrintForm Printed() {
    PrintTable codes = Resized(CodeBox("0301025", {11794, 1644, 1134}), kNine);
    return {.Page = {.Landscape = true, .MarginTop = 1134},
            .Office = {.Zoom = 65},
            .Blocks = Joined(Resized(FormHeader("10а"_cp), kSmall),
                             std::vector<PrintBlock>{std::move(codes), numberAndTitle(), purpose(), employee(),
                                                     PrintParagraph{}, trip(), PrintParagraph{}, task(),
                                                     PrintParagraph{}, Together(reportSignatures()), conclusion(),
                                                     approval(), conclusionDate()})};
}

}  // namespace nuvi09a
