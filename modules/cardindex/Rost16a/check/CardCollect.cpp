// The tests of the card check, in the order they run.
#include <algorithm>
#include <array>
#include <functional>

#include "CardCheck.h"
#include "CheckRules.h"
#include "Rost16a/CardRecord.h"
#include "bindings/Xano10a.h"
#include "files/OmFile.h"
#include "strings/OmDate.h"
#include "strings/OmINN.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;
using fw::operator""_fld;

namespace {

// Error codes beyond the original ones: a date given but not valid.
constexpr int kErrorBirthDate = 6;
constexpr int kErrorDocDate = 7;
constexpr int kErrorJobDate = 8;

// Runs the card tests over the editor's values and gathers one report: a heading line, then one
// line per finding, with the first error code and the first warning code. Run moves the result
// out, so each Collector serves one run, as CardCheckCollect uses it.
class Collector {
public:
    Collector(fw::EditorData& Data, const CardCheckSources& Sources) : data_(Data), sources_(Sources) {}

    CardCheckResult Run() {
        // These four are trimmed in place first, so the tests and the report heading built on the
        // first finding read the trimmed text.
        for (const char* edit : {"EditNumber", "EditName", "EditName1", "EditName2"}) trim(edit);
        // The order fixes both the order of report lines and which code ends up in Error and
        // Warning, since only the first of each is kept.
        number();
        names();
        if (sources_.Rules.NameVariants) nameVariants();
        identityNumbers();
        birthDate();
        document();
        citizenship();
        address();
        residence();
        otherDates();
        duplicates();
        servicePeriods();
        statusPeriods();
        if (sources_.Rules.CategoryPeriods) categoryPeriods();
        contributionPeriods();
        return std::move(result_);
    }

private:
    std::string value(std::string_view control) const { return data_.Value(control); }
    std::string kept(std::string_view field) const { return data_.KeptValue(field); }
    // Writes the trimmed text back into Values, so every later read of the control sees it too.
    std::string trim(const char* control) {
        std::string& text = data_.Values[control];
        text = om::StrTrim(text);
        return text;
    }

    void add(bool error, int code, const std::string& text) {
        // The heading goes in only before the first finding, so a card with no findings leaves
        // Report empty.
        if (result_.Report.empty())
            result_.Report.push_back("(" + value("EditNumber") + ") " + value("EditName") + " " + value("EditName1") +
                                     " " + value("EditName2"));
        result_.Report.push_back((error ? "  ? " : "  - ") + text);
        int& first = error ? result_.Error : result_.Warning;
        // Zero stands for none, so only the first code of each kind sticks: warning 3 followed by
        // warning 7 leaves Warning at 3.
        if (first == 0) first = code;
    }
    void error(int code, const std::string& text) { add(true, code, text); }
    void warning(int code, const std::string& text) { add(false, code, text); }

    void number();
    void names();
    void nameVariants();
    void identityNumbers();
    void birthDate();
    void document();
    void citizenship();
    void address();
    void residence();
    void dateTest(const char* control, bool asError, int code, const std::string& what);
    void otherDates();
    void duplicates();
    void servicePeriods();
    void statusPeriods();
    void categoryPeriods();
    void contributionPeriods();
    void contributionValidity(const CheckPeriod& period);
    std::vector<CheckPeriod> periods(std::string_view table, std::size_t code, bool onlyWithData) const;

    fw::EditorData& data_;
    const CardCheckSources& sources_;
    CardCheckResult result_;
};

std::string cardHeading(const StoredCard& card) {
    return "(" + card.Number + ") " + card.Surname + " " + card.Name + " " + card.Patronymic;
}

void Collector::number() {
    const std::string number = value("EditNumber");
    if (number.empty()) return error(3, "Не указан номер карточки (табельный номер)"_cp);
    // Its own code lets the edited card skip itself, so it never clashes with its own stored
    // number.
    const std::string own = value(kCodeControl);
    // Every other card with the number, so that none of them hides behind the first.
    for (const StoredCard& card : sources_.Cards())
        if (card.Number == number && card.Code != own)
            error(3, "Номер ("_cp + number + ") уже используется: "_cp + card.Surname + " " + card.Name + " " +
                         card.Patronymic);
}

void Collector::names() {
    if (value("EditName").empty()) error(1, "Не указана фамилия физического лица"_cp);
    if (value("EditName1").empty()) error(2, "Не указано имя физического лица"_cp);
    if (value("EditName2").empty()) warning(1, "Не указано отчество физического лица"_cp);
}

// Each name part is compared with its kept variant for the tax service, as warning 11, and for the
// pension fund, as warning 12.
void Collector::nameVariants() {
    struct Variant {
        const char* control;
        std::string_view field;
        std::string_view word;
    };
    auto test = [this](int code, std::string_view service, const std::array<Variant, 3>& variants) {
        for (const Variant& v : variants) {
            const std::string variant = kept(v.field);
            // A variant that is empty, equal to the name, or beside an empty name control is no
            // finding.
            if (value(v.control).empty() || variant.empty() || variant == value(v.control)) continue;
            warning(code, std::string(v.word) + " для "_cp + std::string(service) + "\" = \"" + variant + "\"");
        }
    };
    test(11, "ФНС"_cpv, {{{"EditName", "ФФф"_cpv, "Указана \"Фамилия"_cpv},
                         {"EditName1", "ФИф"_cpv, "Указано \"Имя"_cpv},
                         {"EditName2", "ФОф"_cpv, "Указано \"Отчество"_cpv}}});
    test(12, "ПФР"_cpv, {{{"EditName", "ФФп"_cpv, "Указана \"Фамилия"_cpv},
                         {"EditName1", "ФИп"_cpv, "Указано \"Имя"_cpv},
                         {"EditName2", "ФОп"_cpv, "Указано \"Отчество"_cpv}}});
}

// The reason of a failed identity-number check as the card check words it.
std::string idReason(std::string_view text, int code, const std::string& lengthText) {
    if (code == om::IdCheckBadSum) return "Неверная контрольная сумма."_cp;
    if (code == om::IdCheckBadLength) return lengthText;
    // Any other code is taken as the 1-based position of the bad character: code 3 quotes text[2].
    return "Неверный символ \""_cp + text[code - 1] + "\" в позиции: "_cp + om::IntToText(code);
}

void Collector::identityNumbers() {
    const std::string inn = trim("EditINN");
    // An empty INN is not judged, though InnCheck still runs on it.
    if (int code = om::InnCheck(inn); !inn.empty() && code != om::IdCheckValid)
        warning(2, "ИНН указан неверно: "_cp + idReason(inn, code, "Неверная длина (должно быть 12 цифр)."_cp));
    const std::string snils = trim("EditPFN");
    if (int code = om::SnilsCheck(snils); !snils.empty() && code != om::IdCheckValid)
        warning(10, "Номер свидетельства ПФ указан неверно: "_cp +
                        idReason(snils, code, "Неверная длина (должно быть 14 символов формата \"999-999-999 99\")."_cp));
}

void Collector::birthDate() {
    const std::string text = trim("EditDateBorn");
    // An empty birth date is only a warning, while a malformed one is error kErrorBirthDate. Both
    // end the test before the age is counted.
    if (text.empty()) return warning(3, "Дата рождения () указана неверно (неверен формат записи!)"_cp);
    if (const std::string faults = DateFaults(text); !faults.empty())
        return error(kErrorBirthDate, "Дата рождения ("_cp + text + ") указана неверно ("_cp + faults + ")");
    om::TOmDate born;
    int years = 0, months = 0, days = 0;
    // The age runs to today. Only fewer than 18 full years warns, quoting the years, months and
    // days.
    if (born.DMYSet(text) && born.DiffYMD(om::TodayYMD(), years, months, days) && years < 18)
        warning(3, "Возраст меньше 18 лет: Лет="_cp + om::IntToText(years) + " Месяцев="_cp + om::IntToText(months) +
                       " Дней="_cp + om::IntToText(days) + ".");
}

void Collector::document() {
    const std::string kind = kept("ФМ"_fld);
    if (kind.empty())
        warning(4, "Не указан код документа"_cp);
    else if (sources_.DocKindName(kind).empty())
        warning(4, "Нет такого кода документа в справочнике"_cp);
    // Only document kind 21 gets the series and number form check, whether or not the book knows
    // the kind.
    if (kind == "21" && !SeriesTwoPairsCheck(value("EditDocSer"), value("EditDocNum")))
        warning(5, "Серия и номер указаны неверно (Формат записи: серия \"99 99\" номер \"999999\")"_cp);
}

void Collector::citizenship() {
    const std::string code = kept("ФГ"_fld);
    // An empty code and a code the book does not name give the same warning.
    if (code.empty() || sources_.CountryName(code).empty()) warning(6, "Не указано гражданство"_cp);
}

void Collector::address() {
    fw::TAddress parts;
    const auto& fields = CardAddressFields();
    // Parts are filled in CardAddressFields order, so TAddress must hold at least that many.
    for (std::size_t i = 0; i < fields.size(); ++i) parts[i] = kept(fields[i].text());
    const auto faults = sources_.AddressFaults(parts);
    if (!faults || faults->empty()) return;
    // Each fault goes to the report, under one heading warning, and to the log, all with code 7.
    warning(7, "Ошибки реквизита \"Адрес в России\""_cp);
    om::LogWrite(0, "    Ошибки реквизита \"Адрес в России\""_cp);
    for (const std::string& fault : *faults) {
        warning(7, "  " + fault);
        om::LogWrite(0, "      " + fault);
    }
}

void Collector::residence() {
    const std::string code = kept("ЖС"_fld);
    // Without a residence country code, neither the country nor its address is tested.
    if (code.empty()) return;
    if (sources_.CountryName(code).empty()) warning(8, "Не указана страна проживания"_cp);
    // The address is required once a code is given, even when the country name was not found.
    if (om::StrTrim(value("EditAOther")).empty()) warning(9, "Не указан адрес в стране проживания"_cp);
}

void Collector::dateTest(const char* control, bool asError, int code, const std::string& what) {
    const std::string text = trim(control);
    // An empty date is optional and never reported; asError picks error or warning for a bad one.
    if (text.empty()) return;
    if (const std::string faults = DateFaults(text); !faults.empty())
        add(asError, code, what + " (" + text + ") указана неверно ("_cp + faults + ")");
}

void Collector::otherDates() {
    dateTest("EditDocDate", true, kErrorDocDate, "Дата выдачи документа"_cp);
    dateTest("EditInvDate", true, 101, "Дата выдачи документа об инвалидности"_cp);
    dateTest("EditInvDate1", true, 102, "Дата начала срока инвалидности"_cp);
    dateTest("EditInvDate2", true, 103, "Дата окончания срока инвалидности"_cp);
    dateTest("EditJobDate", true, kErrorJobDate, "Дата назначения"_cp);
}

// A stored card is reported when its full name, document, INN or SNILS matches. A matching birth
// date alone never reports a card, but it is listed beside another match.
void Collector::duplicates() {
    const std::string own = value(kCodeControl);
    const std::string birth = value("EditDateBorn");
    const std::string birthYMD = om::DMYToYMDPlain(birth);
    const std::string kind = kept("ФМ"_fld), series = value("EditDocSer"), number = value("EditDocNum");
    const std::string inn = value("EditINN"), snils = value("EditPFN");
    for (const StoredCard& card : sources_.Cards()) {
        // The own card is skipped only when it has a code; a card without one is compared with
        // every stored card.
        if (!own.empty() && card.Code == own) continue;
        const bool name = card.Surname == value("EditName") && card.Name == value("EditName1") &&
                          card.Patronymic == value("EditName2");
        const bool born = !birth.empty() && card.BirthDate == birthYMD;
        // A document matches only when the kind and at least one of series and number are given,
        // and all three agree.
        const bool doc = !kind.empty() && (!series.empty() || !number.empty()) && card.DocKind == kind &&
                         card.DocSeries == series && card.DocNumber == number;
        const bool sameInn = !inn.empty() && card.Inn == inn;
        const bool sameSnils = !snils.empty() && card.Snils == snils;
        if (!(name || doc || sameInn || sameSnils)) continue;
        std::string items;
        auto item = [&items](bool holds, std::string_view word) {
            if (holds) items += (items.empty() ? "" : ", ") + std::string(word);
        };
        item(name, "ФИО"_cpv);
        item(born, "Дата рождения"_cpv);
        item(doc, "Документ"_cpv);
        item(sameInn, "ИНН"_cpv);
        item(sameSnils, "ПФН"_cpv);
        // The matching items come in fixed order, comma-separated, before the other card's
        // heading.
        warning(200, items + " совпадает с "_cp + cardHeading(card));
    }
}

// Column 0 is the start and 1 the end; code gives the code column, with 0 for none since column 0
// is taken. Cells past a short line read empty, so a line without an end becomes an open period.
std::vector<CheckPeriod> Collector::periods(std::string_view table, std::size_t code, bool onlyWithData) const {
    std::vector<CheckPeriod> rows;
    for (const fw::Line& line : data_.LinesOf(table)) {
        auto cell = [&line](std::size_t i) { return i < line.size() ? line[i] : std::string(); };
        bool withData = false;
        for (const std::string& c : line) withData = withData || !om::StrTrim(c).empty();
        // With onlyWithData, lines whose every cell is blank are dropped. Otherwise they count as
        // periods with an empty start and an open end.
        if (onlyWithData && !withData) continue;
        rows.push_back(CheckPeriodOf(cell(0), cell(1), code ? cell(code) : std::string()));
    }
    return rows;
}

// Each overlapping pair i < j, in list order.
void overlapsReport(const std::vector<CheckPeriod>& rows, const std::function<void(const std::string&)>& report) {
    // Compares every pair once, so n rows cost n(n-1)/2 tests; three rows that all overlap give
    // three reports.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (PeriodsOverlap(rows[i], rows[j]))
                report("(" + PeriodText(rows[i]) + ") и ("_cp + PeriodText(rows[j]) + ")");
}

void Collector::servicePeriods() {
    const std::vector<CheckPeriod> rows = periods(kServiceList, 0, false);
    // A single service period can neither clash with another nor be a second open one.
    if (rows.size() < 2) return;
    if (int open = OpenCount(rows); open > 1)
        error(4, "Открытых стажей (у которых не указан конец периода): "_cp + om::IntToText(open));
    overlapsReport(rows, [this](const std::string& pair) { error(5, "Пересекающиеся стажи: "_cp + pair); });
}

void Collector::statusPeriods() {
    const std::vector<CheckPeriod> rows = periods(kStatusList, 2, false);
    // Blank lines count here, so the status is missing only when the list has no lines at all.
    if (rows.empty()) return error(300, "\"Статус НДФЛ\" НЕ указан"_cp);
    // The leading number of the status combo's text plus one is the status compared: a text of 0
    // gives status 1.
    const int status = om::StrToIntLead(value("ComboBoxStatus")) + 1;
    const int open = OpenCount(rows);
    if (open == 1) {
        // With open == 1 the search always finds a row.
        const CheckPeriod& row = *std::find_if(rows.begin(), rows.end(), PeriodOpen);
        const std::string differs = "\"Статус НДФЛ\" (Открытый) не совпадает с полем \"Статус\": "_cp + row.Code + " и "_cp;
        switch (OpenStatusVerdict(row.Code, status)) {
            case StatusVerdict::Agrees: break;
            case StatusVerdict::Contradicts: error(300, differs + om::IntToText(status)); break;
            // Codes 3 to 6 with status 2 only warn, quoting 2 as the status.
            case StatusVerdict::NonResidentSpecial: warning(300, differs + "2"); break;
            case StatusVerdict::NoCode: warning(300, "\"Статус НДФЛ\" (Открытый) НЕ указан"_cp); break;
        }
    } else if (open > 1) {
        error(300, "Открытых \"Статусов НДФЛ\" (у которых не указан конец периода): "_cp + om::IntToText(open));
    }
    for (const CheckPeriod& row : rows)
        if (PeriodWrong(row)) error(301, "Неверный период \"Статуса НДФЛ\": ("_cp + PeriodText(row) + ")");
    overlapsReport(rows, [this](const std::string& pair) {
        error(301, "Пересекающиеся периоды \"Статуса НДФЛ\": "_cp + pair);
    });
}

void Collector::contributionPeriods() {
    const std::vector<CheckPeriod> rows = periods(kContributionList, 2, true);
    if (rows.empty()) return error(320, "\"Код взносов во внебюджетные фонды\" НЕ указан"_cp);
    const int open = OpenCount(rows);
    const auto last = std::find_if(rows.rbegin(), rows.rend(), PeriodOpen);
    // last is rend when no row is open; the open == 0 test comes first, so last is never
    // dereferenced then. With several open rows, only the last one's code is looked at.
    if (open == 0 || last->Code.empty())
        warning(320, "\"Код взносов во внебюджетные фонды\" (Открытый) НЕ указан"_cp);
    else if (open > 1)
        warning(320, "\"Кодов взносов во внебюджетные фонды\" (Открытых, у которых не указан конец периода): "_cp +
                         om::IntToText(open));
    for (const CheckPeriod& row : rows)
        if (PeriodWrong(row))
            error(320, "Неверный период \"Кода взносов во внебюджетные фонды\": ("_cp + PeriodText(row) + ")");
    overlapsReport(rows, [this](const std::string& pair) {
        warning(320, "Пересекающиеся периоды \"Кода взносов во внебюджетные фонды\": "_cp + pair);
    });
    // Each row is checked on its own.
    if (sources_.Rules.ContributionValidity)
        for (const CheckPeriod& row : rows) contributionValidity(row);
}

// The category periods against the card's category field: the one open
// period must carry the field's category.
void Collector::categoryPeriods() {
    const std::vector<CheckPeriod> rows = periods(kCategoryList, 2, true);
    if (rows.empty()) return error(310, "ПФР \"Категория\" НЕ указана"_cp);
    const int open = OpenCount(rows);
    const auto last = std::find_if(rows.rbegin(), rows.rend(), PeriodOpen);
    // The category field is compared only when exactly one period is open; several open periods
    // with a code get the count warning instead.
    if (open == 0 || last->Code.empty())
        warning(310, "ПФР \"Категория\" (Открытая) НЕ указана"_cp);
    else if (const std::string field = om::StrTrim(kept("ПКат"_fld)); open == 1 && last->Code != field)
        error(310, "ПФР \"Категория\" (Открытая) не совпадает с полем \"Категория\": "_cp + last->Code + " и "_cp + field);
    else if (open > 1)
        warning(310, "ПФР \"Категорий\" (Открытых, у которых не указан конец периода): "_cp + om::IntToText(open));
    for (const CheckPeriod& row : rows)
        if (PeriodWrong(row)) error(310, "Неверный период ПФР \"Категории\": ("_cp + PeriodText(row) + ")");
    overlapsReport(rows, [this](const std::string& pair) {
        warning(310, "Пересекающиеся периоды ПФР \"Категории\": "_cp + pair);
    });
}

void Collector::contributionValidity(const CheckPeriod& row) {
    if (std::string text = ContributionValidityText(row, sources_); !text.empty()) warning(320, text);
}

}  // namespace

std::optional<std::string> ContributionValidity(const std::string& Code, const CardCheckSources& Sources) {
    // A code the sources cannot answer stays nullopt, which later reads as not checked.
    auto listed = Sources.ContributionPeriods(Code);
    // Adjacent validity periods count as one, so that a code valid across
    // them is not reported as partly valid.
    if (listed) *listed = fw::TDllXano10a::PeriodsMerge(2, '0', '9', *listed);
    return listed;
}

std::string ContributionValidityText(PeriodView Row, const std::optional<std::string>& Validity) {
    // Without validity data the relation is 0, which ValidityVerdictOf maps to NotChecked, so the
    // text reports the code as not checked with (0).
    const int relation =
        Validity ? fw::TDllXano10a::PeriodRelation(*Validity, std::string(Row.Start), std::string(Row.End)) : 0;
    const ValidityVerdict verdict = ValidityVerdictOf(relation);
    if (verdict == ValidityVerdict::Within) return {};
    const std::string code = "\"Код взносов во внебюджетные фонды\"=\""_cp + std::string(Row.Code) + "\" ";
    const std::string period = "(" + PeriodText(Row) + ")";
    switch (verdict) {
        // Within is listed only so that the switch names every verdict; it has already returned
        // above.
        case ValidityVerdict::Within: break;
        case ValidityVerdict::NotChecked: return code + period + " НЕ ПРОВЕРЕН ("_cp + om::IntToText(relation) + ")";
        case ValidityVerdict::Partly: return code + "действует НЕ ВО ВСЕМ периоде "_cp + period;
        case ValidityVerdict::Outside: return code + "НЕ ДЕЙСТВУЕТ в периоде "_cp + period;
    }
    return {};
}

std::string ContributionValidityText(PeriodView Row, const CardCheckSources& Sources) {
    // Looks the validity up for each row; the instance sources ask their book once per code.
    return ContributionValidityText(Row, ContributionValidity(std::string(Row.Code), Sources));
}

CardCheckResult CardCheckCollect(fw::EditorData& Data, const CardCheckSources& Sources) {
    // A fresh Collector per call, so each check starts with an empty report and zero codes.
    return Collector(Data, Sources).Run();
}

}  // namespace rost16a
