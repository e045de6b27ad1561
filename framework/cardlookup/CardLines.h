// The fields the look-ups read off a card: single values and the period
// lines, each read column by column from the card's aligned multi-valued
// fields. Every value comes back trimmed of blanks (an empty cell is stored
// as one blank).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/PropList.h"
#include "fields/Field.h"

namespace fw {

// A period line's columns, in the order the line formats give them.
using LineColumns = std::vector<Field>;
using CardLine = std::vector<std::string>;

// Code, first day, last day.
inline const LineColumns kCategoryColumns = {"ПКа"_fld, "ПК1"_fld, "ПК2"_fld};
// Code, first day, last day and the three contribution signs.
inline const LineColumns kContributionColumns = {"фВк"_fld, "фВ1"_fld, "фВ2"_fld,
                                                 "фВп"_fld, "фВм"_fld, "фВс"_fld};
// First day, last day.
inline const LineColumns kServiceColumns = {"С1"_fld, "С2"_fld};
// Number, issue date, group, first day, last day.
inline const LineColumns kInvalidColumns = {"иН"_fld, "иД"_fld, "иГ"_fld, "иДН"_fld, "иДК"_fld};

// Where a line's period lies among its columns.
inline constexpr std::size_t kCodedFirst = 1, kCodedLast = 2;      // category, contribution
inline constexpr std::size_t kServiceFirst = 0, kServiceLast = 1;  // length of service
inline constexpr std::size_t kInvalidIssued = 1, kInvalidFirst = 3, kInvalidLast = 4;

inline constexpr Field kCardCode = "К"_fld;
inline constexpr Field kBirthDate = "ФДр"_fld;
inline constexpr Field kCitizenship = "ФГ"_fld;
inline constexpr std::string_view kRussia = "643";

// The first value of field Code, trimmed; Default when the card lacks it.
std::string CardValue(const om::PropList& Card, std::string_view Code, std::string_view Default);

// The card's lines of those columns in stored order; a column shorter than
// the others gives empty cells.
std::vector<CardLine> CardLines(om::PropList& Card, const LineColumns& Columns);

}  // namespace fw
