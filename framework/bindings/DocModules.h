// The document and journal-list modules the card index binds, described by
// one table instead of a binding class each: the module's name and which of
// the shared document exports the card index calls on it. The table's order
// is the order of the bindings in the card index's instance record, in which
// they are loaded, checked, configured and freed.
//
// The six journal-list modules (Jiko09a, Hapa09a, Mira09a, Noca09a, Kemo09a,
// Lupe09a) are not part of the system: their bindings exist and load them
// only when their files are present.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/Tamo16.h"

namespace fw {

struct TDocModule {
    std::string_view Module;  // the file's name without extension, "Wela09a"
    bool Execute;             // its journal is opened for an employee
    bool PerformDelete;       // it drops its references to a deleted card
    bool FindNumMax;          // it takes part in the common order numbering
};

// The 24 modules, in record order.
std::span<const TDocModule> DocModules();
// The description of that module, or null.
const TDocModule* DocModuleFind(std::string_view Module);

// A binding of one of them. An operation the module's description does not
// offer, like any call into a module that is not loaded or lacks the export,
// does nothing and yields false.
class TDllDocModule : public TTamo16 {
public:
    explicit TDllDocModule(const TDocModule& Kind) : kind_(Kind) {}

    const TDocModule& Kind() const { return kind_; }

    // The module's journal for the card reference (the card index passes
    // "\ \" and the card's K-code) and the Year (0: all years); the module's
    // answer is not passed on.
    void Execute(const std::string& Caption, const std::string& CardReference, int Year) const;
    // True only when the module answered 0: its references to the card are
    // gone.
    [[nodiscard]] bool PerformDelete(const std::string& CardReference) const;
    // Raises Number to the highest number of the module's journal.
    [[nodiscard]] bool FindNumMax(std::int32_t& Number) const;

private:
    const TDocModule& kind_;
};

}  // namespace fw
