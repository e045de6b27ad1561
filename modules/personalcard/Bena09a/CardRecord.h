// What the card record of T-2 differs in: the profession ПФО ... ПФК2, the
// service for the allowance СПД ... СПГ, the education document's ОДС and
// ОДН (the first row of the record card's education table), ОП as the
// post-graduate education, and no class ranks (personalcard/CardRecord.h).
#pragma once

#include <vector>

#include "personalcard/CardRecord.h"

namespace bena09a {

personalcard::CardFormFields CardFields();
// The twelve tables in the order they are loaded.
inline std::vector<fw::LineTable> CardTables() { return personalcard::CardTables(CardFields()); }

}  // namespace bena09a
