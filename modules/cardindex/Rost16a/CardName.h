// An employee's full name as the card index's messages and log lines show
// it: surname, name and patronymic joined by single blanks, each join
// trimmed, so that a missing part leaves no gap.
#pragma once

#include <string>

#include "db/PropList.h"

namespace rost16a {

std::string CardFullName(const std::string& Surname, const std::string& Name, const std::string& Patronymic);
// From the card's record (ФФ, ФИ, ФО).
std::string CardFullName(const om::PropList& Card);

}  // namespace rost16a
