// The switches of a document module's description: where "Найти
// следующий" looks for the highest number, and the line each save writes
// to the log.
#pragma once

#include <string>

#include "fields/Field.h"

namespace fw {

using om::operator""_cpv;

enum class NumberSource {
    Journal,  // the module's own journal: its highest МН
    Orders,   // the common order numbering of the year, through the card index
};

// The button that proposes the next document number (МН's edit gets the
// highest number plus one); none when Button is empty.
struct NumberFinder {
    std::string Button = {};
    NumberSource Source = NumberSource::Journal;
};

// "- Сохранение " + Noun + ": " + number + " от " + date and, with the
// employee, " для (" + personnel number + ") " + surname, name and
// patronymic joined by blanks: each part as the editor shows it. A record
// without number and date (a card of the card base) names the employee
// alone: "- Сохранение " + Noun + ": (" + personnel number + ") " ...
struct SaveLogLine {
    std::string Noun = {};  // the genitive; empty: the item's word form
    std::string_view Date = "МД"_cpv;
    bool Employee = true;
    bool Dated = true;
};

}  // namespace fw
