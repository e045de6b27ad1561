// What the card record of T-2GS(MS) differs in: the service of a civil
// servant for the long-service allowance and for the pension supplement,
// the academic degree in ОП, the class ranks (personalcard/CardRecord.h).
#pragma once

#include <vector>

#include "personalcard/CardRecord.h"

namespace belo09a {

personalcard::CardFormFields CardFields();
// The thirteen tables in the order they are loaded.
inline std::vector<fw::LineTable> CardTables() { return personalcard::CardTables(CardFields()); }

}  // namespace belo09a
