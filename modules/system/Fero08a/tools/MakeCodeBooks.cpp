// Writes the code books of the shipped system folder: small, real extracts
// of the public classifiers that the dBase code books carry (identity
// documents, countries after ОКСМ, taxpayer statuses, the pension fund's
// codes of service periods, income and deduction kinds, the income-tax
// scale). Usage: MakeCodeBooks <system folder with trailing "/">.
#include <cstdio>
#include <string>
#include <vector>

#include "dbf/OzBase.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

using om::operator""_cp;

namespace {

// A table to write: the file name appended to the folder, its field layout, and its rows as texts
// in field order.
struct Book {
    const char* FileName;
    std::vector<om::TOzField> Fields;
    std::vector<std::vector<std::string>> Rows;  // a value per field; numbers already right-aligned
};

// 'C' is the dBase character field type and 'N' the numeric type; the length is the field's width.
om::TOzField text(const char* name, int length) { return {name, 'C', length}; }
om::TOzField number(const char* name, int length) { return {name, 'N', length}; }

const std::vector<om::TOzField> kCodFields = {text("CODE", 10), text("NAME", 160)};
// .MOD books add 8-character START and FINISH fields; tests read an empty value as open on that
// side.
const std::vector<om::TOzField> kModFields = {text("CODE", 10), text("NAME", 160), text("START", 8),
                                              text("FINISH", 8)};
const std::vector<om::TOzField> kTaxKindFields = {text("CODE", 10),  text("NAME", 200),    text("START", 8),
                                                  text("FINISH", 8), text("NDFLRUS", 5), text("NDFL2DED", 5)};
// Each scale row is a band: INFO is the scale code, TAXMIN and TAXMAX the band's bounds (TAXMAX 0
// means no upper bound), TAXVAL the rate, and TAXSUM the tax on everything below TAXMIN. The bands
// chain together: 312000 is 13 % of 2400000, and 702000 is 312000 plus 15 % of 2600000.
const std::vector<om::TOzField> kScaleFields = {text("INFO", 10),    text("START", 8),     text("FINISH", 8),
                                                number("TAXMIN", 15), number("TAXMAX", 15), number("TAXVAL", 6),
                                                number("TAXSUM", 15)};

// Numeric fields hold their digits right-aligned, as dBase writes them.
std::string amount(const char* value) { return om::StrPadLeft(value, ' ', 15); }
// Padded to 6, the width of TAXVAL.
std::string rate(const char* value) { return om::StrPadLeft(value, ' ', 6); }

std::vector<Book> books() {
    // The START value shared by the pension-fund books.
    const std::string pfr = "20020101";
    return {
        {"Document.cod", kCodFields,
         {{"21", "Паспорт гражданина Российской Федерации"_cp},
          {"03", "Свидетельство о рождении"_cp},
          {"07", "Военный билет"_cp},
          {"10", "Паспорт иностранного гражданина"_cp},
          {"12", "Вид на жительство в Российской Федерации"_cp},
          {"14", "Временное удостоверение личности гражданина Российской Федерации"_cp},
          {"15", "Разрешение на временное проживание в Российской Федерации"_cp},
          {"19", "Свидетельство о предоставлении временного убежища на территории Российской Федерации"_cp},
          {"23", "Свидетельство о рождении, выданное уполномоченным органом иностранного государства"_cp},
          {"91", "Иные документы"_cp}}},
        {"Country.cod", kCodFields,
         {{"643", "РОССИЯ"_cp},
          {"031", "АЗЕРБАЙДЖАН"_cp},
          {"051", "АРМЕНИЯ"_cp},
          {"112", "БЕЛАРУСЬ"_cp},
          {"156", "КИТАЙ"_cp},
          {"268", "ГРУЗИЯ"_cp},
          {"276", "ГЕРМАНИЯ"_cp},
          {"398", "КАЗАХСТАН"_cp},
          {"417", "КИРГИЗИЯ"_cp},
          {"498", "МОЛДОВА, РЕСПУБЛИКА"_cp},
          {"762", "ТАДЖИКИСТАН"_cp},
          {"795", "ТУРКМЕНИСТАН"_cp},
          {"804", "УКРАИНА"_cp},
          {"840", "СОЕДИНЕННЫЕ ШТАТЫ"_cp},
          {"860", "УЗБЕКИСТАН"_cp}}},
        {"Status.cod", kCodFields,
         {{"1", "Налоговый резидент Российской Федерации"_cp},
          {"2", "Не являющийся налоговым резидентом Российской Федерации"_cp},
          {"3", "Высококвалифицированный специалист, не являющийся налоговым резидентом Российской Федерации"_cp},
          {"4", "Участник Государственной программы по оказанию содействия добровольному переселению "
                "в Российскую Федерацию соотечественников, не являющийся налоговым резидентом"_cp},
          {"5", "Беженец или получивший временное убежище на территории Российской Федерации, "
                "не являющийся налоговым резидентом"_cp},
          {"6", "Иностранный гражданин, работающий по найму на основании патента"_cp}}},
        {"TERRITOR.MOD", kModFields,
         {{"РКС"_cp, "Районы Крайнего Севера"_cp, pfr, ""},
          {"МКС"_cp, "Местности, приравненные к районам Крайнего Севера"_cp, pfr, ""}}},
        {"WORKCOND.MOD", kModFields,
         {{"27-1", "Работы с особо вредными и особо тяжелыми условиями труда (Список № 1)"_cp, pfr, ""},
          {"27-2", "Работы с тяжелыми условиями труда (Список № 2)"_cp, pfr, ""},
          {"27-3", "Женщины, работающие трактористами-машинистами"_cp, pfr, ""},
          {"27-4", "Женщины, работающие в текстильной промышленности с повышенной интенсивностью и тяжестью"_cp,
           pfr, ""},
          {"27-5", "Работники локомотивных бригад и отдельных категорий, обеспечивающих организацию "
                   "перевозок и безопасность движения"_cp,
           pfr, ""}}},
        {"LENBASE.MOD", kModFields,
         {{"СЕЗОН"_cp, "Работа в течение полного сезона в организациях сезонных отраслей промышленности"_cp, pfr,
           ""}}},
        {"LONGBASE.MOD", kModFields,
         {{"27-ПД"_cp, "Педагогическая деятельность в учреждениях для детей"_cp, pfr, ""},
          {"27-ГД"_cp, "Лечебная и иная деятельность по охране здоровья населения в городах"_cp, pfr, ""},
          {"27-СМ"_cp, "Лечебная и иная деятельность по охране здоровья населения в сельской местности "
                       "и поселках городского типа"_cp,
           pfr, ""}}},
        {"DAYFREE.MOD", kModFields,
         {{"ДЕТИ"_cp, "Отпуск по уходу за ребенком до достижения им возраста полутора лет"_cp, pfr, ""},
          {"ДЛДЕТИ"_cp, "Отпуск по уходу за ребенком от полутора до трех лет"_cp, pfr, ""},
          {"НЕОПЛ"_cp, "Отпуск без сохранения заработной платы"_cp, pfr, ""},
          {"ВРНЕТРУД"_cp, "Период временной нетрудоспособности"_cp, pfr, ""},
          {"КВАЛИФ"_cp, "Повышение квалификации с отрывом от производства"_cp, pfr, ""}}},
        {"PROFIT.MOD", kTaxKindFields,
         {{"2000", "Вознаграждение за выполнение трудовых или иных обязанностей"_cp, "", "", "13", ""},
          {"2002", "Премии за производственные результаты и иные подобные показатели"_cp, "", "", "13", ""},
          {"2010", "Выплаты по договорам гражданско-правового характера"_cp, "", "", "13", ""},
          {"2012", "Суммы отпускных выплат"_cp, "", "", "13", ""},
          {"2300", "Пособия по временной нетрудоспособности"_cp, "", "", "13", ""},
          {"2760", "Материальная помощь, оказываемая работодателями своим работникам"_cp, "", "", "13", "503"}}},
        {"DEDUCT.MOD", kTaxKindFields,
         {{"126", "На первого ребенка в возрасте до 18 лет"_cp, "20161226", "", "13", ""},
          {"127", "На второго ребенка в возрасте до 18 лет"_cp, "20161226", "", "13", ""},
          {"128", "На третьего и каждого последующего ребенка в возрасте до 18 лет"_cp, "20161226", "", "13", ""},
          {"129", "На ребенка-инвалида в возрасте до 18 лет"_cp, "20161226", "", "13", ""},
          {"503", "Материальная помощь работникам, не более 4000 рублей за налоговый период"_cp, "", "", "13",
           "2760"}}},
        // Scale "1": residents; "2": non-residents.
        {"NDFLTAX.MOD", kScaleFields,
         {{"1", "", "20201231", amount("0"), amount("0"), rate("13"), amount("0")},
          {"1", "20210101", "20241231", amount("0"), amount("5000000"), rate("13"), amount("0")},
          {"1", "20210101", "20241231", amount("5000000"), amount("0"), rate("15"), amount("650000")},
          {"1", "20250101", "", amount("0"), amount("2400000"), rate("13"), amount("0")},
          {"1", "20250101", "", amount("2400000"), amount("5000000"), rate("15"), amount("312000")},
          {"1", "20250101", "", amount("5000000"), amount("20000000"), rate("18"), amount("702000")},
          {"1", "20250101", "", amount("20000000"), amount("50000000"), rate("20"), amount("3402000")},
          {"1", "20250101", "", amount("50000000"), amount("0"), rate("22"), amount("9402000")},
          {"2", "", "", amount("0"), amount("0"), rate("30"), amount("0")}}},
    };
}

// Creates the table, opens it and appends one record per row. It stops at the first failed append
// or write, so later rows are not written.
bool write(const std::string& folder, const Book& book) {
    om::TOzBase table;
    table.NameAssign(folder + book.FileName);
    if (!table.TableCreate(book.Fields) || !table.Open()) return false;
    for (const auto& row : book.Rows) {
        // The position after the last record makes the append add a new record at the end.
        if (!table.RecordGoAppend(table.RecordCount + 1)) break;
        // Clears the previous row's values, so any field the row does not set is written empty.
        table.ValuesClear();
        // Field numbers start at 1.
        for (std::size_t k = 0; k < row.size(); ++k) table.ValueSet(static_cast<int>(k + 1), row[k]);
        if (!table.RecordWrite()) break;
    }
    // Checks before closing that every row became a record. Close is still called on a partial
    // write, and the function fails if either check fails.
    const bool complete = table.RecordCount == static_cast<int>(book.Rows.size());
    return table.Close() && complete;
}

}  // namespace

// Exits with 2 on wrong usage, 1 at the first book that cannot be written (later books are
// skipped), and 0 when all are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeCodeBooks <system folder/>\n");
        return 2;
    }
    // The folder argument is joined to each file name as it stands, which is why it needs its
    // trailing slash.
    for (const Book& book : books()) {
        if (write(argv[1], book)) continue;
        std::fprintf(stderr, "MakeCodeBooks: cannot write %s%s\n", argv[1], book.FileName);
        return 1;
    }
    return 0;
}
