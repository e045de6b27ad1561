// The one writer of printed documents: a PrintForm filled from PrintValues
// as RTF 1 in code page 1251. Fixed texts of the form are written as
// \'xx escapes, values as they are with "\", "{" and "}" escaped; every
// line ends in CR LF. Fonts: 0 Times New Roman, 1 Arial, 2 Courier New.
#pragma once

#include <string>

#include "PrintForm.h"

namespace fw {

std::string RtfDocument(const PrintForm& Form, const PrintValues& Values);

}  // namespace fw
