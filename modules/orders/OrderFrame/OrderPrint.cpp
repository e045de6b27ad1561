/*
 * Builds the printed order forms' shared pieces as tables, rows and cells of fixed widths, which
 * each order's form then arranges. NumberBoxOverLines reshapes the rows that NumberBox produces,
 * and SignatureBlock redistributes the widths it hands to SignatureRows. The employee's full name
 * is computed from the stored fields only at print time.
 */
#include "OrderPrint.h"

#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace orders {

using namespace fw;
using om::operator""_cp;

PrintParagraph OrderGap(int Size) { return {{{Fixed({}), {.Size = Size}}}}; }

std::vector<PrintRow> NumberBox(int ValuesRow, Field Number, Field Date) {
    const PrintVAlign centre = PrintVAlign::Centre;
    // Row n carries the number and date when n is ValuesRow, otherwise two empty fully bordered
    // boxes. With ValuesRow 2 they sit beside "ПРИКАЗ", and "(распоряжение)" gets the empty boxes.
    auto row = [&](int n, const std::string& caption) {
        const bool values = n == ValuesRow;
        return PrintRow{{EmptyCell(2608), TextCell(2552, caption, pbRight, kCentre, kBold),
                         values ? BoxedValue(1418, Number) : EmptyCell(1418, pbAll),
                         values ? BoxedValue(1418, Date) : EmptyCell(1418, pbAll), EmptyCell(1701, pbLeft)},
                        0,
                        centre};
    };
    return {{{EmptyCell(2608), EmptyCell(2552, pbRight), BoxedText(1418, "Номер документа"_cp),
              BoxedText(1418, "Дата составления"_cp), EmptyCell(1701, pbLeft)},
             0,
             centre},
            row(2, "ПРИКАЗ"_cp),
            row(3, "(распоряжение)"_cp)};
}

PrintTable NumberBoxOverLines(const std::string& Title) {
    std::vector<PrintRow> rows = NumberBox(2, "МН"_fld, "МД"_fld);
    // rows[2] is the "(распоряжение)" row. Dropping its side borders and keeping only the top
    // borders of the two value cells leaves just the lines under the boxes above.
    std::vector<PrintCell>& under = rows[2].Cells;
    under[1].Borders = pbNone;
    under[2].Borders = under[3].Borders = pbTop;
    under[4].Borders = pbNone;
    rows.push_back(TitleRow(Title));
    return {rows};
}

PrintRow TitleRow(const std::string& Title) {
    return {{TextCell(7996, Title, pbNone, kCentre, kBold), EmptyCell(1701)}, 0, PrintVAlign::Centre};
}

PrintTable DepartmentAndPost(Field Dep, Field Job) {
    return {Joined(ValueOverCaption(9697, Dep, "структурное подразделение"_cp),
                   ValueOverCaption(9697, Job, "должность (специальность, профессия)"_cp))};
}

PrintTable SignatureBlock(const std::array<int, 6>& W) {
    // The caption and the signature's line give room to the head's post
    // and name, within the block's width: a post of two words
    // ("Генеральный директор") and a surname of nineteen capitals with its
    // initials stay whole.
    std::array<int, 6> w = W;
    // Only the third and fifth widths are taken from W, and the last cell absorbs the rest so the
    // row keeps W's total. For {2726, 1290, 225, 2326, 241, 2892} the total is 9700, and the last
    // width becomes 9700 − 5766 = 3934.
    const int total = W[0] + W[1] + W[2] + W[3] + W[4] + W[5];
    w[0] = 1800;
    w[1] = 2000;
    w[3] = 1500;
    w[5] = total - w[0] - w[1] - w[2] - w[3] - w[4];
    return Together({SignatureRows(w, {"Руководитель организации"_cp, ValueOf("РД"_fld), ValueOf("РП"_fld)})});
}

PrintTable AcquaintanceBlock(const std::vector<int>& W, Field Date, const std::string& DateCaption,
                             PrintFont CaptionFont) {
    PrintRow first{{TextCell(W[0], "С приказом (распоряжением) "_cp, pbNone, PrintAlign::Left, CaptionFont),
                    EmptyCell(W[1], pbBottom), EmptyCell(W[2]), ValueOnLine(W[3], ValueOf(Date))}};
    PrintRow second{{TextCell(W[0], "работник ознакомлен"_cp, pbNone, PrintAlign::Left, CaptionFont),
                     TextCell(W[1], "личная подпись"_cp, pbTop, kCentre, CaptionFont), EmptyCell(W[2]),
                     CaptionUnderLine(W[3], DateCaption)}};
    // W needs at least four widths. A fifth adds an empty cell to both rows, and any further
    // widths are ignored.
    if (W.size() > 4) {
        first.Cells.push_back(EmptyCell(W[4]));
        second.Cells.push_back(EmptyCell(W[4]));
    }
    return {{first, second}};
}

PrintTable EmployeeBox(const std::string& Caption, const std::string& NameEnd, const std::string& NameStart) {
    const PrintVAlign centre = PrintVAlign::Centre;
    PrintCell name{7996, {}, pbBottom | pbRight, kCentre};
    // An empty NameStart or NameEnd adds no run, so the name alone fills the cell.
    if (!NameStart.empty()) name.Runs.push_back({Fixed(NameStart), kBold});
    name.Runs.push_back({EmployeeFullName(), kBold});
    if (!NameEnd.empty()) name.Runs.push_back({Fixed(NameEnd), kBold});
    return {{{{TextCell(7996, Caption, pbRight), BoxedText(1701, "Табельный номер"_cp)}, 0, centre},
             {{std::move(name), BoxedValue(1701, "ФН"_fld)}, 0, centre},
             {{TextCell(7996, "фамилия, имя, отчество"_cp, pbTop, kCentre), EmptyCell(1701, pbTop)}, 0, centre}}};
}

PrintText EmployeeFullName() {
    return Computed([](const PrintValues& v) {
        // The parts are joined with a blank regardless of content, so a surname "Иванов" with
        // empty others prints "Иванов" followed by two blanks.
        return v.Value("ФФ"_cp) + " " + v.Value("ФИ"_cp) + " " + v.Value("ФО"_cp);
    });
}

}  // namespace orders
