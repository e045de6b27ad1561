// The printed labour contract: the title, thirteen numbered clauses with
// the contract's values (of the kind, the probation and the working time
// only the chosen option), and the signature table of the employer and
// the worker. The contract has no unified form.
#include "Contract.h"

#include "text/cp1251.h"

namespace pado09a {

using namespace fw;
using om::operator""_cp;

namespace {

// kText is the default font, and the other fonts set only the members that differ from it, so each
// shares kText's face and size unless it overrides them.
constexpr PrintFont kText{};                                   // Arial 10
constexpr PrintFont kValue{.Bold = true, .Underline = true};   // Arial 10 bold underlined
constexpr PrintFont kSmall{.Size = 16};                         // Arial 8
constexpr PrintFont kTitle{.Bold = true, .Underline = true, .Size = 24};
constexpr PrintAlign kCentre = PrintAlign::Centre;

// Fixed text defaults to kText. value prints a field's value through ValueOf in kValue, so every
// filled-in value stands out from the fixed wording around it.
PrintRun text(const std::string& Text, PrintFont Font = kText) { return {Fixed(Text), Font}; }
PrintRun value(Field Code) { return {ValueOf(Code), kValue}; }

PrintParagraph line(std::vector<PrintRun> Runs, PrintAlign Align = PrintAlign::Left) { return {std::move(Runs), Align}; }
// A paragraph only for the chosen radio button When.
PrintParagraph chosen(Field When, std::vector<PrintRun> Runs) {
    // Every run of the paragraph shares the one condition, so a label and the value beside it
    // print together or not at all.
    return {std::move(Runs), PrintAlign::Left, When.text()};
}
// A small, centred line that goes under the value line it names.
PrintParagraph caption(const std::string& Text) { return line({text(Text, kSmall)}, kCentre); }
// An empty line of Size half-points: the spacer is 6 points.
PrintParagraph gap(int Size = 12) { return line({text({}, {.Size = Size})}); }
// Unlike gap, this paragraph has no runs at all and sets no size of its own.
PrintParagraph empty() { return line({}); }

// Values each followed by a blank.
std::vector<PrintRun> valuesEachBlank(std::vector<PrintRun> Runs, std::initializer_list<Field> Codes) {
    // Runs is taken by value and appended to, so a prefix such as "в лице " comes first. The blank
    // after each value is in kValue too, so the underline runs on past the value. Three codes add
    // six runs after the prefix.
    for (Field code : Codes) {
        Runs.push_back(value(code));
        Runs.push_back(text(" ", kValue));
    }
    return Runs;
}

// Values separated by blanks, in Font.
std::vector<PrintRun> joined(std::initializer_list<Field> Codes, PrintFont Font) {
    std::vector<PrintRun> runs;
    for (Field code : Codes) {
        // A separator goes in only before the second and later values, so there is no leading or
        // trailing blank. Three codes give five runs, and an empty list gives an empty vector.
        if (!runs.empty()) runs.push_back({Fixed(" "), Font});
        runs.push_back({ValueOf(code), Font});
    }
    return runs;
}

// The title, then a blank line at the title's size, then the employer, its representative and the
// worker, each followed by its small caption.
std::vector<PrintBlock> parties() {
    return {line({text("ТРУДОВОЙ ДОГОВОР"_cp, kTitle)}, kCentre),
            line({text({}, kTitle)}, kCentre),
            line({text("1. Предприятие (организация) "_cp), value("ОНА"_fld)}),
            caption("(наименование)"_cp),
            line(valuesEachBlank({text("в лице "_cp)}, {"ОФ"_fld, "ОИ"_fld, "ОО"_fld})),
            caption("(должность, фамилия, имя, отчество)"_cp),
            line({text(" , именуемое в дальнейшем \"Предприятие\""_cp)}),
            line(valuesEachBlank({text("и гражданин "_cp)}, {"ФФ"_fld, "ФИ"_fld, "ФО"_fld})),
            caption("(фамилия, имя, отчество)"_cp),
            line({text(" , именуемый в дальнейшем \"Работник\""_cp)}),
            line({text("заключили настоящий договор о нижеследующем:"_cp)})};
}

std::vector<PrintBlock> hiring() {
    std::vector<PrintRun> worker{text("2. Работник "_cp)};
    // The worker's names come from joined, unlike in parties, so they carry no trailing blank.
    // Each run is moved out of the temporary vector onto the "2. Работник " prefix.
    for (PrintRun& run : joined({"ФФ"_fld, "ФИ"_fld, "ФО"_fld}, kValue)) worker.push_back(std::move(run));
    return {line(std::move(worker)),
            caption("(фамилия, имя, отчество)"_cp),
            line({text("принимается на работу "_cp), value("Д1СП"_fld)}),
            caption("(наименование структурного подразделения предприятия: цех, отдел, лаборатория и т. д.)"_cp),
            gap(16),
            line({text("по профессии, должности "_cp), value("Д1Дол"_fld)}),
            caption("(полное наименование профессии, должности)"_cp),
            line({text("квалификации "_cp), value("Д1К"_fld)}),
            caption("(разряд, квалификация, категория)"_cp),
            line({text("3. Договор является:"_cp)}),
            line({value("Д1Осн"_fld)}),
            gap()};
}

// A caption set off to the right under its value line by blanks.
PrintParagraph captionAfter(Field When, int Blanks, const std::string& Text) {
    // Blanks leading spaces push the caption to the right, 59 or 74 of them below. The caption
    // carries the same When as the value line above it, so both drop out together.
    return chosen(When, {text(std::string(Blanks, ' ') + Text, kSmall)});
}

std::vector<PrintBlock> kindAndTerm() {
    // Each kind of contract is its own conditional paragraph, and the editor stores only one of
    // the three flags. The start and end lines of clause 5 print whatever kind is chosen.
    return {line({text("4. Вид договора:"_cp)}),
            chosen("Д1Нео"_fld, {text("на неопределенный срок (бессрочный)"_cp, kValue)}),
            chosen("Д1Опр"_fld, {text("на определенный срок (срочный) "_cp, kValue), value("Д1ПОп"_fld)}),
            captionAfter("Д1Опр"_fld, 59, "(указать причину заключения договора)"_cp),
            chosen("Д1ХР1"_fld, {text("на время выполнения определенной работы  "_cp, kValue), value("Д1ХР2"_fld)}),
            captionAfter("Д1ХР1"_fld, 74, "(указать какой)"_cp),
            line({text("5. Срок действия договора:"_cp)}),
            line({text("Начало работы "_cp), value("Д1СН"_fld)}),
            line({text("Окончание работы "_cp), value("Д1СО"_fld)}),
            gap()};
}

// "а) без испытания; " stands on the caption's line when chosen.
PrintRun withoutProbation() {
    // The run is worked out from the values at print time. An empty value gives an empty string,
    // so the caption stands alone and centred; any non-empty value puts the prefix before it on
    // the same line.
    return {Computed([](const PrintValues& Values) {
                return Values.Value("Д1Без"_cpv).empty() ? std::string() : "а) без испытания; "_cp;
            }),
            kSmall};
}

std::vector<PrintBlock> probationAndDuties() {
    // Both the 12 half-point spacer and the "б) " line depend on the same choice, so without it
    // the caption follows the heading directly.
    return {line({text("6. Срок испытания:"_cp)}),
            chosen("Д1С"_fld, {text({}, {.Size = 12})}),
            chosen("Д1С"_fld, {text("б) "_cp), value("Д1ПС"_fld)}),
            line({withoutProbation(), text("(продолжительность испытательного срока)"_cp, kSmall)}, kCentre),
            line({text("7. Работник должен выполнять следующие обязанности:"_cp)}),
            line({value("Д1Обр"_fld)}, kCentre),
            caption("(указываются основные характеристики работы и требования к их выполнению)"_cp),
            gap(16),
            line({text("8. Предприятие обязано организовать труд работника, создать условия для безопасного и "
                       "эффективного труда, оборудовать рабочее место в соответствии с правилами охраны труда и "
                       "техники безопасности, своевременно выплачивать обусловленную договором заработную плату."_cp)}),
            line({value("Д1Мер"_fld)}, kCentre),
            caption("(указываются конкретные меры по организации производственного процесса, оборудованию "
                    "рабочего места)"_cp),
            gap(16),
            line({text("9. Обязанность работодателя по обеспечению условий труда на рабочем месте с указанием "
                       "достоверных характеристик, предоставляемых компенсации и льгот работнику за тяжелые работы с "
                       "вредными, особо вредными или опасными условиями труда."_cp)}),
            line({value("Д2ОР"_fld)}, kCentre)};
}

std::vector<PrintBlock> timePayLeave() {
    // The three working-time options are conditional; only the hourly option adds a small empty
    // line after itself. The pay and leave lines always print.
    return {gap(),
            line({text("10. Особенности режима рабочего времени:"_cp)}),
            chosen("Д2НД"_fld, {text("неполный рабочий день "_cp), value("Д2НРД"_fld)}),
            chosen("Д2НН"_fld, {text("неполная рабочая неделя "_cp), value("Д2НРН"_fld)}),
            chosen("Д2ПР"_fld, {text("почасовая работа "_cp), value("Д2РП"_fld)}),
            chosen("Д2ПР"_fld, {text({}, kSmall)}),
            gap(),
            line({text("11. Работнику устанавливается:"_cp)}),
            line({text("должностной оклад (тарифная сетка) "_cp), value("Д2ОМ"_fld), text(" руб. в месяц"_cp)}),
            line({text("или "_cp), value("Д2ОЧ"_fld), text(" руб. за 1 час работ"_cp)}),
            line({text("надбавка  (доплаты и другие выплаты) "_cp), value("Д2ОП"_fld),
                  text(" руб. (в % к ставке, окладу);"_cp)}),
            empty(),
            line({text("12. Работнику устанавливается ежегодный оплачиваемый отпуск продолжительностью:"_cp)}),
            line({text("основной "_cp), value("Д2ОО"_fld), text(" рабочих дней;"_cp)}),
            line({text("дополнительный "_cp), value("Д2ОД"_fld), text(" рабочих дней."_cp)}),
            empty(),
            line({text("13. Другие условия договора, связанные со спецификой труда "_cp),
                  {ValueOf("Д2УД"_fld), kBold}}),
            empty()};
}

// Widths of the cells, laid side by side: the employer's ends at 4763, the gap's at 4876, and the
// worker's at 9639.
constexpr int kSide = 4763;  // the employer's and the worker's cells
constexpr int kGap = 113;

PrintRow signatureRow(std::vector<PrintRun> Employer, std::vector<PrintRun> Worker) {
    // The two outer cells have top and bottom borders, so each row draws rules above and below its
    // text. The middle cell is empty and has no border, keeping the two columns apart.
    return {{{kSide, std::move(Employer), pbTop | pbBottom, kCentre},
             {kGap, {}, pbNone, kCentre},
             {kSide, std::move(Worker), pbTop | pbBottom, kCentre}},
            0,
            PrintVAlign::Centre};
}

PrintRow captionRow(const std::string& Employer, const std::string& Worker) {
    return signatureRow({text(Employer, kSmall)}, {text(Worker, kSmall)});
}

PrintRow valueRow(Field Employer, Field Worker) {
    // Values here are bold but not underlined, unlike the values in the body.
    return signatureRow({{ValueOf(Employer), kBold}}, {{ValueOf(Worker), kBold}});
}

PrintTable signatures() {
    // Nine rows: the headings, the names, their caption, the addresses, an empty signature row,
    // its caption, the dates and their caption. The worker's row also joins the post and three
    // further codes after the names.
    return {{signatureRow({text("Предприятие (работодатель):"_cp, kBold)}, {text("Работник:"_cp, kBold)}),
             signatureRow(joined({"ОНА"_fld, "ОД"_fld}, kBold),
                          joined({"ФФ"_fld, "ФИ"_fld, "ФО"_fld, "Д1Дол"_fld, "ФМс"_fld, "ФМн"_fld, "ФМд"_fld}, kBold)),
             captionRow("(ф., и., о. должность)"_cp, "(ф., и., о. должность, паспортные данные)"_cp),
             valueRow("Д2АР"_fld, "Д2АЛ"_fld),
             captionRow("(адрес)"_cp, "(адрес)"_cp),
             signatureRow({}, {}),
             captionRow("(подпись)"_cp, "(подпись)"_cp),
             valueRow("Д2ДСР"_fld, "Д2ДСЛ"_fld),
             captionRow("(дата)"_cp, "(дата)"_cp)}};
}

// The template's header as the word processor saved it: its plain styles
// over Times New Roman and Arial, A4 with margins of 2 cm all round, tab
// stops every 709 twips, header and footer 709 from the edge, the page
// shown at 80 per cent, and the information a version number alone.
constexpr PrintPage kPage{.MarginTop = 1134, .DefaultTab = 709, .HeaderFooter = 709};
const PrintOffice kOffice{.FontBase = 36, .InfoVersion = 24613, .Zoom = 80, .Styles = OfficeStyles::Heading};

}  // namespace

PrintForm Printed() {
    // Blocks starts empty and is filled in print order. Page and Office come from the constants
    // above.
    PrintForm form{.Page = kPage, .Office = kOffice, .Blocks = {}};
    // The order of this list is the order of the clauses on the page. Each section's blocks are
    // moved into the form as they are produced.
    for (auto part : {parties, hiring, kindAndTerm, probationAndDuties, timePayLeave})
        for (PrintBlock& block : part()) form.Blocks.push_back(std::move(block));
    // The signature table goes last, wrapped in Together, so a page break moves the whole table
    // onto the next page instead of splitting it.
    form.Blocks.push_back(Together(signatures()));
    return form;
}

}  // namespace pado09a
