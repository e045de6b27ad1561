/*
 * Joins surname, name and patronymic with single blanks and trims after each join, so a blank part
 * leaves no gap; the record overload reads ФФ, ФИ and ФО, empty when absent.
 */
#include "CardName.h"

#include "strings/OmSys.h"
#include "text/cp1251.h"

namespace rost16a {

using om::operator""_cpv;

std::string CardFullName(const std::string& Surname, const std::string& Name, const std::string& Patronymic) {
    // E.g. "Ivanov", "" and "P" give "Ivanov " trimmed to "Ivanov", then "Ivanov P".
    return om::StrTrim(om::StrTrim(Surname + " " + Name) + " " + Patronymic);
}

std::string CardFullName(const om::PropList& Card) {
    return CardFullName(Card.ValueGet("ФФ"_cpv, ""), Card.ValueGet("ФИ"_cpv, ""), Card.ValueGet("ФО"_cpv, ""));
}

}  // namespace rost16a
