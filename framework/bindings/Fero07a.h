// The binding of the older dBase code-book module for the older
// service-period editor: the pickers of the service-period books. Each
// takes the book's full file name and the date its rows must be valid at;
// Code is the code preselected and, on true, the code chosen.
#pragma once

#include <string>

#include "host/OmDllFrm.h"

namespace fw {

class TDllFero07a : public TOmDllFrm {
public:
    [[nodiscard]] bool TerritorMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const;
    [[nodiscard]] bool WorkCondMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const;
    [[nodiscard]] bool LenBaseMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const;
    [[nodiscard]] bool DayFreeMODCard(const std::string& BookFile, const std::string& Date, std::string& Code) const;
};

}  // namespace fw
