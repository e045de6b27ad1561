// The fields of the package's tables that the card index reads and writes,
// with their card fields (Windows-1251 codes), in the order in which a
// card is written: Rostum.dbf, one record per employee keyed by CODE (the
// tab number), and Period.dbf, the service periods of every employee, any
// number per CODE. A field a table lacks is skipped on write and reads as
// empty.
#pragma once

#include <array>
#include <string_view>

namespace fw {

inline constexpr std::string_view kRostumDbf = "Rostum.dbf";
inline constexpr std::string_view kPeriodDbf = "Period.dbf";
inline constexpr std::string_view kOldKeyField = "CODE";

// How a card value becomes the package's text.
enum class OldWrite {
    Same,         // unchanged
    Sex,          // OldSexOf
    Date,         // DD.MM.YYYY as shown (a text kept as typed stays so)
    PeriodDate,   // OldDateOf: empty when no valid date
    DocumentName, // the kind's name in Document.cod
    Status,       // OldStatusOf
    CountryName,  // the citizenship country's name
    RegionName,   // the name, a blank and the full name of the abbreviation
    AbbrFull,     // the upper-cased full name of the abbreviation
    InvalidTerm,  // OldInvalidTermOf of the card's two fields
    CategoryName, // the category's name
    Taxation,     // OldTaxationOf
};

// How a period's text becomes the card's value (the card fill).
enum class OldRead {
    Same,        // unchanged
    PeriodDate,  // PeriodDateOfOld
    Count,       // PeriodCountOfOld
    Rate,        // PeriodRateOfOld
};

struct TOldField {
    std::string_view Name;
    std::string_view Card;   // the card field the value comes from
    std::string_view Card2;  // a second one (the abbreviation, the term's end)
    OldWrite Write = OldWrite::Same;
    OldRead Read = OldRead::Same;  // Period.dbf only
};

const std::array<TOldField, 54>& RostumFields();
// CODE first (the tab number), then the period's thirteen columns.
const std::array<TOldField, 14>& PeriodFields();

}  // namespace fw
