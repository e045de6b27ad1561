// The fields of the reference books: those of the code books (TMainUse),
// those the category-type books add (TDocpUse) and those of the tariff book
// (TNBFvUse).
#pragma once

#include <string_view>

#include "text/cp1251.h"

namespace xano {

using om::operator""_cpv;

// Code books and category-type books.
inline constexpr std::string_view kName = "Н"_cpv;       // name
inline constexpr std::string_view kKod = "КК"_cpv;       // the book's own code of the card
inline constexpr std::string_view kRem = "НК"_cpv;       // comment
inline constexpr std::string_view kStart = "П1"_cpv;     // first day of validity
inline constexpr std::string_view kEnd = "П2"_cpv;       // last day of validity
inline constexpr std::string_view kSort = "ГС"_cpv;      // sort group
inline constexpr std::string_view kTax = "%КК"_cpv;      // income-tax rate letters
inline constexpr std::string_view kRed = "-КК"_cpv;      // internal deduction codes
inline constexpr std::string_view kBlocked = "ЪЗ"_cpv;   // "1": may not be chosen
inline constexpr std::string_view kFullName = "Нп"_cpv;  // category-type books: full name

// The tariff book.
inline constexpr std::string_view kNBFvKod = "КОД"_cpv;    // tariff code
inline constexpr std::string_view kNBFvName = "НАЗ"_cpv;   // short name
inline constexpr std::string_view kNBFvFull = "СБЩ"_cpv;   // full name
inline constexpr std::string_view kNBFvStart = "СТР"_cpv;  // first day
inline constexpr std::string_view kNBFvEnd = "КОН"_cpv;    // last day

}  // namespace xano
