// The leave order T-6: its module description and its printed form.
#pragma once

#include <string>

#include "document/DocumentModule.h"

namespace hule09a {

const fw::DocumentModule& Leave();
fw::PrintForm PrintedT6();

// The working period in words from the texts of its two date edits:
// "с "DD" Месяца YYYY г.  по "DD" Месяца YYYY г.", a date that is no valid
// DD.MM.YYYY of ten characters giving nothing before its " г.".
std::string WorkingPeriod(const std::string& Start, const std::string& End);

}  // namespace hule09a
