/*
 * Forwards each setting to one export of the loaded card-index module. Strings go through
 * CallProcIdStr; the year and the window call go through Call with the binding's Id() first. The
 * exports come from the rost08a and corix groups plus the shared PrnAppSet, so both older builds
 * answer to the same names.
 */
#include "DllRostGen2.h"

namespace tamo {

namespace ex = fw::exports;

void TDllRostGen2::PathAppSet(const std::string& Path) const { CallProcIdStr(ex::rost08a::PathAppSet, Path); }

void TDllRostGen2::PathSystemSet(const std::string& Path) const { CallProcIdStr(ex::corix::PathSystemSet, Path); }

void TDllRostGen2::PathARusSet(const std::string& Path) const { CallProcIdStr(ex::corix::PathARusSet, Path); }

void TDllRostGen2::PathCorixSet(const std::string& Path) const { CallProcIdStr(ex::corix::PathCorixSet, Path); }

void TDllRostGen2::PathDataSet(const std::string& Path) const { CallProcIdStr(ex::rost08a::PathDataSet, Path); }

void TDllRostGen2::YearSet(int Year) const { Call(ex::rost08a::YearSet, Id(), Year); }

void TDllRostGen2::PrnAppSet(const std::string& Program) const { CallProcIdStr(ex::PrnAppSet, Program); }

void TDllRostGen2::PrnPathSet(const std::string& Path) const { CallProcIdStr(ex::rost08a::PrnPathSet, Path); }

bool TDllRostGen2::Execute(const std::string& Caption) const {
    // The caption pointer stays valid for the call, since Caption outlives it.
    return Call(ex::cardindex::Execute, Id(), Caption.c_str());
}

}  // namespace tamo
