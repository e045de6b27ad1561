/*
 * Each setter hands its folder path, with the module's instance id, to the matching export through
 * CallProcIdStr.
 */
#include "CorixDll.h"

namespace fw {

void TCorixDll::PathSystemSet(const std::string& path) const { CallProcIdStr(exports::corix::PathSystemSet, path); }

void TCorixDll::PathARusSet(const std::string& path) const { CallProcIdStr(exports::corix::PathARusSet, path); }

void TCorixDll::PathCorixSet(const std::string& path) const { CallProcIdStr(exports::corix::PathCorixSet, path); }

}  // namespace fw
