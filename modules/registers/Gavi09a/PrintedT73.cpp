// The printed act: the unified form T-73 (OKUD 0301053) on a landscape A4
// page, with the editor's values as they stand, the works in the order the
// list shows them, the total, the advance and the amount payable as the
// editor shows them, and the total in words. Cell widths are the form's
// column edges apart.
#include "Act.h"
#include "Money.h"
#include "document/DocumentHead.h"
#include "document/PrintColumns.h"
#include "document/UnifiedForm.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace gavi09a {

using namespace fw;
using om::operator""_cp;

namespace {

constexpr PrintAlign kLeft = PrintAlign::Left;
constexpr PrintAlign kRight = PrintAlign::Right;
constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr PrintFont kSmall{.Size = 12};  // 6 pt
// Sizes are in half-points, as kSmall's comment shows: kCaption is 7 pt, kText 8 pt, and kLabel
// and kValue 9 pt.
constexpr PrintFont kCaption{.Size = 14};
constexpr PrintFont kText{.Size = 16};
constexpr PrintFont kBoldText{.Bold = true, .Size = 16};
constexpr PrintFont kLabel{.Size = 18};
constexpr PrintFont kValue{.Bold = true, .Size = 18};

// One run of What in Font. By default the cell has no borders and is centred; text() below is the
// same for fixed text.
PrintCell cell(int Width, PrintText What, PrintFont Font, unsigned Borders = pbNone, PrintAlign Align = kCentre) {
    return {Width, {{std::move(What), Font}}, Borders, Align};
}
PrintCell text(int Width, const std::string& Text, PrintFont Font, unsigned Borders = pbNone,
               PrintAlign Align = kCentre) {
    return cell(Width, Fixed(Text), Font, Borders, Align);
}
// An empty cell in the form's smallest print, so that it never makes a row
// of small print taller.
PrintCell empty(int Width, unsigned Borders = pbNone) { return text(Width, {}, kSmall, Borders); }

// The sums of the works in the order shown.
std::vector<std::string> sumsOf(const PrintValues& v) {
    // Reads ТС of each work line by index, from 0 up to LineCount, so the sums follow the printed
    // order. The total, the payable amount and the words all use this one reader.
    std::vector<std::string> sums;
    for (int i = 0; i < v.LineCount(kWorks); ++i) sums.push_back(v.LineValue(kWorks, i, "ТС"_cp));
    return sums;
}

// A paragraph of one fixed run; gap() is an empty left-aligned one in the smallest print.
PrintParagraph line(const std::string& Text, PrintFont Font, PrintAlign Align) { return {{{Fixed(Text), Font}}, Align}; }
PrintParagraph gap() { return line({}, kSmall, kLeft); }

PrintTable codeBlock() {
    // The left filler, the captions, and the code column at the right.
    const int w[] = {11680, 1644, 1219};
    // Each row ends with an empty code cell bordered by Code. pbAll boxes it, pbNone leaves a hole
    // for the two position rows, and pbBottom closes the column above the ОКВЭД box.
    auto row = [&](PrintCell First, PrintCell Second, unsigned Code) {
        return PrintRow{{std::move(First), std::move(Second), empty(w[2], Code)}};
    };
    auto right = [&](const std::string& Text) { return text(w[0], Text, kText, pbNone, kRight); };
    return {{{{empty(w[0]), empty(w[1]), text(w[2], "Код"_cp, kText, pbAll)}},
             {{empty(w[0]), text(w[1], "Форма по ОКУД"_cp, kText), text(w[2], "0301053", kText, pbAll)}},
             row(cell(w[0], ValueOf("СП"_fld), kBoldText, pbBottom), text(w[1], "по ОКПО"_cp, kText), pbAll),
             row(text(w[0], "стуктурное подразделение"_cp, kSmall), empty(w[1]), pbNone),
             row(cell(w[0], ValueOf("ДН"_fld), kBoldText, pbBottom), empty(w[1]), pbNone),
             row(text(w[0], "должность (специальность, профессия), класс квалификации"_cp, kSmall), empty(w[1]),
                 pbBottom),
             row(right("Вид деятельности по ОКВЭД"_cp), empty(w[1]), pbAll),
             row(right("Трудовой договор"_cp), text(w[1], "номер"_cp, kText), pbAll),
             row(empty(w[0]), text(w[1], "дата"_cp, kText), pbAll),
             row(right("Срок действия договора"_cp), text(w[1], "с"_cp, kText, pbNone, kRight), pbAll),
             row(empty(w[0]), text(w[1], "по"_cp, kText, pbNone, kRight), pbAll)}};
}

// The act's number, date and period in boxes beside the head's approval.
PrintTable titleBlock() {
    // The caption's upper cell is open at the bottom and its lower cell is open at the top, so the
    // two lines read as one box.
    constexpr unsigned kBoxTop = pbTop | pbLeft | pbRight, kBoxBottom = pbBottom | pbLeft | pbRight;
    // s, e and f share the edges of one grid. e splits s[4] (2836) into 1418 and 1418 for the "с"
    // and "по" boxes. f[1] = 5522 spans number, date, gap and period (1134 + 1418 + 134 + 2836).
    // f[2] + f[3] = 1438 = s[5], so "расшифровка" stands under the head's name column.
    const int s[] = {4196, 1134, 1418, 134, 2836, 1438, 3402};
    const int e[] = {4196, 1134, 1418, 134, 1418, 1418, 1438, 3402};
    const int f[] = {4196, 5522, 1304, 134, 3402};
    // A stored value, bold, in a full box.
    auto boxed = [](int Width, Field Code) { return cell(Width, ValueOf(Code), kValue, pbAll); };
    return {{{{empty(s[0]), text(s[1], "Номер"_cp, kSmall, kBoxTop), text(s[2], "Дата"_cp, kSmall, kBoxTop),
               empty(s[3]), text(s[4], "Отчетный"_cp, kSmall, kBoxTop), text(s[5], "УТВЕРЖДАЮ"_cp, kSmall),
               empty(s[6])}},
             {{empty(s[0]), text(s[1], "документа"_cp, kSmall, kBoxBottom),
               text(s[2], "составления"_cp, kSmall, kBoxBottom), empty(s[3]), text(s[4], "период"_cp, kSmall, kBoxBottom),
               text(s[5], "Руководитель"_cp, kSmall), cell(s[6], ValueOf("РД"_fld), kText, pbBottom)}},
             {{empty(e[0]), empty(e[1]), empty(e[2]), empty(e[3]), text(e[4], "с"_cp, kSmall, pbAll),
               text(e[5], "по"_cp, kSmall, pbAll), empty(e[6]), text(e[7], "должность"_cp, kSmall)}},
             {{text(e[0], "АКТ"_cp, kValue, pbNone, kLeft), boxed(e[1], "МН"_fld), boxed(e[2], "МД"_fld), empty(e[3]),
               boxed(e[4], "ОН"_fld), boxed(e[5], "ОК"_fld), empty(e[6]),
               cell(e[7], ValueOf("РИ"_fld), kBoldText, pbBottom)}},
             {{text(f[0], "о приеме работ, выполненных"_cp, kBoldText, pbNone, kLeft), empty(f[1]),
               text(f[2], "личная"_cp, kSmall, pbTop), empty(f[3]), text(f[4], "расшифровка"_cp, kSmall)}},
             {{text(f[0], "по срочному трудовому договору,"_cp, kBoldText, pbNone, kLeft), empty(f[1]),
               text(f[2], "подпись"_cp, kSmall), empty(f[3]), text(f[4], "подписи"_cp, kSmall)}},
             {{text(f[0], "заключенному на время выполнения определенной работы"_cp, kBoldText, pbNone, kLeft),
               empty(f[1]), empty(f[2] + f[3] + f[4])}}}};
}

PrintTable contractLine() {
    // One row: the contract's number and date sit on bottom borders, and the last empty cell pads
    // the row to the width of the other tables.
    return {{{{text(3912, "В соответствии с трудовым договором №"_cp, kLabel, pbNone, kLeft),
               cell(1304, ValueOf("НД"_fld), kValue, pbBottom), text(397, "от"_cp, kLabel),
               cell(4111, ValueOf("ДД"_fld), kValue, pbBottom), empty(4848)}}}};
}

// The employee's names, each followed by one blank.
PrintCell namesOnLine(int Width) {
    // Each of ФФ, ФИ and ФО is followed by a blank, so a missing middle part leaves two blanks.
    // For example, "Иванов", "" and "Сергеевич" print as "Иванов  Сергеевич " with a trailing
    // blank.
    std::vector<PrintRun> runs;
    for (Field name : {"ФФ"_fld, "ФИ"_fld, "ФО"_fld}) {
        runs.push_back({ValueOf(name), kValue});
        runs.push_back({Fixed(" "), kValue});
    }
    return {Width, std::move(runs), pbBottom, kCentre};
}

PrintTable employee() {
    // The caption row repeats the widths of the names row so that it stands under the names.
    return {{{{text(1360, "Работник"_cp, kLabel, pbNone, kLeft), namesOnLine(8364), empty(4820)}},
             {{empty(1360), text(8364, "фамилия, имя, отчество"_cp, kSmall), empty(4820)}}}};
}

// The works with their total, the advance and the amount payable, on the
// table's three columns.
std::vector<PrintBlock> works() {
    // Every works table uses these three column widths, so the heading, the lines and the totals
    // line up.
    const PrintColumns columns({1161, 10943, 2438});
    auto framed = [](PrintText What, PrintFont Font, PrintAlign Align = kCentre) {
        return ColumnCell{{{std::move(What), Font}}, 1, 1, pbAll, Align};
    };
    auto heading = [&](const std::string& First, const std::string& Second, const std::string& Third) {
        return columns.Row({framed(Fixed(First), kSmall), framed(Fixed(Second), kSmall), framed(Fixed(Third), kSmall)});
    };
    // The first cell is bordered only at the top and the right, so the totals rows close the table
    // without boxing the number column. The label and the value are bold and aligned right.
    auto sumRow = [&](const std::string& Label, PrintText Value) {
        return columns.Row({{{{Fixed({}), kSmall}}, 1, 1, pbTop | pbRight}, framed(Fixed(Label), kValue, kRight),
                            framed(std::move(Value), kValue, kRight)});
    };
    // Computed at print time from the sums in shown order. The payable row uses
    // AmountPayablePrinted, which logs and prints blank when a sum or the advance is no number,
    // while the advance row prints АС as typed.
    const PrintText total = Computed([](const PrintValues& v) { return WorksTotal(sumsOf(v)); });
    const PrintText payable =
        Computed([](const PrintValues& v) { return AmountPayablePrinted(sumsOf(v), v.Value("АС"_cp)); });
    // The heading table, then one row per work line on kWorks, then the three totals.
    return {PrintTable{{heading("Номер по порядку"_cp, "Наименование работы"_cp, "Сумма, руб"_cp),
                        heading("1", "2", "3")}},
            PrintLines{kWorks,
                       {columns.Row({framed(LineValueOf("ТН"_fld), kLabel), framed(LineValueOf("ТР"_fld), kLabel, kLeft),
                                     framed(LineValueOf("ТС"_fld), kLabel, kRight)})}},
            PrintTable{{sumRow("Итого"_cp, total), sumRow("Сумма аванса, предоплаты"_cp, ValueOf("АС"_fld)),
                        sumRow("Всего к выплате (с учетом аванса, предоплаты)"_cp, payable)}}};
}

PrintTable quality() {
    return {{{{text(2585, "Работа (ы) выполнена (ы)"_cp, kLabel, pbNone, kLeft),
               cell(11964, ValueOf("РО"_fld), kValue, pbBottom)}},
             {{empty(2585), text(11964, "указать качество, объем, уровень выполнения работ"_cp, kSmall)}}}};
}

PrintTable totalInWords() {
    // The words are of the works' total, not of the payable amount, bold and underlined at 9 pt.
    const PrintText words = Computed([](const PrintValues& v) { return TotalInWords(sumsOf(v)); });
    return {{{{text(1511, "на сумму"_cp, kLabel, pbNone, kLeft),
               cell(13050, words, {.Bold = true, .Underline = true, .Size = 18}, pbNone, kLeft)}},
             {{empty(1511), text(13050, "прописью"_cp, kSmall)}}}};
}

PrintTable signatures() {
    // Label, post, gap, signature, gap, name; the signature cell is empty, a bottom border to sign
    // on.
    const int w[] = {3402, 3402, 134, 2268, 134, 5224};
    auto row = [&](const std::string& Label, PrintText Post, PrintText Name) {
        return PrintRow{{text(w[0], Label, kText, pbNone, kLeft), cell(w[1], std::move(Post), kLabel, pbBottom),
                         empty(w[2]), empty(w[3], pbBottom), empty(w[4]), cell(w[5], std::move(Name), kValue, pbBottom)}};
    };
    // The three parts are joined by single blanks and trimmed at the ends, unlike namesOnLine. For
    // example, "Петров", "Иван" and "" give "Петров Иван".
    const PrintText employeeName = Computed([](const PrintValues& v) {
        return om::StrTrim(v.Value("ФФ"_cp) + " " + v.Value("ФИ"_cp) + " " + v.Value("ФО"_cp));
    });
    // The employee's post on his signature line is the position ДН. The last row puts 7 pt
    // captions under post, signature and name.
    return {{row("Работу сдал работник"_cp, ValueOf("ДН"_fld), employeeName),
             row("Работу принял представитель работодателя (руководителя организации)"_cp, ValueOf("ПД"_fld),
                 ValueOf("ПИ"_fld)),
             row("Руководитель структурного подразделения"_cp, ValueOf("РД"_fld), ValueOf("РИ"_fld)),
             row("Главный (старший) бухгалтер"_cp, ValueOf("БД"_fld), ValueOf("БИ"_fld)),
             {{empty(w[0]), text(w[1], "Должность"_cp, kCaption), empty(w[2]), text(w[3], "Подпись"_cp, kCaption),
               empty(w[4]), text(w[5], "Расшифровка подписи"_cp, {.Bold = true, .Size = 14})}}}};
}

}  // namespace

PrintForm PrintedT73() {
    // Zoom is set on the copy returned by LaterFormOffice, to 65.
    PrintOffice office = LaterFormOffice(37);
    office.Zoom = 65;
    // Top to bottom: the form's name and approval lines, the code block, a gap, the title, the
    // contract, the employee, the lead line, the works, then the quality, the words and the
    // signatures wrapped in Together.
    return {.Page = {.Landscape = true, .MarginTop = 1134},
            .Office = office,
            .Blocks = Joined(Joined({line(FormName("73"), kSmall, kRight),
                                     line("Утверждена Постановлением Госкомстата России от 05.01.2004 N 1"_cp, kSmall,
                                          kRight),
                                     codeBlock(), gap(), titleBlock(), contractLine(), employee(),
                                     line("Выполнил за отчетный период следующие работы:"_cp, kText,
                                          PrintAlign::Justified)},
                                    works()),
                             {quality(), totalInWords(), Together(signatures()), gap()})};
}

}  // namespace gavi09a
