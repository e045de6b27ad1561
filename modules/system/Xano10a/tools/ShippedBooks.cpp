// Sources of the codes, all reproduced from the public classifiers:
// income and deduction kinds from the ФНС orders on the codes of income and
// deductions (ММВ-7-11/387@ of 10.09.2015 with the changes of ММВ-7-11/633@
// in force from 26.12.2016; the 400-rouble deduction ended with 2011, the
// child deductions 114-116 were replaced by 126-128 on 26.12.2016); the
// income-tax rates of article 224 of the Tax Code; the payer tariff codes
// and the categories of insured persons from the insurance-contribution
// report of the ФНС (ММВ-7-11/551@ of 10.10.2016, appendices 5 and 7, from
// 2017); identity-document kinds from the ФНС directory of identity
// documents; ОКФС and ОКОПФ; the territorial and special working conditions
// and the additional service-period data of the pension fund's individual
// records (СЗВ-СТАЖ). Books whose codes we cannot state with certainty are
// shipped with their dictionary only.
#include "ShippedBooks.h"

#include <filesystem>

#include "Xano10a/BookFields.h"
#include "Xano10a/DocpUse.h"
#include "Xano10a/MainUse.h"
#include "Xano10a/NBFvUse.h"
#include "db/BookWrite.h"
#include "os/native_name.h"

namespace xano {

namespace {

using om::operator""_cpv;

// A card of a period-coded book.
TCardFields card(std::string_view kod, std::string_view name, std::string_view start = {}, std::string_view end = {}) {
    return {{kKod, kod}, {kName, name}, {kStart, start}, {kEnd, end}};
}

// A tariff card. The funds' rates are left to the tariff editor: they
// changed from year to year while the codes stayed.
TCardFields tariff(std::string_view kod, std::string_view name, std::string_view full, std::string_view start) {
    return {{kNBFvKod, kod}, {kNBFvName, name}, {kNBFvFull, full}, {kNBFvStart, start}};
}

constexpr std::string_view kFrom2002 = "20020101";
constexpr std::string_view kFrom2012 = "20120101";
constexpr std::string_view kTo2016 = "20161225";
constexpr std::string_view kFrom2016 = "20160101";
constexpr std::string_view kFromDec2016 = "20161226";
constexpr std::string_view kFrom2017 = "20170101";

std::vector<TShippedBook> books() {
    return {
        {"Profit.OmB",
         BookKind::Main,
         {
             card("1010", "Дивиденды"_cpv),
             card("2000", "Вознаграждение за выполнение трудовых или иных обязанностей"_cpv),
             card("2002", "Премии за производственные результаты и иные подобные показатели"_cpv, kFromDec2016),
             card("2003", "Вознаграждения, выплачиваемые за счет средств прибыли организации"_cpv, kFromDec2016),
             card("2010", "Выплаты по договорам гражданско-правового характера"_cpv),
             card("2012", "Суммы отпускных выплат"_cpv, kFrom2016),
             card("2300", "Пособия по временной нетрудоспособности"_cpv),
             card("2720", "Стоимость подарков"_cpv),
             card("2760", "Материальная помощь, оказываемая работодателями своим работникам"_cpv),
             card("4800", "Иные доходы"_cpv),
         }},
        {"Deduct.OmB",
         BookKind::Main,
         {
             card("103", "Стандартный вычет 400 рублей"_cpv, {}, "20111231"),
             card("104", "Стандартный вычет 500 рублей"_cpv),
             card("105", "Стандартный вычет 3000 рублей"_cpv),
             card("114", "Вычет на первого ребенка"_cpv, kFrom2012, kTo2016),
             card("115", "Вычет на второго ребенка"_cpv, kFrom2012, kTo2016),
             card("116", "Вычет на третьего и каждого последующего ребенка"_cpv, kFrom2012, kTo2016),
             card("126", "Вычет родителю на первого ребенка"_cpv, kFromDec2016),
             card("127", "Вычет родителю на второго ребенка"_cpv, kFromDec2016),
             card("128", "Вычет родителю на третьего и каждого последующего ребенка"_cpv, kFromDec2016),
             card("311", "Имущественный вычет: расходы на приобретение жилья"_cpv),
             card("312", "Имущественный вычет: проценты по целевым займам (кредитам) на жилье"_cpv),
             card("501", "Вычет из стоимости подарков"_cpv),
             card("503", "Вычет из суммы материальной помощи работникам"_cpv),
         }},
        {"NDFLTax.OmB",
         BookKind::Main,
         {
             card("13", "Налоговая ставка 13%"_cpv),
             card("30", "Налоговая ставка 30%"_cpv),
             card("35", "Налоговая ставка 35%"_cpv),
         }},
        {"OKFS.OmB",
         BookKind::Main,
         {
             card("12", "Федеральная собственность"_cpv),
             card("13", "Собственность субъектов Российской Федерации"_cpv),
             card("14", "Муниципальная собственность"_cpv),
             card("16", "Частная собственность"_cpv),
         }},
        {"OKOPF.OmB",
         BookKind::Main,
         {
             card("12247", "Публичные акционерные общества"_cpv),
             card("12267", "Непубличные акционерные общества"_cpv),
             card("12300", "Общества с ограниченной ответственностью"_cpv),
             card("50102", "Индивидуальные предприниматели"_cpv),
         }},
        {"SPPR.OmB", BookKind::Main, {}},
        {"Ktrf.OmB",
         BookKind::NBFv,
         {
             // The basic tariff stands since the contributions to the pension
             // fund began, so the card indexes of the earlier working years
             // have a code to give their cards.
             tariff("01", "Основной тариф"_cpv,
                    "Плательщики страховых взносов, применяющие основной тариф страховых взносов"_cpv, kFrom2002),
             tariff("02", "УСН, основной тариф"_cpv,
                    "Плательщики, применяющие упрощенную систему налогообложения, уплачивающие страховые взносы "
                    "по основному тарифу"_cpv,
                    kFrom2017),
             tariff("03", "ЕНВД, основной тариф"_cpv,
                    "Плательщики, уплачивающие единый налог на вмененный доход, уплачивающие страховые взносы "
                    "по основному тарифу"_cpv,
                    kFrom2017),
             tariff("06", "Информационные технологии"_cpv,
                    "Организации, осуществляющие деятельность в области информационных технологий"_cpv, kFrom2017),
         }},
        {"Category.OmB",
         BookKind::Main,
         {
             card("НР"_cpv, "Наемные работники"_cpv),
             card("ВЖНР"_cpv, "Временно проживающие иностранные граждане и лица без гражданства"_cpv),
             card("ВПНР"_cpv, "Временно пребывающие иностранные граждане и лица без гражданства"_cpv),
         }},
        {"DocumFNS.OmB",
         BookKind::Main,
         {
             card("21", "Паспорт гражданина Российской Федерации"_cpv),
             card("03", "Свидетельство о рождении"_cpv),
             card("07", "Военный билет"_cpv),
             card("10", "Паспорт иностранного гражданина"_cpv),
             card("12", "Вид на жительство в Российской Федерации"_cpv),
             card("14", "Временное удостоверение личности гражданина Российской Федерации"_cpv),
             card("15", "Разрешение на временное проживание в Российской Федерации"_cpv),
             card("91", "Иные документы"_cpv),
         }},
        {"Territor.OmB",
         BookKind::Main,
         {
             card("РКС"_cpv, "Районы Крайнего Севера"_cpv),
             card("МКС"_cpv, "Местности, приравненные к районам Крайнего Севера"_cpv),
         }},
        {"WorkCond.OmB",
         BookKind::Main,
         {
             card("27-1", "Работа с особо вредными и особо тяжелыми условиями труда (Список N 1)"_cpv),
             card("27-2", "Работа с тяжелыми условиями труда (Список N 2)"_cpv),
         }},
        {"StagOsn.OmB", BookKind::Main, {}},
        {"StagDop.OmB",
         BookKind::Main,
         {
             card("ВРНЕТРУД"_cpv, "Период временной нетрудоспособности"_cpv),
             card("ДЕТИ"_cpv, "Отпуск по уходу за ребенком до полутора лет"_cpv),
             card("ДЛДЕТИ"_cpv, "Отпуск по уходу за ребенком от полутора до трех лет"_cpv),
             card("НЕОПЛ"_cpv, "Отпуск без сохранения заработной платы"_cpv),
         }},
        {"DosrPens.OmB", BookKind::Main, {}},
    };
}

bool boundsValid(BookKind kind, const std::vector<TCardFields>& cards, std::string& problem) {
    const fw::TPeriodFields& period = BookPeriod(kind);
    for (const TCardFields& fields : cards)
        for (const auto& [name, value] : fields)
            if ((name == period.Start || name == period.End) && !fw::PeriodBoundValid(value)) {
                problem = "the bound " + std::string(value) + " is not a date";
                return false;
            }
    return true;
}

}  // namespace

const std::vector<TShippedBook>& ShippedBooks() {
    static const std::vector<TShippedBook> all = books();
    return all;
}

std::unique_ptr<om::TOmBUseIt> BookSchemaNew(BookKind Kind) {
    switch (Kind) {
        case BookKind::Docp: return std::make_unique<TDocpUse>();
        case BookKind::NBFv: return std::make_unique<TNBFvUse>();
        case BookKind::Main: break;
    }
    return std::make_unique<TMainUse>();
}

bool BookWrite(const std::string& File, BookKind Kind, const std::vector<TCardFields>& Cards, std::string& Problem) {
    if (!boundsValid(Kind, Cards, Problem)) return false;
    std::unique_ptr<om::TOmBUseIt> schema = BookSchemaNew(Kind);
    if (om::BookWriteAfresh(*schema, File, Cards)) return true;
    Problem = "not written";
    return false;
}

bool ShippedBooksWrite(const std::string& Folder, std::string& Problem) {
    std::error_code ignored;
    std::filesystem::create_directories(os::toNative(Folder), ignored);
    for (const TShippedBook& book : ShippedBooks())
        if (!BookWrite(Folder + std::string(book.File), book.Kind, book.Cards, Problem)) {
            Problem = std::string(book.File) + ": " + Problem;
            return false;
        }
    return true;
}

}  // namespace xano
