// The fields the look-ups read off a card: single values and the period
// lines, each read column by column from the card's aligned multi-valued
// fields. Every value comes back trimmed of blanks (an empty cell is stored
// as one blank).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/PropList.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cpv;

// A period line's columns, in the order the line formats give them.
using LineColumns = std::vector<std::string_view>;
using CardLine = std::vector<std::string>;

// Code, first day, last day.
inline const LineColumns kCategoryColumns = {"ПКа"_cpv, "ПК1"_cpv, "ПК2"_cpv};
// Code, first day, last day and the three contribution signs.
inline const LineColumns kContributionColumns = {"фВк"_cpv, "фВ1"_cpv, "фВ2"_cpv,
                                                 "фВп"_cpv, "фВм"_cpv, "фВс"_cpv};
// First day, last day.
inline const LineColumns kServiceColumns = {"С1"_cpv, "С2"_cpv};
// Number, issue date, group, first day, last day.
inline const LineColumns kInvalidColumns = {"иН"_cpv, "иД"_cpv, "иГ"_cpv, "иДН"_cpv, "иДК"_cpv};

// Where a line's period lies among its columns.
inline constexpr std::size_t kCodedFirst = 1, kCodedLast = 2;      // category, contribution
inline constexpr std::size_t kServiceFirst = 0, kServiceLast = 1;  // length of service
inline constexpr std::size_t kInvalidIssued = 1, kInvalidFirst = 3, kInvalidLast = 4;

inline constexpr std::string_view kCardCode = "К"_cpv;
inline constexpr std::string_view kBirthDate = "ФДр"_cpv;
inline constexpr std::string_view kCitizenship = "ФГ"_cpv;
inline constexpr std::string_view kRussia = "643";

// The first value of Field, trimmed; Default when the card lacks it.
std::string CardValue(const om::PropList& Card, std::string_view Field, std::string_view Default);

// The card's lines of those columns in stored order; a column shorter than
// the others gives empty cells.
std::vector<CardLine> CardLines(om::PropList& Card, const LineColumns& Columns);

}  // namespace fw
