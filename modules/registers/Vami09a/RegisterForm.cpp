// The printed register of payroll sheets, unified form T-53a, A4 landscape:
// the form's header and code block with the organisation and the
// department, the title, the period, the person responsible, the register
// with its split head words and the lines in the order the list shows
// them, and the page's sequence numbers in words. No total.
#include "PayrollRegister.h"
#include "RegisterFrame/ListPrint.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace vami09a {

using namespace fw;
using namespace registers;
using om::operator""_cp;

namespace {

constexpr PrintAlign kLeft = PrintAlign::Left;
constexpr PrintAlign kRight = PrintAlign::Right;

PrintCell gap(int Width, unsigned Borders = pbNone) { return Small(Width, {}, Borders); }

// The register's columns need half as much again as the portrait page's
// width (below), so the form is landscape: the blocks of the portrait
// form's right edges (up to 9639) are stretched to the landscape width.
constexpr int kPortraitWidth = 9639;
constexpr PrintPage kPage{.Landscape = true};
constexpr int kPageWidth = kPage.TextWidth();

std::vector<int> across(std::vector<int> Edges) {
    for (int& edge : Edges) edge = edge * kPageWidth / kPortraitWidth;
    return WidthsOf(Edges);
}

PrintTable codeBlock() {
    // The code boxes keep their widths at the right edge.
    constexpr int more = kPageWidth - kPortraitWidth;
    const std::vector<int> w = WidthsOf({7087 + more, 8505 + more, 9639 + more});
    return {{{{gap(w[0]), gap(w[1], pbRight), Head(w[2], "Код"_cp)}},
             {{gap(w[0]), Small(w[1], "Форма по ОКУД"_cp, pbRight), Bold(w[2], Fixed("0301050"), pbAll)}},
             {{Bold(w[0], ValueOf("ДН"_fld), pbBottom), Small(w[1], "по ОКПО"_cp, pbRight), gap(w[2], pbAll)}},
             {{Small(w[0], "наименование организации"_cp), gap(w[1]), gap(w[2], pbTop)}},
             {{Bold(w[0], ValueOf("СП"_fld), pbBottom), gap(w[1]), gap(w[2])}},
             {{Small(w[0], "наименование структурного подразделения"_cp), gap(w[1]), gap(w[2])}}}};
}

PrintTable title() {
    auto row = [](const std::string& Text) {
        return PrintRow{{{kPageWidth, {{Fixed(Text), {.Bold = true, .Size = 20}}}, pbNone, PrintAlign::Centre}}};
    };
    return {{row("ЖУРНАЛ"_cp), row("регистрации платежных ведомостей"_cp)}};
}

PrintTable period() {
    const std::vector<int> w = across({1324, 4003, 4337, 7016, 9653});
    return {{{{Small(w[0], "за период  с"_cp, pbNone, kLeft), Bold(w[1], ValueOf("ПН"_fld), pbBottom),
               Small(w[2], "по"_cp), Bold(w[3], ValueOf("ПК"_fld), pbBottom), gap(w[4])}}}};
}

PrintTable responsible() {
    const std::vector<int> w = across({3118, 3252, 9659});
    return {{{{Small(kPageWidth, "Лицо, ответственное за ведение журнала"_cp, pbNone, kLeft)}},
             {{Bold(w[0], ValueOf("ЛД"_fld), pbBottom), gap(w[1]), Bold(w[2], ValueOf("ЛИ"_fld), pbBottom)}},
             {{Small(w[0], "должность"_cp), gap(w[1]), Small(w[2], "фамилия, имя, отчество"_cp)}}}};
}

// The register's ten columns shared by what their values need, their
// cells' texts half the usual margin from the rules, bold 9 points: the
// sheet's date, its number ("1245/ЗП-12") and its sum up to 999 999.99
// each on one line; the payment's name and the department wrap between
// their words, each word ("неиспользованный", "Централизованная") whole; a
// surname of nineteen capitals on its line; and the head's captions keep
// theirs. Together they need some 14 500 twips: the landscape page's width.
const PrintColumns kTable(WidthsOf({600, 1650, 2750, 4750, 6550, 7600, 8450, 11050, 11900, 14500}));
constexpr int kTableMargin = kCellMargin / 2;

// A 6-point caption on the table's columns.
ColumnCell small(const std::string& Text, unsigned Borders, PrintAlign Align = PrintAlign::Centre) {
    return {Text.empty() ? std::vector<PrintRun>{} : std::vector<PrintRun>{{Fixed(Text), kSmall}}, 1, 1, Borders,
            Align};
}

// A word of a head cell in one of three rows with no rule between them.
ColumnCell stacked(const std::string& Text, int Row) {
    const unsigned edge = Row == 0 ? pbTop : Row == 2 ? pbBottom : pbNone;
    return small(Text, pbLeft | pbRight | edge);
}

std::vector<PrintRow> tableHead() {
    const std::string words[3][4] = {{"Номер"_cp, "Наимено"_cp, "Структурное"_cp, "Сумма по"_cp},
                                     {"по"_cp, "вание"_cp, "подразделе"_cp, "ведомости,"_cp},
                                     {"порядку"_cp, "платежа"_cp, "ние"_cp, "руб."_cp}};
    std::vector<ColumnRow> rows(3);
    for (int r = 0; r < 3; ++r) {
        std::vector<ColumnCell>& cells = rows[std::size_t(r)].Cells;
        cells.push_back(stacked(words[r][0], r));
        if (r == 0) {
            // "Ведо" and "мость" read as one word over the date and the number.
            cells.push_back(small("Ведо"_cp, pbTop | pbLeft | pbBottom, kRight));
            cells.push_back(small("мость"_cp, pbTop | pbRight | pbBottom, kLeft));
        } else {
            cells.push_back(stacked(r == 1 ? "дата"_cp : std::string(), r == 1 ? 0 : 2));
            cells.push_back(stacked(r == 1 ? "номер"_cp : std::string(), r == 1 ? 0 : 2));
        }
        for (std::size_t c = 1; c < 4; ++c) cells.push_back(stacked(words[r][c], r));
    }
    rows[0].Cells.push_back(HeadCell("Ведомость"_cp, 4));
    rows[1].Cells.push_back(HeadCell("сдал"_cp, 2));
    rows[1].Cells.push_back(HeadCell("принял"_cp, 2));
    for (int c = 6; c < 10; ++c)
        rows[2].Cells.push_back(HeadCell(c % 2 == 0 ? "личная подпись"_cp : "фамилия, имя, отчество"_cp));
    std::vector<PrintRow> head = kTable.Rows(rows);
    head.push_back(kTable.NumbersRow(kSmall));
    return head;
}

PrintLines lineRows() {
    const PrintAlign justified = PrintAlign::Justified;
    auto cell = [&](Field Code) { return LineValueCell(LineValueOf(Code), justified); };
    const ColumnCell framed{};
    return {SheetLines().Name,
            {kTable.Row({cell("Пп"_fld), cell("ДВ"_fld), cell("НВ"_fld), cell("НП"_fld), cell("СПв"_fld),
                         cell("СВ"_fld), framed, {LineNames("ФС"_fld, "ИС"_fld, "ОС"_fld), 1, 1, pbAll, justified},
                         framed, {LineNames("ФП"_fld, "ИП"_fld, "ОП"_fld), 1, 1, pbAll, justified}})},
            10,
            kTableMargin};
}

PrintTable pageNumbers() {
    const std::vector<int> w = across({5049, 9670});
    return {{{{Small(w[0], "Порядковый номер, помещенный на данной странице с"_cp, pbNone, kLeft),
               Bold(w[1], ValueOf("СН"_fld), pbBottom)}},
             {{gap(w[0]), Small(w[1], "прописью"_cp)}},
             {{Small(w[0], "по"_cp, pbNone, kRight), Bold(w[1], ValueOf("СК"_fld), pbBottom)}},
             {{gap(w[0]), Small(w[1], "прописью"_cp)}}}};
}

}  // namespace

PrintForm RegisterForm() {
    const PrintParagraph space{};
    const PrintTable head = Heading(tableHead(), 10, kTableMargin);
    const std::vector<PrintBlock> body{codeBlock(),   space, title(), space,      period(), space,
                                       responsible(), space, head,    lineRows(), space,    pageNumbers()};
    return {.Page = kPage,
            .Office = {.Zoom = 75},
            .Blocks = Joined(SmallFormHeader("53а"_cp), body),
            .HeadOnEveryPage = true};
}

}  // namespace vami09a
