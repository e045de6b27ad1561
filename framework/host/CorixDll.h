// A binding of a second-generation system module that keeps its books in the
// system folder: the module's folder setters.
#pragma once

#include <string>

#include "OmDllFrm.h"

namespace fw {

class TCorixDll : public TOmDllFrm {
public:
    void PathSystemSet(const std::string& path) const;
    void PathARusSet(const std::string& path) const;
    void PathCorixSet(const std::string& path) const;
};

}  // namespace fw
