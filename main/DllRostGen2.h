// The bindings of the card-index builds of the second protocol generation:
// Rost07a (the years up to 2007) and Rost08a (2008 to 2015). Both take the
// program, system, address, system-module and data folders one by one, the
// print program and folder, and the year.
#pragma once

#include <string>

#include "host/OmDllFrm.h"

namespace tamo {

class TDllRostGen2 : public fw::TOmDllFrm {
public:
    void PathAppSet(const std::string& Path) const;
    void PathSystemSet(const std::string& Path) const;
    void PathARusSet(const std::string& Path) const;
    void PathCorixSet(const std::string& Path) const;
    void PathDataSet(const std::string& Path) const;
    void YearSet(int Year) const;
    void PrnAppSet(const std::string& Program) const;
    void PrnPathSet(const std::string& Path) const;
    // The card-index window; an empty Caption lets it make its own.
    bool Execute(const std::string& Caption) const;
};

class TDllRost07a : public TDllRostGen2 {};
class TDllRost08a : public TDllRostGen2 {};

}  // namespace tamo
