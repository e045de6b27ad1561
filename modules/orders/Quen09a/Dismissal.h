// The dismissal order T-8: its module description and its printed form.
#pragma once

#include "document/DocumentModule.h"

namespace quen09a {

const fw::DocumentModule& Dismissal();
fw::PrintForm PrintedT8();

// The journal's "Содержание" of an order of type Type (ПТ) with the
// contract number Contract (ТН), its end ContractEnd (ТД) and the
// dismissal date Dismissed (УД), dates as stored.
std::string DismissalContent(const std::string& Type, const std::string& Contract, const std::string& ContractEnd,
                             const std::string& Dismissed);

}  // namespace quen09a
