/*
 * Forwards each folder, print-program and year setting, with the binding's instance id, to the
 * module's export of the same name; a module without that export is not called.
 */
#include "Tamo16.h"

namespace fw {

void TTamo16::PathOmBaseSet(const std::string& path) const { CallProcIdStr(exports::PathOmBaseSet, path); }

void TTamo16::PathBDSet(const std::string& path) const { CallProcIdStr(exports::PathBDSet, path); }

void TTamo16::PathSysSet(const std::string& path) const { CallProcIdStr(exports::PathSysSet, path); }

void TTamo16::PathExpSet(const std::string& path) const { CallProcIdStr(exports::PathExpSet, path); }

void TTamo16::PrnAppSet(const std::string& program) const { CallProcIdStr(exports::PrnAppSet, program); }

void TTamo16::YearSet(int year) const { CallProcIdInt(exports::YearSet, year); }

}  // namespace fw
