// The printed form T-4 (OKUD 0301027) with the editor's values as they
// stand, saved or not: captions 6 pt, the title 8 pt bold, values Arial
// 10 pt bold. Each table row is given by its cells' right edges, as the
// form has them; the education table prints four rows per line of the
// editor's table, the degree table one, both in the order shown.
#include "RecordCard.h"

#include <initializer_list>

#include "document/PrintColumns.h"
#include "document/UnifiedForm.h"
#include "strings/OmDate.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace sevi09a {

using namespace fw;
using om::operator""_cp;

namespace {

constexpr PrintAlign kLeft = PrintAlign::Left;
constexpr PrintAlign kRight = PrintAlign::Right;
constexpr PrintAlign kCentre = PrintAlign::Centre;
constexpr int kCaptionSize = 12;
constexpr int kTitleSize = 16;
constexpr int kValueSize = 20;
constexpr int kFullWidth = 9639;

PrintCell caption(int Width, std::string Text, PrintAlign Align = kCentre, unsigned Borders = pbNone) {
    return TextCell(Width, std::move(Text), Borders, Align);
}

PrintCell empty(int Width, unsigned Borders = pbNone) { return EmptyCell(Width, Borders); }

// A value on its line.
PrintCell value(int Width, Field Code, PrintAlign Align = kCentre) {
    return ValueCell(Width, Code, pbBottom, Align, kBold);
}

PrintCell boxedValue(int Width, Field Code) { return ValueCell(Width, Code, pbAll, kCentre, kBold); }

PrintCell lineValue(int Width, PrintText What, PrintAlign Align = kCentre, unsigned Borders = pbAll) {
    return {Width, {{std::move(What), kBold}}, Borders, Align};
}

// Under a line: the caption of what stands on it.
PrintCell under(int Width, std::string Text) { return TextCell(Width, std::move(Text), pbNone, kCentre); }

// A row of a caption, a value on a line, and a caption row under it.
PrintTable captionedValue(std::initializer_list<int> Edges, const std::string& Caption, PrintCell Value,
                          const std::string& Under) {
    const std::vector<int> w = WidthsOf(Edges);
    Value.Width = w[1];
    return {{{{caption(w[0], Caption, kLeft), std::move(Value)}}, {{empty(w[0]), under(w[1], Under)}}}};
}

// "<Caption> | value | Код по ОКИН | code" and the value's caption under it.
PrintTable codedValue(const std::string& Caption, Field Value, PrintAlign ValueAlign, Field Code,
                      const std::string& Under) {
    const std::vector<int> w = WidthsOf({1077, 7711, 8618, 9667});
    return {{{{caption(w[0], Caption, kLeft), value(w[1], Value, ValueAlign), caption(w[2], "Код по ОКИН"_cp),
               boxedValue(w[3], Code)}},
             {{empty(w[0]), under(w[1], Under), empty(w[2]), empty(w[3])}}}};
}

std::vector<PrintBlock> codeBlock() {
    const std::vector<int> w = WidthsOf({7087, 8505, 9639});
    return {CodeBox("0301027", {w[0], w[1], w[2]})};
}

// Written at its own sizes, after the rest was made small.
PrintTable titleBlock() {
    const PrintFont title{.Bold = true, .Size = kTitleSize};
    const PrintFont small{.Size = kCaptionSize};
    const std::vector<int> w = WidthsOf({2551, 5103, 6521, 7939, 9640});
    const std::vector<int> last = WidthsOf({7939, 9640});
    return {{{{TextCell(w[0], {}, pbNone, kCentre, small), TextCell(w[1], {}, pbNone, kCentre, small),
               TextCell(w[2], "Номер документа"_cp, pbAll, kCentre, small),
               TextCell(w[3], "Дата составления"_cp, pbAll, kCentre, small), TextCell(w[4], {}, pbNone, kCentre, small)},
              0,
              PrintVAlign::Centre},
             {{TextCell(w[0], {}, pbNone, kCentre, small), TextCell(w[1], "УЧЕТНАЯ КАРТОЧКА"_cp, pbNone, kRight, title),
               ValueCell(w[2], "ФН"_fld, pbAll, kCentre, kBold),
               PrintCell{w[3], {{DisplayOf("EditDateSostav"), kBold}}, pbAll, kCentre},
               TextCell(w[4], {}, pbNone, kCentre, small)},
              0,
              PrintVAlign::Centre},
             {{TextCell(last[0], "НАУЧНОГО, НАУЧНО-ПЕДАГОГИЧЕСКОГО РАБОТНИКА"_cp, pbNone, kCentre, title),
               TextCell(last[1], {}, pbNone, kCentre, small)}}}};
}

// The personnel-number column stays empty: the number heads the card. The
// columns share the width by what they hold: "Централизованная",
// "Электромонтажник", "совместительству" each on its line.
PrintTable employeeBlock() {
    const std::vector<int> w = WidthsOf({2193, 4393, 5143, 5843, 7943, 9695});
    return {{{{BoxedText(w[0], "Структурное подразделение"_cp), BoxedText(w[1], "Должность"_cp),
               BoxedText(w[2], "Табельный номер"_cp), BoxedText(w[3], "Алфавит"_cp),
               BoxedText(w[4], "Вид работы (основная, по совместительству)"_cp),
               BoxedText(w[5], "Пол (мужской, женский)"_cp)},
              0,
              PrintVAlign::Centre},
             {{boxedValue(w[0], "ФСП"_fld), boxedValue(w[1], "ФД"_fld), empty(w[2], pbAll), boxedValue(w[3], "Абс"_fld),
               boxedValue(w[4], "ВР"_fld), boxedValue(w[5], "ФП"_fld)}}}};
}

// The names' lines hold a surname of nineteen letters, a first name of
// eleven and a patronymic of fifteen.
PrintTable nameLine() {
    const std::vector<int> w = WidthsOf({893, 3843, 4243, 6043, 6743, 9668});
    return {{{{caption(w[0], "1. Фамилия"_cp, kLeft), value(w[1], "ФФ"_fld), caption(w[2], "Имя"_cp),
               value(w[3], "ФИ"_fld), caption(w[4], "Отчество"_cp), value(w[5], "ФО"_fld)}}}};
}

PrintTable birthDate() {
    const std::vector<int> w = WidthsOf({1077, 8561, 9667});
    return {{{{caption(w[0], "2. Дата рождения"_cp, kLeft), value(w[1], "ФДр"_fld), empty(w[2])}},
             {{empty(w[0]), under(w[1], "день, месяц, год"_cp), empty(w[2])}}}};
}

// The institution and, after a comma, the year of graduation, as the
// caption under them reads; a date of graduation that is not a valid date
// gives no year.
PrintText institutionAndYear() {
    return Computed([](const PrintValues& Values) {
        std::string text(om::StrTrimmed(Values.Value("ПНУ"_fld.code())));
        const std::string year = om::DMYToYMD(om::StrTrimmed(Values.Value("ПДО"_fld.code())), {}).substr(0, 4);
        if (!text.empty() && !year.empty()) text += ", ";
        return text + year;
    });
}

PrintTable higherEducation() {
    PrintCell institution = lineValue(0, institutionAndYear(), kCentre, pbBottom);
    institution.Runs.push_back({Fixed(" "), kBold});
    return captionedValue({2551, 9639}, "3. Высшее профессиональное образование"_cp, std::move(institution),
                          "наименование образовательного учреждения, год окончания"_cp);
}

PrintTable postgraduate() {
    const std::vector<int> w = WidthsOf({2268, 7598, 8505, 9639});
    return {{{{caption(w[0], "4. Послевузовское профессиональное образование"_cp, kLeft), value(w[1], "ППНУ"_fld),
               caption(w[2], "Код по ОКИН"_cp), ValueCell(w[3], "ППК"_fld, pbAll, kLeft, kBold)}},
             {{empty(w[0]), under(w[1], "аспирантура, адъюантура, докторантура"_cp), empty(w[2]), empty(w[3])}}}};
}

// A framed caption on a table's columns, over Across columns and Rows rows.
ColumnCell boxed(const std::string& Text, int Across = 1, int Rows = 1) { return {{{Fixed(Text)}}, Across, Rows}; }

ColumnCell lineCell(PrintText What, PrintAlign Align = kCentre, unsigned Borders = pbAll) {
    return {{{std::move(What), kBold}}, 1, 1, Borders, Align};
}

// Four printed rows per line: the institution and the document, the
// speciality under its caption, the OKSO code. The document's name holds
// "Удостоверение", its number a diploma's twelve digits.
std::vector<PrintBlock> educationTable() {
    const PrintColumns columns(WidthsOf({2778, 4500, 5400, 6917, 8618, 9667}));
    const ColumnCell framed{};
    const unsigned sides = pbLeft | pbRight;
    PrintTable head{columns.Rows(
        {{{boxed("Наименование\nобразовательного,\nнаучного\nучреждения"_cp, 1, 2),
           boxed("Документ об образовании, квалификации\nили наличии специальных знаний"_cp, 3),
           boxed("Дата окончания"_cp, 1, 2), {.Down = 2}},
          0,
          PrintVAlign::Centre},
         {{boxed("наименование"_cp), boxed("серия"_cp), boxed("номер"_cp)}, 0, PrintVAlign::Centre}})};
    // The heads go with the first line and head every page the table goes on to.
    head.HeadingRows = int(head.Rows.size());
    const ColumnCell specialityCaption{{{Fixed("Специальность"_cp)}}, 4, 1, sides};
    const ColumnCell speciality{{{LineValueOf("ОС"_fld), kBold}}, 4, 1, sides};
    const ColumnCell oksoCaption{{{Fixed("Код по ОКСО"_cp)}}, 4, 1, sides | pbBottom, kRight};
    PrintLines lines{"PanelObrazov",
                     {columns.Row({lineCell(LineValueOf("ОНУ"_fld), kLeft), lineCell(LineValueOf("ОДм"_fld)),
                                   lineCell(LineValueOf("ОДС"_fld)), lineCell(LineValueOf("ОДН"_fld)),
                                   lineCell(LineValueOf("ОДО"_fld)), framed}),
                      columns.Row({{.Borders = sides}, specialityCaption, {.Borders = sides}}),
                      columns.Row({{.Borders = sides}, speciality, {.Borders = sides}}),
                      columns.Row({{.Borders = sides | pbBottom}, oksoCaption, lineCell(LineValueOf("ОК3"_fld))})}};
    return {head, lines};
}

std::vector<PrintBlock> degree() {
    PrintTable council = captionedValue({1531, 9639}, "Диссертационный совет"_cp, value(0, "УСС"_fld),
                                        "наименование организации, при которой создан диссертационный совет"_cp);
    PrintCell diploma{.Borders = pbBottom, .Align = kCentre};
    for (Field part : {"УСДН"_fld, "УСДС"_fld, "УСДД"_fld, "УСНО"_fld}) {
        diploma.Runs.push_back({ValueOf(part), kBold});
        diploma.Runs.push_back({Fixed(" "), kBold});
    }
    return {codedValue("5. Ученая степень"_cp, "УСт"_fld, kCentre, "УСК"_fld, "кандидат наук, доктор наук"_cp),
            PrintParagraph{{{Fixed("Отрасль науки "_cp)}, {ValueOf("УСО"_fld), kBoldUnderlined}}, kLeft},
            PrintParagraph{{{Fixed("Дата присуждения ученой степени "_cp)}, {ValueOf("УСД"_fld), kBoldUnderlined}}},
            council,
            captionedValue({623, 9638}, "Диплом:"_cp, std::move(diploma),
                           "номер, серия, дата, наименование организации, выдавшей диплом"_cp)};
}

// The certificate's number holds twelve digits; its series is short.
std::vector<PrintBlock> title() {
    const std::vector<int> w = WidthsOf({748, 1948, 2232, 4310, 6545, 9668});
    PrintTable certificate{{{{caption(w[0], "Аттестат"_cp, kLeft), value(w[1], "ЗА"_fld), caption(w[2], "№"_cp),
                              value(w[3], "ЗНА"_fld), caption(w[4], "Дата присвоения учетного звания"_cp),
                              value(w[5], "ЗДП"_fld)}},
                            {{value(9668, "ЗИО"_fld)}},
                            {{under(9668, "наименование организации, присвоившей ученое звание"_cp)}}}};
    const std::vector<int> s = WidthsOf({2992, 7667, 8618, 9667});
    PrintTable speciality{{{{caption(s[0], "Научная специальность (направление, кафедра)"_cp, kLeft),
                             value(s[1], "ЗС"_fld), caption(s[2], "Код по ОКСО"_cp, kRight),
                             boxedValue(s[3], "ЗК2"_fld)}}}};
    return {codedValue("6. Ученое звание"_cp, "ЗУ"_fld, kLeft, "ЗК1"_fld,
                       "старший научный сотрудник, доцент, профессор и др."_cp),
            certificate, speciality};
}

PrintTable service() {
    const std::vector<int> w = WidthsOf({2805, 9667});
    return {{{{caption(w[0], "7. Общий научно-педагогический стаж работы:"_cp, kLeft), value(w[1], "СТО"_fld)}},
             {{caption(w[0], "в том числе педагогический стаж работы"_cp, kLeft), value(w[1], "СТП"_fld)}}}};
}

// The reader strikes out the wrong word by hand: the editor's choices are
// not printed.
std::vector<PrintBlock> worksAndInventions() {
    const std::vector<int> w = WidthsOf({1644, 4929, 9663});
    std::vector<PrintRow> rows;
    for (const std::string& what : {"Научные труды"_cp, "Изобретения"_cp}) {
        rows.push_back({{caption(w[0], what, kLeft), caption(w[1], "имеет, не имеет"_cp, kCentre, pbBottom), empty(w[2])}});
        rows.push_back({{empty(w[0]), under(w[1], "ненужное зачеркнуть"_cp), empty(w[2])}});
    }
    return {PrintTable{rows}, PrintTable{{{{caption(kFullWidth, "Список научных трудов прилагается"_cp, kLeft)}}}}};
}

PrintTable worker() {
    const std::vector<int> w = WidthsOf({1496, 3366, 4488, 6919, 9668});
    return {{{{caption(w[0], "Научный работник"_cp, kLeft), empty(w[1], pbBottom), caption(w[2], "Номер телефона"_cp),
               value(w[3], "ПТел"_fld), empty(w[4])}},
             {{empty(w[0]), under(w[1], "личная подпись"_cp), empty(w[2]), empty(w[3]), empty(w[4])}}}};
}

PrintTable officer() {
    const std::vector<int> w = WidthsOf({1683, 4876, 5010, 6545, 6679, 9684});
    return Together({SignatureRows({w[0], w[1], w[2], w[3], w[4], w[5]},
                                   {"Работник кадровой службы"_cp, ValueOf("КАР"_fld), ValueOf("КАИ"_fld)})});
}

// One printed row per line: the date, the series and the number with a
// blank between them, the organisation, the degree.
std::vector<PrintBlock> degreeTable() {
    const PrintColumns columns(WidthsOf({1333, 2921, 5610, 9696}));
    PrintTable head{columns.Rows(
        {{{{{{Fixed("Присуждение ученой степени, присвоение ученого звания и изменение научной специальности после\n"
                    "заполнения учетной карточки"_cp)}},
            4, 1, pbNone}}},
         {{boxed("дата"_cp, 1, 2), boxed("документ"_cp, 2),
           boxed("ученая степень, ученое звание, научная специальность"_cp, 1, 2)},
          0,
          PrintVAlign::Centre},
         {{boxed("серия, номер"_cp), boxed("наименование организации, выдавшей документ"_cp)}, 0, PrintVAlign::Centre}})};
    head.Rows.push_back(columns.NumbersRow(kPlain));
    head.HeadingRows = int(head.Rows.size());
    PrintLines lines{"PanelUchStep",
                     {columns.Row({lineCell(LineValueOf("УТД"_fld)), lineCell(LineValuesJoined({"УТСД"_fld, "УТНД"_fld})),
                                   lineCell(LineValueOf("УТО"_fld), kLeft), lineCell(LineValueOf("УТС"_fld))})}};
    return {head, lines};
}

void append(std::vector<PrintBlock>& Blocks, std::vector<PrintBlock> More) {
    for (PrintBlock& block : More) Blocks.push_back(std::move(block));
}

}  // namespace

PrintForm CardPrint() {
    std::vector<PrintBlock> head = FormHeader("4");
    append(head, codeBlock());
    std::vector<PrintBlock> body = {employeeBlock(), nameLine(), birthDate(), higherEducation(), postgraduate()};
    append(body, educationTable());
    append(body, degree());
    append(body, title());
    body.push_back(service());
    append(body, worksAndInventions());
    append(body, {worker(), officer()});
    append(body, degreeTable());
    // Every table of the card is a small block (a value over its caption, a
    // table's heads): none is parted between two pages.
    for (PrintBlock& block : body)
        if (auto* table = std::get_if<PrintTable>(&block)) table->Together = true;
    std::vector<PrintBlock> blocks = Resized(std::move(head), kCaptionSize, kValueSize);
    blocks.push_back(titleBlock());
    append(blocks, Resized(std::move(body), kCaptionSize, kValueSize));
    blocks.push_back(PrintParagraph{});
    return {.Office = LaterFormOffice(37), .Blocks = std::move(blocks)};
}

}  // namespace sevi09a
