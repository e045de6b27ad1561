#include "CardPrint.h"

#include <optional>

#include "document/DocumentHead.h"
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

// Where the caption "Код по ОКСО" ends and an education's code begins: the
// code's box holds a code with its qualification ("080109.65") on one
// line, the width taken from the caption beside it.
constexpr int kOksoCaptionRight = 8335;

// Where an education document's series ends and its number begins: the
// number's cell holds a diploma's twelve digits on one line, the series'
// six.
constexpr int kSeriesRight = 6500;
constexpr int kLineSeriesRight = 6200;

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

// The education block from the editor's single values.
PrintTable firstEducation(const EducationDocument& Document) {
    const unsigned TLB = T | L | B;
    return table({
        CardRow({{2992, cap("Наименование образовательного учреждения"_cp), TLBR},
                 {8038, cap("Документ об образовании, о квалификации или\nналичии специальных знаний"_cp), TLBR},
                 {9160, cap("Год окончания"_cp), TLBR},
                 {9529, {}, L | B, Jst, Down}}),
        CardRow({{2992, val("ОУ"_fld), TLBR, Lft},
                 {5544, cap("Наименование"_cp), TLBR},
                 {kSeriesRight, cap("Серия"_cp), TLBR},
                 {8038, cap("Номер"_cp), TLBR},
                 {9160, val("ОДд"_fld), TLBR, Ctr, Down},
                 {9529, {}, TLB, Jst, Above}}),
        CardRow({{2992, {}, TLBR, Lft},
                 {5544, val("ОД"_fld), TLBR},
                 {kSeriesRight, val(Document.Series), TLBR},
                 {8038, val(Document.Number), TLBR},
                 {9160, {}, TLBR, Jst, Above},
                 {9529, {}, TLB, Jst, Above}}),
        CardRow({{2992, cap("Квалификация по документу об образовании"_cp), TLBR},
                 {9160, cap("Направление или специальность по документу"_cp), TLBR},
                 {9529, {}, TLB, Jst, Above}}),
        CardRow({{2992, val("ОДк"_fld), TLBR, Lft}, {9160, val("ОДна"_fld), TLBR}, {9529, {}, TLB, Jst}}),
        CardRow({{2992, {}, TLBR, Lft},
                 {kOksoCaptionRight, cap("Код по ОКСО"_cp), TLBR, Jst, Down},
                 {9529, val("ОК"_fld), TLBR, Ctr, Down}}),
        CardRow({{2992, {}, TLBR, Lft}, {kOksoCaptionRight, {}, TLBR, Jst, Above}, {9529, {}, TLBR, Jst, Above}}),
    });
}

// Seven rows for each line of the higher-education table, each with its
// own captions.
PrintLines higherEducation() {
    const unsigned TLB = T | L | B;
    return {"PanelObrazov1",
            {
                CardRow({{2992, cap("Наименование образовательного учреждения"_cp), TLBR},
                         {7869, cap("Документ об образовании, о квалификации или наличии специальных знаний"_cp), TLBR},
                         {9173, cap("Год окончания"_cp), TLBR},
                         {9542, {}, L | B, Jst, Down}}),
                CardRow({{2992, line("ОВУ"_fld), TLBR, Lft},
                         {4977, cap("Наименование"_cp), TLBR},
                         {kLineSeriesRight, cap("Серия"_cp), TLBR},
                         {7869, cap("Номер"_cp), TLBR},
                         {9173, line("ОВДд"_fld), TLBR, Ctr, Down},
                         {9542, {}, TLB, Jst, Above}}),
                CardRow({{2992, {}, TLBR, Lft},
                         {4977, line("ОВД"_fld), TLBR},
                         {kLineSeriesRight, line("ОВДс"_fld), TLBR},
                         {7869, line("ОВДн"_fld), TLBR},
                         {9173, {}, TLBR, Jst, Above},
                         {9542, {}, TLB, Jst, Above}}),
                CardRow({{2992, cap("Квалификация по документу об образовании"_cp), TLBR},
                         {9173, cap("Направление или специальность по документу"_cp), TLBR},
                         {9542, {}, TLB, Jst, Above}}),
                CardRow({{2992, line("ОВДк"_fld), TLBR, Lft},
                         {9173, line("ОВДна"_fld), TLBR},
                         {9542, {}, TLB, Jst, Above}}),
                CardRow({{2992, {}, TLBR, Lft},
                         {kOksoCaptionRight, cap("Код по ОКСО"_cp), TLBR, Rgt, Down},
                         {9542, line("ОВК1"_fld), TLBR, Ctr, Down}}),
                CardRow({{2992, {}, TLBR, Lft},
                         {kOksoCaptionRight, {}, TLBR, Jst, Above},
                         {9542, {}, TLBR, Ctr, Above}}),
            }};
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
// alignment.
struct Column {
    int Right;
    Runs Value;
    PrintAlign Align = Lft;
};

// A heading cell: a caption over one column or several (Right the last's
// edge), or spanning both heading rows (Down, continued Above).
CardCell head(int Right, const std::string& Text, PrintMerge Merge = PrintMerge::None) {
    return {Right, cap(Text), TLBR, Ctr, Merge};
}

// Two captions, one paragraph each.
CardCell head2(int Right, const std::string& First, const std::string& Second, PrintMerge Merge) {
    return {Right, {CaptionRun(First), {ParagraphBreak()}, CaptionRun(Second)}, TLBR, Ctr, Merge};
}

CardCell spanned(int Right) { return {Right, {}, TLBR, Ctr, Above}; }

PrintRow headRow(std::vector<CardCell> Cells) { return CardRow(Cells, 0, PrintVAlign::Centre); }

// The table's values at ValueSize (half points) where its columns cannot
// give every value its longest typical word at the values' 10 pt, with the
// cell margin Margin.
std::vector<PrintBlock> sectionTable(const std::string& Table, std::vector<PrintRow> Heads,
                                     const std::vector<Column>& Columns, int ValueSize = kBold.Size,
                                     int Margin = kCellMargin) {
    std::vector<CardCell> numbers, values;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        numbers.push_back({Columns[i].Right, cap(std::to_string(i + 1)), TLBR, Lft});
        values.push_back({Columns[i].Right, Columns[i].Value, TLBR, Columns[i].Align});
    }
    Heads.push_back(CardRow(numbers));
    // The column headings and their numbers head every page the table
    // goes on to.
    PrintTable heads = Heading(std::move(Heads), 10, Margin);
    PrintLines lines{Table, {Resized(CardRow(values, 0, PrintVAlign::Centre), ValueSize)}};
    lines.CellMargin = Margin;
    return {std::move(heads), std::move(lines)};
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
                             {headRow({head(1193, "Дата"_cp), head(3443, "Структурное подразделение"_cp),
                                       head(5693,
                                            "Должность (специальность, профессия), разряд, класс (категория) "
                                            "квалификации"_cp),
                                       head(7043, "Тарифная ставка (оклад), надбавка, руб."_cp),
                                       head(8706, "Основание"_cp),
                                       head(9606, "Личная подпись владельца трудовой книжки"_cp)})},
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
                             {headRow({head(1190, "Дата"_cp),
                                       head(4025,
                                            "Квалификационный разряд, классный чин, дипломатический ранг, воинское "
                                            "звание"_cp),
                                       head(5443, "Размер надбавки, руб"_cp), head(8278, "Основание"_cp),
                                       head(9639, "Личная подпись владельца трудовой книжки"_cp)})},
                             {{1190, line("ЗД"_fld), Ctr},
                              {4025, line("ЗН"_fld), Jst},
                              {5443, line("ЗР"_fld), Rgt},
                              {8278, line("ЗО"_fld), Lft},
                              {9639, {}, Lft}}));
    out.push_back(CardGap());
}

void attestation(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Аттестация"_cp)));
    append(out, sectionTable("PanelAttestat",
                             {headRow({head(1644, "Дата аттестации"_cp, Down), head(4592, "Решение комиссии"_cp, Down),
                                       head(7428, "Документ (протокол)"_cp), head(9611, "Основание"_cp)}),
                              headRow({spanned(1644), spanned(4592), head(6010, "номер"_cp), head(7428, "дата"_cp),
                                       head(9611, {})})},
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
// the narrow cell margin.
void qualification(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Повышение квалификации"_cp)));
    append(out, sectionTable(
                    "PanelKvalifik",
                    {headRow({head(1893, "Дата"_cp), head2(3318, "Вид"_cp, "повышения квалификации"_cp, Down),
                              head2(4790, "Наименование"_cp, "образовательного учреждения, место его нахождения"_cp,
                                    Down),
                              head(8485, "Документ (диплом, свидетельство)"_cp), head(9603, "Основание"_cp, Down)}),
                     headRow({head(918, "начала обучения"_cp), head(1893, "окончания обучения"_cp), spanned(3318),
                              spanned(4790), head(6235, "наименование"_cp), head(7510, "серия, номер"_cp),
                              head(8485, "дата"_cp), spanned(9603)})},
                    {{918, line("КДНо"_fld), Ctr},
                     {1893, line("КДОо"_fld), Ctr},
                     {3318, line("КВП"_fld), Ctr},
                     {4790, {{LineValuesJoined({"КНУ"_fld, "КМН"_fld}), kBold}}, Ctr},
                     {6235, line("КДН"_fld), Ctr},
                     {7510, {{LineValuesJoined({"КСД"_fld, "КНД"_fld}), kBold}}, Ctr},
                     {8485, line("КД"_fld), Ctr},
                     {9603, line("КО"_fld), Ctr}},
                    kSmallValueSize, kNarrowMargin));
    out.push_back(CardSmallGap());
}

// The columns share the width by what they hold: three dates,
// "Делопроизводство", a document's name, a diploma's twelve digits after its
// series, an order's number.
void retraining(std::vector<PrintBlock>& out, Numbering& number) {
    headed(out, headingParagraph(number.next("Профессиональная переподготовка"_cp)));
    append(out,
           sectionTable("PanelPrPerepodg",
                        {headRow({head(2233, "Дата"_cp),
                                  head2(4294, "Специальность"_cp, "(направление, профессия)"_cp, Down),
                                  head(8144, "Документ (диплом, свидетельство)"_cp), head(9582, "Основание"_cp, Down)}),
                         headRow({{1088, cap("начала переподготовки "_cp), TLBR, Jst},
                                  {2233, cap("окончания переподготовки"_cp), TLBR, Jst}, spanned(4422),
                                  head(5521, "наименование"_cp), head(6999, "серия, номер"_cp), head(8144, "дата"_cp),
                                  spanned(9582)})},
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
                             {headRow({head(3601, "Наименование награды (поощрения)"_cp, Down),
                                       head(9625, "Документ"_cp)}),
                              headRow({spanned(3601), head(6006, "наименование"_cp), head(8009, "номер"_cp),
                                       head(9625, "дата"_cp)})},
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
                        {headRow({head2(1843, "Вид отпуска"_cp,
                                        "(ежегодный, учебный, без сохранения заработной платы и др.)"_cp, Down),
                                  head(4143, "Период работы"_cp),
                                  head2(5143, "Количество"_cp, "календарных дней отпуска"_cp, Down),
                                  head(7443, "Дата"_cp), head(9624, "Основание"_cp, Down)}),
                         headRow({spanned(1644), head(2993, "с"_cp), head(4143, "по"_cp), spanned(4989),
                                  head(6293, "начала"_cp), head(7443, "окончания"_cp), spanned(9624)})},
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
                             {headRow({head(3100, "Наименование льготы"_cp, Down), head(5750, "Документ"_cp),
                                       head(9639, "Основание"_cp, Down)}),
                              headRow({spanned(3345), head(4500, "номер"_cp), head(5750, "дата выдачи"_cp),
                                       spanned(9639)})},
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

std::vector<PrintBlock> Postgraduate(PrintText Name, PrintText OkinCode, PrintText OksoCode) {
    PrintTable heading = table({
        CardRow({{2992, cap("Послевузовское профессиональное\nобразование"_cp), T | B, Jst, Down},
                 {8041, {{std::move(Name), kBold}}, T | B},
                 {kOkinCaptionRight, cap("Код по ОКИН"_cp), T | B | R, Rgt, Down},
                 {9542, {{std::move(OkinCode), kBold}}, TLBR, Ctr, Down}}),
        CardRow({{2992, {}, T, Jst, Above},
                 {8041, cap("аспирантура, адъюнктура, докторантура"_cp), T},
                 {kOkinCaptionRight, {}, T | R, Jst, Above},
                 {9542, {}, TLBR, Jst, Above}}),
    });
    PrintLines lines{"PanelObrazov2",
                     {
                         CardRow({{3345, cap("Наименование образовательного,\nнаучного учреждения"_cp), TLBR},
                                  {5613, cap("Документ об образовании, номер, дата выдачи"_cp), TLBR},
                                  {7881, cap("Год окончания"_cp), TLBR},
                                  {9554, {}, L, Lft}}),
                         CardRow({{3345, line("ОПУ"_fld), TLBR, Lft},
                                  {5613, line("ОПД"_fld), TLBR, Lft},
                                  {7881, line("ОПДд"_fld), TLBR},
                                  {9554, {}, L, Lft}}),
                         CardRow({{3345, {}, TLBR, Lft},
                                  {5613, line("ОПДн"_fld), TLBR, Lft},
                                  {7881, {}, TLBR},
                                  {9554, {}, L, Lft}}),
                         CardRow({{3345, {}, TLBR, Lft},
                                  {7881, cap("Направление или специальность по документу"_cp), TLBR},
                                  {9554, {}, L, Lft}}),
                         CardRow({{3345, {}, TLBR, Lft}, {7881, line("ОПДна"_fld), TLBR}, {9554, {}, L, Lft}}),
                     }};
    PrintTable code = table({CardRow({{3345, {}, TLBR, Lft},
                                      {7881, cap("Код по ОКСО"_cp), TLBR, Rgt},
                                      {9554, {{std::move(OksoCode), kBold}}, TLBR, Lft}})});
    heading.Rows.back().KeepNext = true;
    return {std::move(heading), KeptWithNext(CardGap()), std::move(lines), std::move(code)};
}

std::vector<PrintBlock> ServiceLength() {
    const PrintParagraph caption{{CaptionRun("8. Стаж работы (по состоянию на "_cp), CaptionRun(" "),
                                  {ValueOf("СГ"_fld), kBoldUnderlined}, CaptionRun(" г.)"_cp)}};
    return {KeptWithNext(caption), KeptWithNext(CardGap()),
            table({ServiceLengthRow("Общий"_cp, "СОД"_fld, "СОМ"_fld, "СОГ"_fld, B),
                   ServiceLengthRow("Непрерывный"_cp, "СНД"_fld, "СНМ"_fld, "СНГ"_fld, T | B)})};
}

PrintRow ServiceLengthRow(const std::string& Kind, Field Days, Field Months, Field Years, unsigned Rule) {
    return CardRow({{1543, cap(Kind)},
                    {2280, {}, 0, Jst},
                    {4039, val(Days), Rule},
                    {4548, cap("дней"_cp)},
                    {6540, val(Months), Rule},
                    {7345, cap("месяцев"_cp)},
                    {9171, val(Years), Rule},
                    {9578, cap("лет"_cp)}});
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
    out.push_back(Heading({CardRow({{2778, cap("10. Состав семьи:"_cp), B, Lft}, {7994, {}, B, Jst},
                                    {9553, {}, B, Jst}}),
                           CardRow({{2778, cap("Степень родства (ближайшие родственники)"_cp), TLBR},
                                    {7994, cap("Фамилия, имя, отчество"_cp), TLBR},
                                    {9553, cap("Год рождения"_cp), TLBR}}),
                           CardRow({{2778, cap("1"), TLBR}, {7994, cap("2"), TLBR}, {9553, cap("3"), TLBR}})}));
    add(PrintLines{"PanelFamily",
                   {CardRow({{2778, line("СЕР"_fld), TLBR, Lft},
                             {7994, {{LineValuesJoined({"СЕФ"_fld, "СЕИ"_fld, "СЕО"_fld}), kBold}}, TLBR},
                             {9553, line("СЕД"_fld), TLBR}})}});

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
