#include "FindErrCard.h"

#include <algorithm>

#include "CheckRules.h"
#include "Rost16a/CardRecord.h"
#include "cardlookup/CardLines.h"
#include "bindings/Xano10a.h"
#include "strings/OmINN.h"
#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cp;
using om::operator""_cpv;
using fw::operator""_fld;

namespace {

std::string v(const om::PropList& card, std::string_view field) { return fw::CardValue(card, field, ""); }

std::string heading(const StoredCard& card) {
    return "(" + card.Number + ") " + card.Surname + " " + card.Name + " " + card.Patronymic;
}

const fw::LineColumns kStatusColumns = {"ФСк"_fld, "ФС1"_fld, "ФС2"_fld};

// Code, first day, last day at 0, 1, 2 of each line (service lines: 0, 1).
std::vector<CheckPeriod> periodsOf(om::PropList& card, const fw::LineColumns& columns, bool coded) {
    std::vector<CheckPeriod> periods;
    for (const fw::CardLine& line : fw::CardLines(card, columns)) {
        const bool data = std::any_of(line.begin(), line.end(), [](const std::string& c) { return !c.empty(); });
        if (!data) continue;
        periods.push_back(coded ? CheckPeriodOf(line[fw::kCodedFirst], line[fw::kCodedLast], line[0])
                                : CheckPeriodOf(line[fw::kServiceFirst], line[fw::kServiceLast]));
    }
    return periods;
}

std::string coded(const CheckPeriod& p) { return "\"" + p.Code + "\" (" + PeriodText(p) + ")"; }

}  // namespace

int BadCharPos(std::string_view Value) {
    for (std::size_t i = 0; i < Value.size(); ++i) {
        const auto c = static_cast<unsigned char>(Value[i]);
        if (c != '-' && c < 128) return int(i) + 1;
    }
    return 0;
}

std::vector<std::string> FindErrCard::Findings(om::PropList& Card) {
    found_.clear();
    tested_ = StoredCardOf(Card);
    if (kinds_.FioBad) names(Card);
    identityNumbers(Card);
    if (kinds_.Doc) document(Card);
    if (kinds_.Addr) address(Card);
    if (kinds_.StagNull && v(Card, "С1"_fld).empty()) found_.push_back("- Нет записи о стаже"_cp);
    if (kinds_.Stag) servicePeriods(Card);
    if (kinds_.Status) statusPeriods(Card);
    if (kinds_.Category) categoryPeriods(Card);
    if (kinds_.NBFv) contributionPeriods(Card);
    if (kinds_.Double) duplicates(tested_);
    return std::move(found_);
}

void FindErrCard::names(const om::PropList& card) {
    const std::pair<fw::Field, std::string_view> names[] = {
        {"ФФ"_fld, "Фамилии"_cpv}, {"ФИ"_fld, "Имени"_cpv}, {"ФО"_fld, "Отчестве"_cpv}};
    for (const auto& [field, word] : names) {
        const std::string value = v(card, field);
        const int pos = BadCharPos(value);
        if (pos == 0) continue;
        const char bad = value[pos - 1];
        found_.push_back("- Недопустимый символ в "_cp + std::string(word) + " (" + value + "): \"" + bad +
                         "\" (Код: "_cp + om::IntToText(static_cast<unsigned char>(bad)) + ") в позиции "_cp +
                         om::IntToText(pos));
    }
}

void FindErrCard::identityNumbers(const om::PropList& card) {
    const std::string inn = v(card, "ФИНН"_fld);
    if (kinds_.Inn && inn.empty()) found_.push_back("- ИНН не указан"_cp);
    if (int code = om::InnCheck(inn); kinds_.InnBad && !inn.empty() && code != om::IdCheckValid)
        found_.push_back("? Неправильный ИНН ("_cp + inn + "): " + om::InnErrorTextChar(inn, code));
    const std::string snils = v(card, "ФПФН"_fld);
    if (kinds_.Pfn && snils.empty()) found_.push_back("- ПФН не указан"_cp);
    if (int code = om::SnilsCheck(snils); kinds_.PfnBad && !snils.empty() && code != om::IdCheckValid)
        found_.push_back("? Неправильный ПФН ("_cp + snils + "): " + om::SnilsErrorTextChar(snils, code));
}

void FindErrCard::document(const om::PropList& card) {
    const std::string kind = v(card, "ФМ"_fld), series = v(card, "ФМс"_fld), number = v(card, "ФМн"_fld);
    if (kind.empty()) {
        found_.push_back("? Документ не выбран из справочника (нет кода документа)"_cp);
    } else if (kind == "21") {
        if (!SeriesTwoPairsCheck(series, number))
            found_.push_back("? Серия и номер указаны неверно (Формат записи: серия \"99 99\" номер \"999999\")"_cp);
    } else {
        if (series.empty()) found_.push_back("- Серия документа не указана"_cp);
        if (number.empty()) found_.push_back("? Номер документа не указан"_cp);
    }
}

void FindErrCard::address(const om::PropList& card) {
    fw::TAddress parts;
    const auto& fields = CardAddressFields();
    for (std::size_t i = 0; i < fields.size(); ++i) parts[i] = v(card, fields[i].text());
    const auto faults = sources_.AddressFaults(parts);
    if (!faults || faults->empty()) return;
    found_.push_back("- Недочеты в Адресе:"_cp);
    for (const std::string& fault : *faults) found_.push_back("  - " + fault);
}

void FindErrCard::servicePeriods(om::PropList& card) {
    const std::vector<CheckPeriod> rows = periodsOf(card, fw::kServiceColumns, false);
    if (int open = OpenCount(rows); open > 1)
        found_.push_back("? Открытых стажей (у которых не указан конец периода): "_cp + om::IntToText(open));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (PeriodsOverlap(rows[i], rows[j]))
                found_.push_back("? Пересекающиеся стажи: ("_cp + PeriodText(rows[i]) + ") и ("_cp +
                                 PeriodText(rows[j]) + ")");
}

void FindErrCard::statusPeriods(om::PropList& card) {
    const std::vector<CheckPeriod> rows = periodsOf(card, kStatusColumns, true);
    if (rows.empty()) return found_.push_back("? \"Статус НДФЛ\" НЕ указан"_cp);
    const std::string status = v(card, "ФС"_fld);
    const int open = OpenCount(rows);
    if (open == 1) {
        const CheckPeriod& row = *std::find_if(rows.begin(), rows.end(), PeriodOpen);
        const std::string differs = "\"Статус НДФЛ\" (Открытый) не совпадает с полем \"Статус\": "_cp + row.Code + " и "_cp;
        switch (OpenStatusVerdict(row.Code, om::StrToIntLead(status))) {
            case StatusVerdict::Agrees: break;
            case StatusVerdict::Contradicts: found_.push_back("? " + differs + status); break;
            case StatusVerdict::NonResidentSpecial: found_.push_back("- " + differs + "2"); break;
            case StatusVerdict::NoCode: found_.push_back("- \"Статус НДФЛ\" (Открытый) НЕ указан"_cp); break;
        }
    } else if (open > 1) {
        found_.push_back("? \"Статусов НДФЛ\" (Открытых, у которых не указан конец периода): "_cp + om::IntToText(open));
    }
    wrongAndOverlapping(rows, "? Неверный период \"Статуса НДФЛ\": "_cp,
                        "? Пересекающиеся периоды \"Статуса НДФЛ\": "_cp);
}

void FindErrCard::contributionPeriods(om::PropList& card) {
    const std::vector<CheckPeriod> rows = periodsOf(card, fw::kContributionColumns, true);
    if (rows.empty()) return found_.push_back("? \"Код взносов внебюджетных фондов\" НЕ указан"_cp);
    const int open = OpenCount(rows);
    const auto last = std::find_if(rows.rbegin(), rows.rend(), PeriodOpen);
    if (open == 0 || last->Code.empty())
        found_.push_back("- \"Код взносов внебюджетных фондов\" (Открытый) НЕ указан"_cp);
    else if (open > 1)
        found_.push_back("- \"Кодов взносов внебюджетных фондов\" (Открытых, у которых не указан конец периода): "_cp +
                         om::IntToText(open));
    wrongAndOverlapping(rows, "? Неверный период \"Кода взносов внебюджетных фондов\": "_cp,
                        "- Пересекающиеся периоды \"Кода взносов внебюджетных фондов\": "_cp);
    if (sources_.Rules.ContributionValidity)
        for (const CheckPeriod& row : rows)
            if (std::string text = ContributionValidityText(row, sources_); !text.empty()) found_.push_back("- " + text);
}

void FindErrCard::categoryPeriods(om::PropList& card) {
    const std::vector<CheckPeriod> rows = periodsOf(card, fw::kCategoryColumns, true);
    if (rows.empty()) return found_.push_back("? ПФР \"Категория\" НЕ указана"_cp);
    const int open = OpenCount(rows);
    const auto last = std::find_if(rows.rbegin(), rows.rend(), PeriodOpen);
    if (open == 0 || last->Code.empty())
        found_.push_back("- ПФР \"Категория\" (Открытая) НЕ указана"_cp);
    else if (const std::string field = v(card, "ПКат"_fld); open == 1 && last->Code != field)
        found_.push_back("? ПФР \"Категория\" (Открытая) не совпадает с полем \"Категория\": "_cp + last->Code +
                         " и "_cp + field);
    else if (open > 1)
        found_.push_back("- ПФР \"Категорий\" (Открытых, у которых не указан конец периода): "_cp +
                         om::IntToText(open));
    wrongAndOverlapping(rows, "? Неверный период ПФР \"Категории\": "_cp,
                        "- Пересекающиеся периоды ПФР \"Категории\": "_cp);
}

void FindErrCard::wrongAndOverlapping(const std::vector<CheckPeriod>& rows, const std::string& wrong,
                                      const std::string& overlapping) {
    for (const CheckPeriod& row : rows)
        if (PeriodWrong(row)) found_.push_back(wrong + coded(row));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (PeriodsOverlap(rows[i], rows[j])) found_.push_back(overlapping + coded(rows[i]) + " и "_cp + coded(rows[j]));
}

void FindErrCard::duplicates(const StoredCard& card) {
    if (const StoredCard* earlier = passed_.Pass(card)) {
        const bool name = card.Surname == earlier->Surname && card.Name == earlier->Name &&
                          card.Patronymic == earlier->Patronymic;
        const bool inn = card.Inn == earlier->Inn, snils = card.Snils == earlier->Snils;
        const bool doc = card.DocKind == earlier->DocKind && card.DocSeries == earlier->DocSeries &&
                         card.DocNumber == earlier->DocNumber;
        const std::string with = " с карточкой: "_cp + heading(*earlier);
        if (name && inn && snils && doc) {
            found_.push_back("- Дублирование"_cp + with);
            found_.push_back("  Совпадение по ФИО, ИНН, ПФН и Документу"_cp);
        } else {
            if (name && !(card.Surname + card.Name + card.Patronymic).empty())
                found_.push_back("- Совпадение по ФИО"_cp + with);
            if (inn && !card.Inn.empty()) found_.push_back("- Совпадение по ИНН"_cp + with);
            if (snils && !card.Snils.empty()) found_.push_back("- Совпадение по ПФН"_cp + with);
            if (doc && !(card.DocKind + card.DocSeries + card.DocNumber).empty())
                found_.push_back("- Совпадение по Документу"_cp + with);
        }
    }
}

}  // namespace rost16a
