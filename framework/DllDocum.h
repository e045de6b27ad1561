// The binding of a document module (an order, a record, a register, a
// personal card): beside the protocol of the third generation, the journal
// window.
#pragma once

#include <string>

#include "Tamo16.h"

namespace fw {

class TDllDocum : public TTamo16 {
public:
    // The module's journal for the employee of the card reference G (empty:
    // every employee) and the Year (0: all years), shown modally.
    bool Execute(const std::string& Caption, const std::string& G, int Year) const;
};

}  // namespace fw
