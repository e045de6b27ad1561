// The binding of a document module (an order, a record, a register, a
// personal card): beside the protocol of the third generation, the journal
// window, the clearing of a deleted card's references and the highest
// document number.
#pragma once

#include <cstdint>
#include <string>

#include "Tamo16.h"

namespace fw {

class TDllDocum : public TTamo16 {
public:
    // The module's journal for the employee of the card reference G (empty:
    // every employee) and the Year (0: all years), shown modally.
    bool Execute(const std::string& Caption, const std::string& G, int Year) const;
    // 0 when the references to G's card are cleared; -1 or the journal's
    // error flags otherwise. A module without the export gives 0 as well
    // (ProcExists tells).
    int PerformDelete(const std::string& G) const;
    // Raises Max to the journal's highest document number.
    [[nodiscard]] bool FindNumMax(std::int32_t& Max) const;
};

}  // namespace fw
