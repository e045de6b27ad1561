// The printed card of T-2GS(MS), unified form OKUD 0301002: the personal
// cards' geometry with the rows of a civil servant's form (the scientific
// degree, the civil-service length, the class ranks), written in three
// parts one after another.
#pragma once

#include <vector>

#include "document/PrintForm.h"

namespace belo09a {

// The three parts: the first pages through the length of service; items 9
// to 12, section II and the officer's signature; sections III to XII.
std::vector<std::vector<fw::PrintBlock>> CardPrintParts();
fw::PrintForm CardPrint();

}  // namespace belo09a
