/*
 * Two compile-time tables give, in write order, each package field's name, its card field codes
 * and its conversions. Rostum's write conversions vary by field. Period's fields are written
 * unchanged except the two dates, and only Period's entries name a read conversion. Each function
 * returns its one static array, which lasts for the whole program. Entries with four values take
 * OldRead::Same from the member default. An empty Card2 means the field comes from one card field.
 */
#include "OldFields.h"

#include "text/cp1251.h"

namespace fw {

using om::operator""_cpv;

// The size must equal the count of entries: one entry too many fails to compile, and one too few
// would leave a trailing field with an empty name. The _cpv literals yield string_views, which the
// constexpr table needs.
const std::array<TOldField, 54>& RostumFields() {
    static constexpr std::array<TOldField, 54> fields = {{
        {"CODE", "ФН"_cpv, {}, OldWrite::Same},
        {"SURNAME", "ФФ"_cpv, {}, OldWrite::Same},
        {"NAME", "ФИ"_cpv, {}, OldWrite::Same},
        {"NAME2", "ФО"_cpv, {}, OldWrite::Same},
        {"SEX", "ФП"_cpv, {}, OldWrite::Sex},
        {"INN", "ФИНН"_cpv, {}, OldWrite::Same},
        {"RSN", "ФПФН"_cpv, {}, OldWrite::Same},
        {"BORNDATE", "ФДр"_cpv, {}, OldWrite::Date},
        {"DOCUM", "ФМ"_cpv, {}, OldWrite::DocumentName},
        {"DOCSER", "ФМс"_cpv, {}, OldWrite::Same},
        {"DOCNUM", "ФМн"_cpv, {}, OldWrite::Same},
        {"DOCDATE", "ФМд"_cpv, {}, OldWrite::Date},
        {"DOCGIVE", "ФМв"_cpv, {}, OldWrite::Same},
        {"STATUS", "ФС"_cpv, {}, OldWrite::Status},
        {"STATUSDOC", "ФСм"_cpv, {}, OldWrite::Same},
        {"CITIZEN", "ФГ"_cpv, {}, OldWrite::CountryName},
        {"COUNTRY", "РСН"_cpv, {}, OldWrite::Same},
        {"POSTIND", "РИ"_cpv, {}, OldWrite::Same},
        {"REGION", "РРН"_cpv, "РРС"_cpv, OldWrite::RegionName},
        {"DISTRICT", "РЙН"_cpv, {}, OldWrite::Same},
        {"CITY", "РГН"_cpv, {}, OldWrite::Same},
        {"TOWNN", "РПН"_cpv, {}, OldWrite::Same},
        {"TOWNC", "РПС"_cpv, {}, OldWrite::AbbrFull},
        {"STREETN", "РУН"_cpv, {}, OldWrite::Same},
        {"STREETC", "РУС"_cpv, {}, OldWrite::AbbrFull},
        {"HOUSE", "РД"_cpv, {}, OldWrite::Same},
        {"BUILDING", "РО"_cpv, {}, OldWrite::Same},
        {"FLAT", "РК"_cpv, {}, OldWrite::Same},
        {"MS_NOM", "ИН"_cpv, {}, OldWrite::Same},
        {"MS_GRUP", "ИГ"_cpv, {}, OldWrite::Same},
        {"MS_DATE", "ИД"_cpv, {}, OldWrite::Date},
        {"MS_SROC", "ИДН"_cpv, "ИДК"_cpv, OldWrite::InvalidTerm},
        {"TEL", "ПТел"_cpv, {}, OldWrite::Same},
        {"CATEGORY", "ПКат"_cpv, {}, OldWrite::CategoryName},
        {"FCOUNTRY", "ПРСН"_cpv, {}, OldWrite::Same},
        {"FPOSTIND", "ПРИ"_cpv, {}, OldWrite::Same},
        {"FREGION", "ПРРН"_cpv, "ПРРС"_cpv, OldWrite::RegionName},
        {"FDISTRICT", "ПРЙН"_cpv, {}, OldWrite::Same},
        {"FCITY", "ПРГН"_cpv, {}, OldWrite::Same},
        {"FTOWNN", "ПРПН"_cpv, {}, OldWrite::Same},
        {"FTOWNC", "ПРПС"_cpv, {}, OldWrite::AbbrFull},
        {"FSTREETN", "ПРУН"_cpv, {}, OldWrite::Same},
        {"FSTREETC", "ПРУС"_cpv, {}, OldWrite::AbbrFull},
        {"FHOUSE", "ПРД"_cpv, {}, OldWrite::Same},
        {"FBUILDING", "ПРО"_cpv, {}, OldWrite::Same},
        {"FFLAT", "ПРК"_cpv, {}, OldWrite::Same},
        {"BORNCOUNTR", "ПМСН"_cpv, {}, OldWrite::Same},
        {"BORNREGION", "ПМРН"_cpv, {}, OldWrite::Same},
        {"BORNDIST", "ПМЙН"_cpv, {}, OldWrite::Same},
        {"BORNCITY", "ПМПН"_cpv, {}, OldWrite::Same},
        {"BORNTOWNN", "ПМПН"_cpv, {}, OldWrite::Same},
        {"JOB", "ДН"_cpv, {}, OldWrite::Same},
        {"JOBDATE", "ДД"_cpv, {}, OldWrite::Date},
        {"NL", "ЫВУ"_cpv, {}, OldWrite::Taxation},
    }};
    // The same array object on every call.
    return fields;
}

const std::array<TOldField, 14>& PeriodFields() {
    static constexpr std::array<TOldField, 14> fields = {{
        {"CODE", "ФН"_cpv, {}, OldWrite::Same},
        {"FIRST", "С1"_cpv, {}, OldWrite::PeriodDate, OldRead::PeriodDate},
        {"LAST", "С2"_cpv, {}, OldWrite::PeriodDate, OldRead::PeriodDate},
        {"TERRITOR", "СТ"_cpv, {}, OldWrite::Same},
        {"WORK", "СО"_cpv, {}, OldWrite::Same},
        {"LENBASE", "СС"_cpv, {}, OldWrite::Same},
        {"LENMONTH", "СС1"_cpv, {}, OldWrite::Same, OldRead::Count},
        {"LENDAY", "СС2"_cpv, {}, OldWrite::Same, OldRead::Count},
        {"LENOTHER", "ССп"_cpv, {}, OldWrite::Same},
        {"LONGBASE", "СД"_cpv, {}, OldWrite::Same},
        {"LONGMONTH", "СД1"_cpv, {}, OldWrite::Same, OldRead::Count},
        {"LONGDAY", "СД2"_cpv, {}, OldWrite::Same, OldRead::Count},
        {"LONGSTAV", "СДс"_cpv, {}, OldWrite::Same, OldRead::Rate},
        {"POSCODE", "СДк"_cpv, {}, OldWrite::Same},
    }};
    return fields;
}

}  // namespace fw
