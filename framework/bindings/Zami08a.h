// The binding of the category module for the card-index builds: the
// category book's look-ups and its picker of the categories valid on a
// date. Codes are the categories' К.
#pragma once

#include <string>

#include "host/CorixDll.h"

namespace fw {

class TDllZami08a : public TCorixDll {
public:
    // The category's name, or Default.
    std::string FindNameOf(const std::string& Code, const std::string& Default) const;
    // The first category of that name (valid on Date); Code := Default first.
    [[nodiscard]] bool FindKOfName(const std::string& Name, const std::string& Default, std::string& Code) const;
    [[nodiscard]] bool FindKOfNamePeriod(const std::string& Name, const std::string& Date, const std::string& Default,
                           std::string& Code) const;
    // The picker: Code is preselected and, on true, the category chosen.
    [[nodiscard]] bool ExecutePeriodCard(const std::string& Caption, const std::string& Date, std::string& Code) const;
};

}  // namespace fw
