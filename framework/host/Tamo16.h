// A binding of a module of the third protocol generation (the card index and
// the document modules): the folder, print-program and year setters.
#pragma once

#include <string>

#include "OmDllFrm.h"

namespace fw {

class TTamo16 : public TOmDllFrm {
public:
    void PathOmBaseSet(const std::string& path) const;
    void PathBDSet(const std::string& path) const;
    void PathSysSet(const std::string& path) const;
    void PathExpSet(const std::string& path) const;
    void PrnAppSet(const std::string& program) const;
    void YearSet(int year) const;
};

}  // namespace fw
