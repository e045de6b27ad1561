#include "CardPrint.h"

#include <optional>

#include "document/DocumentHead.h"
#include "document/PrintColumns.h"
#include "document/UnifiedForm.h"
#include "text/cp1251.h"

namespace personalcard {

using namespace fw;
using om::operator""_cp;

namespace {

constexpr int kRowStart = -57;

// Borders, alignments and merges as the form's drawing names them.
constexpr unsigned T = pbTop, L = pbLeft, B = pbBottom, R = pbRight, TLBR = pbAll;
constexpr PrintAlign Ctr = PrintAlign::Centre, Lft = PrintAlign::Left, Jst = PrintAlign::Justified,
                     Rgt = PrintAlign::Right;
constexpr PrintMerge Down = PrintMerge::First, Above = PrintMerge::Continued;

using Runs = std::vector<PrintRun>;

Runs cap(const std::string& Text) { return {CaptionRun(Text)}; }
Runs val(Field Code) { return {ValueRun(Code)}; }
Runs line(Field Code) { return {LineRun(Code)}; }
Runs title(const std::string& Text) { return {TitleRun(Text)}; }

// The form's own tables are small blocks of captions and values: each
// stays on one page.
PrintTable table(std::vector<PrintRow> Rows) { return Together({std::move(Rows)}); }

// Where "Код по ОКИН" of the post-graduate education ends and its box
// begins: the caption on one line, the box a code of four digits.
constexpr int kOkinCaptionRight = 8920;

// The cell margin of the tables whose columns need all their width.
constexpr int kNarrowMargin = 28;
// The values' size (half points) in a table too narrow for them at 10 pt.
constexpr int kSmallValueSize = 18;

// The first pages of the form.

std::vector<PrintBlock> formHead(const std::string& FormNumber) {
    std::vector<PrintBlock> blocks = Resized(FormHeader(FormNumber), kCaptionFont.Size);
    blocks.push_back(Resized(CodeBox("0301002", {7144, 1418, 998}), kCaptionFont.Size));
    blocks.push_back(CardGap());
    return blocks;
}

PrintTable cardHead() {
    // The columns share the width by what they hold: a date, six digits,
    // twelve, the insurance number with its blank, "Алфавит", "Постоянная",
    // "совместительству" and "Женский", each on its line; the narrow cell
    // margin gives their texts the room eight columns leave.
    const int e[] = {1043, 1803, 3243, 4763, 5363, 6653, 8583, 9526};
    const std::string captions[] = {"Дата составления"_cp,
                                    "Табельный номер"_cp,
                                    "Идентификационный номер налогоплательщика"_cp,
                                    "Номер страхового свидетельства государственного страхования"_cp,
                                    "Алфавит"_cp,
                                    "Характер работы"_cp,
                                    "Вид работы (основная, по совместительству)"_cp,
                                    "Пол (мужской, женский)"_cp};
    const Field values[] = {"РСО"_fld, "ФН"_fld, "ФИНН"_fld, "ФПФН"_fld, "Абс"_fld, "РХ"_fld, "РВ"_fld, "ФП"_fld};
    std::vector<CardCell> heads, cells;
    for (int i = 0; i < 8; ++i) {
        heads.push_back({e[i], cap(captions[i]), TLBR, Ctr});
        cells.push_back({e[i], val(values[i]), TLBR, i == 7 ? Ctr : Lft});
    }
    PrintTable head = table({CardRow(heads), CardRow(cells)});
    head.CellMargin = kNarrowMargin;
    return head;
}

PrintTable cardTitle() {
    return table({CardRow({{9525, {{Fixed("ЛИЧНАЯ КАРТОЧКА"_cp), kBold}}}}), CardRow({{9525, title("работника"_cp)}}),
                  CardRow({{9525, title("I. Общие сведения"_cp)}})});
}

PrintTable labourContract() {
    return table({
        CardRow({{2551}, {5103, {}, R}, {6521, cap("Номер документа"_cp), TLBR}, {7939, cap("Дата составления"_cp), TLBR},
                 {9527, {}, L}}),
        CardRow({{2551}, {5103, {{Fixed("Трудовой договор"_cp), kBold}}, R}, {6521, val("ТН"_fld), TLBR},
                 {7939, val("ТД"_fld), TLBR}, {9527, {}, L}}),
        CardRow({{7939}, {9527}}),
    });
}

PrintTable itemsOneToSix() {
    const Runs okin = cap("по ОКИН"_cp);
    // The names' lines share the row by what they hold: a surname of
    // nineteen letters, a first name of eleven, a patronymic of fifteen.
    return table({
        CardRow({{803, cap("1. Фамилия"_cp), 0, Lft},
                 {3833, val("ФФ"_fld), B, Lft},
                 {4233, cap("Имя"_cp)},
                 {6083, val("ФИ"_fld), B, Lft},
                 {6773, cap("Отчество"_cp)},
                 {9525, val("ФО"_fld), B, Lft}}),
        CardRow({{8221, {}, R, Jst}, {9525, cap("Код"_cp), TLBR}}),
        CardRow({{1190, cap("2. Дата рождения"_cp), 0, Jst}, {8221, val("ФДр"_fld), B | R}, {9525, {}, TLBR}}),
        CardRow({{1190, {}, 0, Lft}, {8221, cap("день, месяц, год"_cp), T | R}, {9525, {}, T | L | R}}, 226),
        CardRow({{1190, cap("3. Место рождения"_cp), 0, Lft},
                 {6917, {}, B, Lft},
                 {8221, cap("по ОКАТО"_cp), R, Lft},
                 {9525, {}, L | B | R}}),
        CardRow({{1190, cap("4. Гражданство"_cp), 0, Lft},
                 {6917, {{DisplayOf("EditCitizen"), kBold}}, T | B},
                 {8221, okin, R, Lft},
                 {9525, {}, TLBR}}),
        CardRow({{1190, cap("5. Знание ин. языка"_cp), 0, Lft},
                 {3458, val("ЯН"_fld), T | B},
                 {3968, {}, T, Jst},
                 {6917, val("ЯЗ"_fld), T | B},
                 {8221, okin, R, Lft},
                 {9525, {}, T | L | R, Ctr, Down}}),
        CardRow({{1190, {}, 0, Lft},
                 {3458, cap("наименование"_cp), T},
                 {3968, {}, 0, Jst},
                 {6917, cap("степень знания"_cp), T},
                 {8221, {}, R, Lft},
                 {9525, {}, L | B | R, Ctr, Above}}),
        CardRow({{1190, {}, 0, Lft},
                 {3458, {}, 0, Jst},
                 {3968, {}, 0, Jst},
                 {6917, {}, B, Jst},
                 {8221, okin, R, Lft},
                 {9525, {}, TLBR}}),
        CardRow({{1190, cap("6. Образование"_cp), 0, Lft},
                 {6917, val("ОГУ"_fld), B},
                 {8221, okin, R, Lft},
                 {9525, {}, TLBR}}),
        CardRow({{1190, {}, 0, Lft},
                 {6917, cap("среднее (полное) общее, начальное профессиональное,"_cp), T},
                 {8221, {}, 0, Jst},
                 {9525, {}, T, Jst}}),
        CardRow({{1190, {}, 0, Jst},
                 {6917, cap("среднее профессиональное, высшее профессиональное"_cp)},
                 {8221, {}, 0, Jst},
                 {9525, {}, 0, Jst}}),
    });
}

// An education block on its seven columns: the institution beside the
// document's name, series and number and the year; the qualification and
// the direction; the OKSO code. The last column is one empty cell down to
// the qualification's row, or (WholeRight) to the direction's.
struct EducationBlock {
    std::vector<int> Edges;
    std::string DocumentCaption;
    Runs Institution, Name, Series, Number, Year, Qualification, Direction, Okso;
    PrintAlign OksoAlign;
    bool WholeRight;
};

std::vector<PrintRow> educationRows(const EducationBlock& b) {
    const PrintColumns columns = CardColumns(b.Edges);
    const ColumnCell empty{{}, 1, 1, TLBR, Lft};
    auto caption = [](const std::string& Text, int Across = 1) { return ColumnCell{cap(Text), Across}; };
    auto value = [](const Runs& Value, int Across = 1, int Rows = 1, PrintAlign Align = Ctr) {
        return ColumnCell{Value, Across, Rows, TLBR, Align};
    };
    std::vector<ColumnRow> rows{
        {{caption("Наименование образовательного учреждения"_cp), caption(b.DocumentCaption, 3),
          caption("Год окончания"_cp, 2), {{}, 1, b.WholeRight ? 5 : 4, L | B, Jst}}},
        {{value(b.Institution, 1, 1, Lft), caption("Наименование"_cp), caption("Серия"_cp), caption("Номер"_cp),
          value(b.Year, 2, 2)}},
        {{empty, value(b.Name), value(b.Series), value(b.Number)}},
        {{caption("Квалификация по документу об образовании"_cp),
          caption("Направление или специальность по документу"_cp, 5)}},
        {{value(b.Qualification, 1, 1, Lft), value(b.Direction, 5)}},
        {{empty, {cap("Код по ОКСО"_cp), 4, 2, TLBR, b.OksoAlign}, value(b.Okso, 2, 2)}},
        {{empty}},
    };
    if (!b.WholeRight) rows[4].Cells.push_back({{}, 1, 1, T | L | B, Jst});
    return columns.Rows(rows);
}

// The education block from the editor's single values. The number's cell
// holds a diploma's twelve digits on one line, the series' six; the code's
// box a code with its qualification ("080109.65"), its width taken from
// the caption beside it.
PrintTable firstEducation(const EducationDocument& Document) {
    return table(educationRows({{2992, 5544, 6500, 8038, 8335, 9160, 9529},
                                "Документ об образовании, о квалификации или\nналичии специальных знаний"_cp,
                                val("ОУ"_fld),
                                val("ОД"_fld),
                                val(Document.Series),
                                val(Document.Number),
                                val("ОДд"_fld),
                                val("ОДк"_fld),
                                val("ОДна"_fld),
                                val("ОК"_fld),
                                Jst,
                                false}));
}

// Seven rows for each line of the higher-education table, each with its
// own captions.
PrintLines higherEducation() {
    return {"PanelObrazov1",
            educationRows({{2992, 4977, 6200, 7869, 8335, 9173, 9542},
                           "Документ об образовании, о квалификации или наличии специальных знаний"_cp,
                           line("ОВУ"_fld),
                           line("ОВД"_fld),
                           line("ОВДс"_fld),
                           line("ОВДн"_fld),
                           line("ОВДд"_fld),
                           line("ОВДк"_fld),
                           line("ОВДна"_fld),
                           line("ОВК1"_fld),
                           Rgt,
                           true})};
}

// The later sections: a heading, then one table of column headings, the
// numbers of the columns and the data rows, all cells ruled.

// The section's number before its heading text.
class Numbering {
public:
    std::string next(const std::string& Heading) { return std::string(kNumerals[n_++]) + ". " + Heading; }

private:
    static constexpr const char* kNumerals[] = {"III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    int n_ = 0;
};

// A section's heading, a centred paragraph: it goes to the next page with
// the section's first rows rather than end a page. (A heading in a table
// row of its own would not: the word processor keeps a paragraph with what
// follows it, but no table with a paragraph.)
PrintParagraph headingParagraph(const std::string& Heading) {
    return KeptWithNext(PrintParagraph{title(Heading), Ctr});
}

// A section's heading and the small gap under it, both kept with the rows
// after them.
void headed(std::vector<PrintBlock>& out, PrintParagraph Heading) {
    out.push_back(std::move(Heading));
    out.push_back(KeptWithNext(CardSmallGap()));
}

// A column of a section table: its right edge, its value and the value's
// alignment. The columns are the table's: its headings span them.
struct Column {
    int Right;
    Runs Value;
    PrintAlign Align = Lft;
};

// A heading cell: a caption over Across columns and Down heading rows.
ColumnCell head(const std::string& Text, int Across = 1, int Rows = 1) { return {cap(Text), Across, Rows}; }

// Two captions, one paragraph each.
ColumnCell head2(const std::string& First, const std::string& Second, int Across, int Rows) {
    return {{CaptionRun(First), {ParagraphBreak()}, CaptionRun(Second)}, Across, Rows};
}

// The table's values at ValueSize (half points) where its columns cannot
// give every value its longest typical word at the values' 10 pt, with the
// cell margin Margin.
std::vector<PrintBlock> sectionTable(const std::string& Table, const std::vector<std::vector<ColumnCell>>& Heads,
                                     const std::vector<Column>& Columns, int ValueSize = kBold.Size,
                                     int Margin = kCellMargin) {
    std::vector<int> edges;
    std::vector<ColumnCell> values;
    for (const Column& c : Columns) {
        edges.push_back(c.Right);
        values.push_back({c.Value, 1, 1, TLBR, c.Align});
    }
    const PrintColumns columns = CardColumns(edges);
    std::vector<ColumnRow> headRows;
    for (const std::vector<ColumnCell>& cells : Heads) headRows.push_back({cells, 0, PrintVAlign::Centre});
    std::vector<PrintRow> heads = columns.Rows(headRows);
    heads.push_back(columns.NumbersRow(kCaptionFont, Lft));
    // The column headings and their numbers head every page the table
    // goes on to.
    PrintTable heading = Heading(std::move(heads), 10, Margin);
    PrintLines lines{Table, {Resized(columns.Row(values, 0, PrintVAlign::Centre), ValueSize)}};
    lines.CellMargin = Margin;
    return {std::move(heading), std::move(lines)};
}

void append(std::vector<PrintBlock>& Into, const std::vector<PrintBlock>& Blocks) {
    Into.insert(Into.end(), Blocks.begin(), Blocks.end());
}

void transfers(std::vector<PrintBlock>& out, Numbering& number, bool ClassRanks) {
    headed(out, headingParagraph(number.next("Прием на работу и перевод на другую работу"_cp)));
    // The rate and the allowance: two paragraphs of one cell, also when one
    // of them is empty. The columns share the width by what they hold: a
    // date, "Централизованная" and "Делопроизводство", "Электромонтажник",
    // an amount of 999 999.99, an order's number.
    const Runs rate = {LineRun("ИОК"_fld), {ParagraphBreak()}, LineRun("ИНД"_fld)};
    append(out, sectionTable("PanelPriPere",
                             {{head("Дата"_cp), head("Структурное подразделение"_cp),
                               head("Должность (специальность, профессия), разряд, класс (категория) квалификации"_cp),
                               head("Тарифная ставка (оклад), надбавка, руб."_cp), head("Основание"_cp),
                               head("Личная подпись владельца трудовой книжки"_cp)}},
                             {{1193, line("ИДД"_fld), Ctr},
                              {3443, line("ИСП"_fld), Jst},
                              {5693, line("ИДЛ"_fld), Jst},
                              {7043, rate, Jst},
                              {8706, line("ИОС"_fld), Jst},
                              {9606, {}, Lft}}));
    out.push_back(CardSmallGap());
    if (ClassRanks) out.push_back(CardSmallGap());
}

void classRanks(std::vector<PrintBlock>& out, Numbering& number) {
    out.push_back(headingParagraph(number.next(
        "Присвоение квалификационного разряда, классного чина, дипломатического ранга, воинского звания"_cp)));
    append(out, sectionTable("PanelZvanie",
                             {{head("Дата"_cp),
                               head("Квалификационный разряд, классный чин, дипломатический ранг, воинское звание"_cp),
                               head("Размер надбавки, руб"_cp), head("Основание"_cp),
                               head("Личная подпись владельца трудовой книжки"_cp)}},
                             {{1190, line("ЗД"_fld), Ctr},
                              {4025, line("ЗН"_fld), Jst},
                              {5443, line("ЗР"_fld), Rgt},
                              {8278, line("ЗО"_fld), Lft},
                              {9639, {}, Lft}}));
    out.push_back(CardGap());
}

void attestation(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Аттестация"_cp)));
    // "Основание" heads its column in the first row only, an empty cell under it.
    append(out, sectionTable("PanelAttestat",
                             {{head("Дата аттестации"_cp, 1, 2), head("Решение комиссии"_cp, 1, 2),
                               head("Документ (протокол)"_cp, 2), head("Основание"_cp)},
                              {head("номер"_cp), head("дата"_cp), head({})}},
                             {{1644, line("АД"_fld), Ctr},
                              {4592, line("АК"_fld)},
                              {6010, line("АДН"_fld)},
                              {7428, line("АДД"_fld)},
                              {9611, line("АО"_fld)}}));
    out.push_back(CardSmallGap());
}

// Eight columns cannot give each value its longest typical word at 10 pt
// (three dates, "Краткосрочное", "квалификации", "Удостоверение", a
// diploma's twelve digits and an order's number): the values are 9 pt, in
// the narrow cell margin. The kind's column holds "профессиональной" at the
// least size, 7 pt.
void qualification(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Повышение квалификации"_cp)));
    append(out, sectionTable(
                    "PanelKvalifik",
                    {{head("Дата"_cp, 2), head2("Вид"_cp, "повышения квалификации"_cp, 1, 2),
                      head2("Наименование"_cp, "образовательного учреждения, место его нахождения"_cp, 1, 2),
                      head("Документ (диплом, свидетельство)"_cp, 3), head("Основание"_cp, 1, 2)},
                     {head("начала обучения"_cp), head("окончания обучения"_cp), head("наименование"_cp),
                      head("серия, номер"_cp), head("дата"_cp)}},
                    {{918, line("КДНо"_fld), Ctr},
                     {1893, line("КДОо"_fld), Ctr},
                     {3418, line("КВП"_fld), Ctr},
                     {4830, {{LineValuesJoined({"КНУ"_fld, "КМН"_fld}), kBold}}, Ctr},
                     {6275, line("КДН"_fld), Ctr},
                     {7550, {{LineValuesJoined({"КСД"_fld, "КНД"_fld}), kBold}}, Ctr},
                     {8525, line("КД"_fld), Ctr},
                     {9603, line("КО"_fld), Ctr}},
                    kSmallValueSize, kNarrowMargin));
    out.push_back(CardSmallGap());
}

// The columns share the width by what they hold: three dates,
// "Делопроизводство", a document's name, a diploma's twelve digits after its
// series, an order's number.
void retraining(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Профессиональная переподготовка"_cp)));
    const ColumnCell start{cap("начала переподготовки "_cp), 1, 1, TLBR, Jst};
    const ColumnCell end{cap("окончания переподготовки"_cp), 1, 1, TLBR, Jst};
    append(out,
           sectionTable("PanelPrPerepodg",
                        {{head("Дата"_cp, 2), head2("Специальность"_cp, "(направление, профессия)"_cp, 1, 2),
                          head("Документ (диплом, свидетельство)"_cp, 3), head("Основание"_cp, 1, 2)},
                         {start, end, head("наименование"_cp), head("серия, номер"_cp), head("дата"_cp)}},
                        {{1088, line("ПДНо"_fld), Ctr},
                         {2233, line("ПДОо"_fld), Ctr},
                         {4294, line("ПС"_fld)},
                         {5521, line("ПДД"_fld)},
                         {6999, {{LineValuesJoined({"ПДС"_fld, "ПДН"_fld}), kBold}}},
                         {8144, line("ПД"_fld), Ctr},
                         {9582, line("ПО"_fld)}}));
    out.push_back(CardSmallGap());
}

void awards(std::vector<PrintBlock>& out, Numbering& number, bool ClassRanks) {
    headed(out, headingParagraph(number.next(ClassRanks ? "Государственные и ведомственные награды, почетные звания"_cp
                                                        : "Награды (поощрения), почетные звания"_cp)));
    append(out, sectionTable("PanelNagr",
                             {{head("Наименование награды (поощрения)"_cp, 1, 2), head("Документ"_cp, 3)},
                              {head("наименование"_cp), head("номер"_cp), head("дата"_cp)}},
                             {{3601, line("НН"_fld)}, {6006, line("НД"_fld)}, {8009, line("НДН"_fld)},
                              {9625, line("НДД"_fld), Ctr}}));
    out.push_back(CardSmallGap());
}

// The days' column holds its caption's "календарных" whole, the basis an
// order's number.
void leave(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Отпуск"_cp)));
    append(out,
           sectionTable("PanelOtp",
                        {{head2("Вид отпуска"_cp, "(ежегодный, учебный, без сохранения заработной платы и др.)"_cp, 1, 2),
                          head("Период работы"_cp, 2), head2("Количество"_cp, "календарных дней отпуска"_cp, 1, 2),
                          head("Дата"_cp, 2), head("Основание"_cp, 1, 2)},
                         {head("с"_cp), head("по"_cp), head("начала"_cp), head("окончания"_cp)}},
                        {{1843, line("ОТВ"_fld)},
                         {2993, line("ОТПН"_fld)},
                         {4143, line("ОТПО"_fld)},
                         {5143, line("ОТЧ"_fld)},
                         {6293, line("ОТН"_fld)},
                         {7443, line("ОТО"_fld)},
                         {9624, line("ОТОС"_fld)}}));
    out.push_back(CardSmallGap());
}

// The document's number holds "1245/ЗП-12" on its line.
void benefits(std::vector<PrintBlock>& out, Numbering& number) {
    out.push_back(headingParagraph(number.next("Социальные льготы,"_cp)));
    headed(out, headingParagraph("на которые работник имеет право в соответствии с законодательством "_cp));
    append(out, sectionTable("PanelSocLg",
                             {{head("Наименование льготы"_cp, 1, 2), head("Документ"_cp, 2), head("Основание"_cp, 1, 2)},
                              {head("номер"_cp), head("дата выдачи"_cp)}},
                             {{3100, line("ЛН"_fld)}, {4500, line("ЛДН"_fld)}, {5750, line("ЛДД"_fld), Ctr},
                              {9639, line("ЛО"_fld)}}));
    out.push_back(CardSmallGap());
}

// A heading, a value on its rule and a second ruled writing line.
PrintTable writtenSection(const std::string& Heading, Field Code) {
    return table({CardRow({{9639, title(Heading)}}), CardRow({{9639, val(Code), B}}), CardRow({{9639, {}, T | B}})});
}

void closingBlocks(std::vector<PrintBlock>& out, Numbering& number) {
    out.push_back(writtenSection(number.next("Дополнительные сведения"_cp), "ДС"_fld));
    out.push_back(CardSmallGap());
    out.push_back(writtenSection(number.next("Основание прекращения трудового договора (увольнения)"_cp), "УВЛО"_fld));
    out.push_back(CardSmallGap());
    out.push_back(table({CardRow({{1122, cap("Дата увольнения"_cp), 0, Lft}, {3740, val("УВЛЧ"_fld), B}, {9632}})}));
    out.push_back(CardSmallGap());
    // The order's number holds "1245/ЗП-12" on its line.
    out.push_back(table({CardRow({{1683, cap("Приказ (распоряжение) №"_cp), 0, Lft},
                                  {3000, val("УВЛН"_fld), B},
                                  {3374, cap("от"_cp)},
                                  {5992, val("УВЛД"_fld), B},
                                  {9632}})}));
    out.push_back(CardSmallGap());
    std::vector<PrintRow> officer = SignatureRows({1740, 2552, 134, 1701, 134, 3402},
                                                  {"Работник кадровой службы"_cp, ValueOf("КАР"_fld), ValueOf("КАИ"_fld)});
    out.push_back(
        Resized(std::vector<PrintBlock>{Together(table(std::move(officer)))}, kCaptionFont.Size, kBold.Size).front());
    out.push_back(CardSmallGap());
    out.push_back(table({CardRow({{748, cap("Работник"_cp), 0, Lft}, {2618, {}, B}, {9592}}),
                         CardRow({{748}, {2618, cap("личная подпись "_cp), T}, {9592}})}));
    out.push_back(CardGap());
}

}  // namespace

PrintRun CaptionRun(std::string Text) { return {Fixed(std::move(Text)), kCaptionFont}; }

PrintRun TitleRun(std::string Text) { return {Fixed(std::move(Text)), kTitleFont}; }

PrintRun ValueRun(Field Code) { return {ValueOf(Code), kBold}; }

PrintRun LineRun(Field Code) { return {LineValueOf(Code), kBold}; }

PrintRow CardRow(const std::vector<CardCell>& Cells, int Height, PrintVAlign VAlign) {
    PrintRow row{{}, Height, VAlign};
    int left = kRowStart;
    for (const CardCell& cell : Cells) {
        row.Cells.push_back({cell.Right - left, cell.Runs, cell.Borders, cell.Align, cell.Merge});
        left = cell.Right;
    }
    return row;
}

PrintColumns CardColumns(const std::vector<int>& Edges) { return PrintColumns(WidthsOf(Edges, kRowStart)); }

ColumnCell CardColumnCell(std::vector<PrintRun> Runs, unsigned Borders, PrintAlign Align) {
    return {std::move(Runs), 1, 1, Borders, Align};
}

PrintParagraph CardGap() { return {}; }

PrintParagraph CardSmallGap() { return {{CaptionRun({})}}; }

std::vector<PrintBlock> CardFirstPages(const std::string& FormNumber, const EducationDocument& Document) {
    std::vector<PrintBlock> blocks = formHead(FormNumber);
    for (PrintBlock block : {PrintBlock(cardHead()), PrintBlock(cardTitle()), PrintBlock(labourContract()),
                             PrintBlock(itemsOneToSix()), PrintBlock(firstEducation(Document))}) {
        blocks.push_back(std::move(block));
        blocks.push_back(CardGap());
    }
    blocks.push_back(higherEducation());
    return blocks;
}

std::vector<PrintBlock> Postgraduate(PrintText Name, PrintText OkinCode) {
    const PrintColumns head = CardColumns({2992, 8041, kOkinCaptionRight, 9542});
    PrintTable heading = table(head.Rows({
        {{{cap("Послевузовское профессиональное\nобразование"_cp), 1, 2, T | B, Jst},
          CardColumnCell({{std::move(Name), kBold}}, T | B),
          {cap("Код по ОКИН"_cp), 1, 2, T | B | R, Rgt},
          {{{std::move(OkinCode), kBold}}, 1, 2, TLBR}}},
        {{CardColumnCell(cap("аспирантура, адъюнктура, докторантура"_cp), T)}},
    }));
    // The lines' institution, document and year; the document's number and
    // date of issue under it; the direction under the last two; the line's
    // OKSO code closing its block, as the higher education's do. With no
    // line, the code's row stands alone.
    const PrintColumns columns = CardColumns({3345, 5613, 7881, 9554});
    const ColumnCell framed{{}, 1, 1, TLBR, Lft};
    const ColumnCell open{{}, 1, 1, L, Lft};
    auto codeRow = [&](Runs Code) {
        return ColumnRow{{framed, {cap("Код по ОКСО"_cp), 2, 1, TLBR, Rgt}, {std::move(Code), 1, 1, TLBR, Lft}}};
    };
    PrintLines lines{"PanelObrazov2",
                     columns.Rows({
                         {{{cap("Наименование образовательного,\nнаучного учреждения"_cp)},
                           {cap("Документ об образовании, номер, дата выдачи"_cp)},
                           {cap("Год окончания"_cp)},
                           open}},
                         {{{line("ОПУ"_fld), 1, 1, TLBR, Lft}, {line("ОПД"_fld), 1, 1, TLBR, Lft}, {line("ОПДд"_fld)}, open}},
                         {{framed, {{{LineValuesJoined({"ОПДн"_fld, "ОПДВд"_fld}), kBold}}, 1, 1, TLBR, Lft}, {}, open}},
                         {{framed, {cap("Направление или специальность по документу"_cp), 2}, open}},
                         {{framed, {line("ОПДна"_fld), 2}, open}},
                         codeRow(line("ОПК1"_fld)),
                     })};
    lines.NoLineRows = columns.Rows({codeRow({})});
    heading.Rows.back().KeepNext = true;
    return {std::move(heading), KeptWithNext(CardGap()), std::move(lines)};
}

std::vector<PrintBlock> ServiceLength() {
    const PrintParagraph caption{{CaptionRun("8. Стаж работы (по состоянию на "_cp), CaptionRun(" "),
                                  {ValueOf("СГ"_fld), kBoldUnderlined}, CaptionRun(" г.)"_cp)}};
    return {KeptWithNext(caption), KeptWithNext(CardGap()),
            table({ServiceLengthRow("Общий"_cp, "СОД"_fld, "СОМ"_fld, "СОГ"_fld, B),
                   ServiceLengthRow("Непрерывный"_cp, "СНД"_fld, "СНМ"_fld, "СНГ"_fld, T | B)})};
}

PrintRow ServiceLengthRow(const std::string& Kind, Field Days, Field Months, Field Years, unsigned Rule) {
    static const PrintColumns columns = CardColumns({1543, 2280, 4039, 4548, 6540, 7345, 9171, 9578});
    return columns.Row({CardColumnCell(cap(Kind)), CardColumnCell({}, pbNone, Jst), CardColumnCell(val(Days), Rule),
                        CardColumnCell(cap("дней"_cp)), CardColumnCell(val(Months), Rule),
                        CardColumnCell(cap("месяцев"_cp)), CardColumnCell(val(Years), Rule),
                        CardColumnCell(cap("лет"_cp))});
}

std::vector<PrintBlock> FamilyToSignature() {
    std::vector<PrintBlock> out;
    auto add = [&](PrintBlock block) {
        out.push_back(std::move(block));
        out.push_back(CardGap());
    };
    out.push_back(CardGap());
    add(table({CardRow({{2098, cap("9. Состояние в браке"_cp), 0, Lft},
                        {6974, val("СБ"_fld), B},
                        {8505, cap("Код по ОКИН"_cp), R, Jst},
                        {9582, val("СК3"_fld), TLBR}})}));

    // Item 10: the family, one row for each member, under the heading rows
    // that head every page the table goes on to.
    const PrintColumns family = CardColumns({2778, 7994, 9553});
    out.push_back(Heading({family.Row({CardColumnCell(cap("10. Состав семьи:"_cp), B, Lft), CardColumnCell({}, B, Jst),
                                       CardColumnCell({}, B, Jst)}),
                           family.Row({CardColumnCell(cap("Степень родства (ближайшие родственники)"_cp), TLBR),
                                       CardColumnCell(cap("Фамилия, имя, отчество"_cp), TLBR),
                                       CardColumnCell(cap("Год рождения"_cp), TLBR)}),
                           family.NumbersRow(kCaptionFont)}));
    add(PrintLines{"PanelFamily",
                   {family.Row({CardColumnCell(line("СЕР"_fld), TLBR, Lft),
                                CardColumnCell({{LineValuesJoined({"СЕФ"_fld, "СЕИ"_fld, "СЕО"_fld}), kBold}}, TLBR),
                                CardColumnCell(line("СЕД"_fld), TLBR)})}});

    add(table({CardRow({{1496, cap("11. Паспорт: №"_cp), 0, Lft},
                        {3366, {{ValuesJoined({"ФМс"_fld, "ФМн"_fld}), kBold}}, B},
                        {4480, cap("Дата выдачи"_cp)},
                        {7854, val("ФМд"_fld), B},
                        {9583, {}, 0, Jst}}),
               CardRow({{1496, cap("Выдан"_cp), 0, Lft}, {9583, val("ФМв"_fld), B}}),
               CardRow({{9583, cap("наименование органа, выдавшего паспорт"_cp)}}),
               CardRow({{9583, {}, B, Jst}}),
               CardRow({{9583, {}, T | B, Jst}})}));

    // Item 12: the addresses as the editor composes them.
    out.push_back(KeptWithNext(PrintParagraph{cap("12. Адрес места жительства"_cp)}));
    out.push_back(table({CardRow({{935, {}, R, Jst}, {2126, cap("Почтовый индекс"_cp), TLBR}, {9554, {}, L, Jst}}),
                         CardRow({{935, cap("По паспорту"_cp), R},
                                  {2126, {}, TLBR},
                                  {9554, {{DisplayOf("EditARus"), kBold}}, L | B, Lft}})}));
    out.push_back(CardGap());
    out.push_back(table({CardRow({{935, {}, R, Jst}, {2126, cap("Почтовый индекс"_cp), TLBR}, {9554, {}, T | L, Jst}}),
                         CardRow({{935, cap("фактический"_cp), R},
                                  {2126, {}, TLBR},
                                  {9554, {{DisplayOf("EditSpecialPFARus"), kBold}}, L | B, Lft}})}));
    out.push_back(CardGap());
    out.push_back(table(
        {CardRow({{2495, cap("Дата регистрации по месту жительства"_cp), 0, Lft}, {5599, {}, B}, {9568, {}, 0, Jst}})}));
    out.push_back(CardGap());
    add(table({CardRow({{1077, cap("Номер телефона"_cp), 0, Lft}, {3629, val("ПТел"_fld), B}, {9583, {}, 0, Jst}})}));

    // Section II, its heading kept with its items.
    out.push_back(headingParagraph("II. Сведения о воинском учете"_cp));
    out.push_back(KeptWithNext(CardGap()));
    auto military = [](const std::string& Caption, std::optional<Field> Code, unsigned Rule) {
        return CardRow({{3740, cap(Caption), 0, Lft}, {9582, Code ? val(*Code) : Runs{}, Rule}});
    };
    add(table({
        military("1. Категория запаса"_cp, "УКз"_fld, B),
        military("2. Воинское звание"_cp, "УЗ"_fld, T | B),
        military("3. Состав (профиль)"_cp, "УП"_fld, T | B),
        military("4. Полное кодовое обозначение ВУС"_cp, "УКо"_fld, T | B),
        military("5. Категория годности к военной службе"_cp, "УГ"_fld, T | B),
        military("6. Наименование военного комиссариата по месту жительства"_cp, "УК"_fld, T | B),
        military("7. Состоит  на воинском учете:"_cp, std::nullopt, T),
        military("а) общем (номер команды, партии)"_cp, "УО"_fld, B),
        military("б) специальном"_cp, "УС"_fld, T | B),
        // The removal mark stands on its line over its caption, as every
        // value of the section, not over the items' captions.
        military("8."_cp, "УОт"_fld, B),
        CardRow({{3740, {}, 0, Lft}, {9582, cap("отметка о снятии с воинского учета"_cp), T}}),
    }));

    // The personnel officer and the date of drawing up.
    std::vector<PrintRow> officer = SignatureRows({1722, 2268, 134, 2268, 134, 3119},
                                                  {"Работник кадровой службы"_cp, ValueOf("КАР"_fld), ValueOf("КАИ"_fld)});
    officer.front().Cells.front().Align = Ctr;
    add(Resized(std::vector<PrintBlock>{Together(table(std::move(officer)))}, kCaptionFont.Size, kBold.Size).front());
    out.push_back(table({CardRow({{3139, val("КАД"_fld), B}, {9603, {}, 0, Jst}})}));
    out.push_back(CardGap());
    return out;
}

std::vector<PrintBlock> LaterSections(bool ClassRanks) {
    std::vector<PrintBlock> out;
    Numbering number;
    transfers(out, number, ClassRanks);
    if (ClassRanks) classRanks(out, number);
    attestation(out, number);
    qualification(out, number);
    retraining(out, number);
    awards(out, number, ClassRanks);
    leave(out, number);
    benefits(out, number);
    closingBlocks(out, number);
    return out;
}

PrintForm CardPrintForm(const std::string& FormNumber, const std::vector<std::vector<PrintBlock>>& Parts) {
    PrintForm form{.Office = {.Info = FormInfo(FormNumber, {})}, .Blocks = {}};
    for (const std::vector<PrintBlock>& part : Parts) form.Blocks = Joined(form.Blocks, part);
    return form;
}

}  // namespace personalcard
