// The award order T-11: its module description and its printed form.
#pragma once

#include <string>

#include "document/DocumentModule.h"

namespace tuvo09a {

const fw::DocumentModule& Award();
fw::PrintForm PrintedT11();

// The award's sum as typed, in words: roubles in words, kopecks in
// figures, of its absolute value; an empty sum is zero. The sum is read as
// a decimal with "," or "." as its point and blanks ignored; a text that is
// no such number gives no words and a line in the log.
std::string SumInWords(const std::string& Typed);

}  // namespace tuvo09a
