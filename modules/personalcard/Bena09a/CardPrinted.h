// The printed card of T-2, unified form OKUD 0301002: the personal cards'
// geometry with the rows of an employee's form (the professions, the
// length of service giving the right to the long-service allowance), and
// no class ranks, written in three parts one after another.
#pragma once

#include <vector>

#include "document/PrintForm.h"

namespace bena09a {

// The three parts: the first pages through the continuous length of
// service; the allowance's length of service, items 9 to 12, section II and
// the officer's signature; sections III to XI.
std::vector<std::vector<fw::PrintBlock>> CardPrintParts();
fw::PrintForm CardPrint();

}  // namespace bena09a
