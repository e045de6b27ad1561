// The binding of a document module (an order, a record, a register, a
// personal card): beside the protocol of the third generation, the journal
// window, the clearing of a deleted card's references and the highest
// document number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Tamo16.h"

namespace fw {

// Document modules older than this are refused.
inline constexpr std::string_view kDocVersionMin = "20161117";

// True when the loaded module tells a version not below kDocVersionMin, in
// character order (a module without the export tells none). Otherwise the
// level-0 line LogLead + "ОТМЕНА! Устаревшая версия модуля" and the box,
// both naming the module's file, and false.
[[nodiscard]] bool DocVersionCheck(const TOmDll& Dll, std::string_view LogLead = {});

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
