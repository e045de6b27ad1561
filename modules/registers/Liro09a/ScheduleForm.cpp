// The printed vacation schedule, unified form T-7, A4 landscape: the
// form's header and code block with the union's opinion, the title with
// the number, the date and the head who approves it, the schedule table
// with its three-row head, the lines in the order the list shows them, and
// the HR worker's signature. No total.
#include "RegisterFrame/ListPrint.h"
#include "VacationSchedule.h"
#include "document/DocumentHead.h"
#include "text/cp1251.h"

namespace liro09a {

using namespace fw;
using namespace registers;
using om::operator""_cp;

namespace {

constexpr PrintAlign kLeft = PrintAlign::Left;
constexpr PrintAlign kRight = PrintAlign::Right;

PrintCell gap(int Width, unsigned Borders = pbNone) { return Small(Width, {}, Borders); }

PrintCell caption9(int Width, const std::string& Text, PrintAlign Align = PrintAlign::Centre) {
    return {Width, {{Fixed(Text), {.Size = kValueSize}}}, pbNone, Align};
}

// Six columns; the sixth holds the framed codes, under the first four the
// organisation's name line, which stays empty.
PrintTable codeBlock() {
    const std::vector<int> w = WidthsOf({794, 4026, 5557, 11737, 13381, 14515});
    const int name = w[0] + w[1] + w[2] + w[3];
    const std::vector<int> opinion = WidthsOf({4026, 5557, 11737, 13381, 14515});
    return {{{{gap(w[0]), gap(w[1]), gap(w[2]), gap(w[3]), gap(w[4], pbRight), caption9(w[5], "Код"_cp)}},
             {{gap(w[0]), gap(w[1]), gap(w[2]), gap(w[3]), caption9(w[4], "Форма по ОКУД"_cp),
               {w[5], {{Fixed("0301020"), {.Size = kValueSize}}}, pbAll, PrintAlign::Centre}}},
             {{gap(name, pbBottom), caption9(w[4], "по ОКПО"_cp), gap(w[5], pbAll)}},
             {{caption9(name, "Наименование организации"_cp), gap(w[4]), gap(w[5], pbTop)}},
             {{gap(name), gap(w[4]), gap(w[5])}},
             {{caption9(opinion[0], "Мнение выборного профсоюзного органа"_cp, kLeft), gap(opinion[1]),
               gap(opinion[2]), gap(opinion[3]), gap(opinion[4])}},
             {{caption9(opinion[0], "от"_cp, kRight), Bold(opinion[1], ValueOf("МО"_fld), pbBottom),
               caption9(opinion[2], "учтено"_cp, kLeft), gap(opinion[3]), gap(opinion[4])}}}};
}

// Nine columns: the number and the date in their boxes beside the title,
// the head's post and name on their lines at the right.
PrintTable titleBlock() {
    const std::vector<int> w = WidthsOf({4479, 6747, 7881, 9185, 9752, 9886, 11304, 11438, 14528});
    const unsigned box = pbLeft | pbRight;
    return {{{{gap(w[0]), gap(w[1]), Small(w[2], "Номер документа"_cp, pbAll),
               Small(w[3], "Дата составления"_cp, pbAll), gap(w[4]), gap(w[5]), caption9(w[6], "Руководитель"_cp, kLeft),
               gap(w[7]), Bold(w[8], ValueOf("РД"_fld), pbBottom)}},
             {{gap(w[0]), Bold(w[1], Fixed("ГРАФИК ОТПУСКОВ"_cp)), gap(w[2], box | pbTop), gap(w[3], box | pbTop),
               gap(w[4]), gap(w[5]), gap(w[6]), gap(w[7]), Small(w[8], "должность"_cp, pbTop)}},
             {{gap(w[0]), gap(w[1]), Bold(w[2], ValueOf("МН"_fld), box | pbBottom),
               Bold(w[3], ValueOf("МД"_fld), box | pbBottom), gap(w[4]), gap(w[5]), gap(w[6], pbBottom), gap(w[7]),
               Bold(w[8], ValueOf("РИ"_fld), pbBottom)}},
             {{gap(w[0]), gap(w[1]), gap(w[2]), gap(w[3]), gap(w[4]), gap(w[5]), Small(w[6], "личная подпись"_cp),
               gap(w[7]), Small(w[8], "расшифровка подписи"_cp)}}}};
}

// The schedule's columns shared by what their values need, bold 9 points:
// a department's name and a post wrap between their words, each word
// ("Централизованная", "Электромонтажник") whole; a surname of nineteen
// capitals on its line; a four-digit personnel number; the days; the dates;
// a one-word note ("Делопроизводство") whole.
const PrintColumns kTable(WidthsOf({1950, 3900, 6662, 7229, 8079, 9213, 10347, 11481, 12615, 14515}));

std::vector<PrintRow> tableHead() {
    std::vector<PrintRow> rows = kTable.Rows(
        {{{HeadCell("Структурное подразделение"_cp, 1, 3),
           HeadCell("Должность\n(специальность,\nпрофессия)\nпо штатному рассписанию"_cp, 1, 3),
           HeadCell("Фамилия,\nимя,\nотчество"_cp, 1, 3), HeadCell("Табель-ный номер"_cp, 1, 3),
           HeadCell("ОТПУСК"_cp, 5), HeadCell("Примечание"_cp, 1, 3)}},
         {{HeadCell("Количество календарных дней"_cp, 1, 2), HeadCell("дата"_cp, 2),
           HeadCell("Перенесение отпуска"_cp, 2)}},
         {{HeadCell("запланированная"_cp), HeadCell("фактическая"_cp), HeadCell("основание (документ)"_cp),
           HeadCell("дата предполагаемого отпуска"_cp)}}});
    rows.push_back(kTable.NumbersRow(kSmall));
    return rows;
}

PrintLines lineRows() {
    auto cell = [](Field Code) { return LineValueCell(LineValueOf(Code)); };
    const ColumnCell names{LineNames("ФФ"_fld, "ФИ"_fld, "ФО"_fld), 1, 1, pbAll, PrintAlign::Centre};
    return {ScheduleLines().Name,
            {kTable.Row({cell("СП"_fld), cell("ДН"_fld), names, cell("ФН"_fld), cell("ТД"_fld), cell("ЗД"_fld),
                         cell("ФД"_fld), cell("ОП"_fld), cell("ПД"_fld), cell("ПР"_fld)})}};
}

PrintTable signature() {
    const std::vector<int> w = WidthsOf({3402, 6804, 6938, 9206, 9340, 14564});
    const PrintFont under{.Size = 14};
    auto below = [&](int Width, const std::string& Text, PrintFont Font) {
        return PrintCell{Width, {{Fixed(Text), Font}}, pbNone, PrintAlign::Centre};
    };
    return {{{{{w[0], {{Fixed("Работник кадровой службы"_cp), {.Size = 16}}}}, Bold(w[1], ValueOf("КД"_fld), pbBottom),
               gap(w[2]), gap(w[3], pbBottom), gap(w[4]), Bold(w[5], ValueOf("КИ"_fld), pbBottom)}},
             {{gap(w[0]), below(w[1], "Должность"_cp, under), gap(w[2]), below(w[3], "Подпись"_cp, under), gap(w[4]),
               below(w[5], "Расшифровка подписи"_cp, {.Bold = true, .Size = 14})}}}};
}

}  // namespace

PrintForm ScheduleForm() {
    const PrintParagraph space{};
    const std::vector<PrintBlock> body{codeBlock(), space, titleBlock(), space, Heading(tableHead()),
                                       lineRows(),  space, signature()};
    return {.Page = {.Width = 11906,
                     .Height = 16838,
                     .Landscape = true,
                     .MarginLeft = 1134,
                     .MarginRight = 1134,
                     .MarginTop = 1134,
                     .MarginBottom = 1134},
            .Office = {.Zoom = 65},
            .Blocks = Joined(SmallFormHeader("7"), body),
            .HeadOnEveryPage = true};
}

}  // namespace liro09a
