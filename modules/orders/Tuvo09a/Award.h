// The award order T-11: its module description and its printed form.
#pragma once

#include <string>

#include "document/DocumentModule.h"

namespace tuvo09a {

const fw::DocumentModule& Award();
fw::PrintForm PrintedT11();

// The award's sum as typed, in words (fw::SumInWords); the log line of a
// sum that is no number names the "Сумма поощрения".
std::string SumInWords(const std::string& Typed);

}  // namespace tuvo09a
