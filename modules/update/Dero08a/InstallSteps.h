// The lines of one package's installation: a step line goes to the module's
// log and, with a time stamp, to the package's working log; a failure line
// is also collected for the box after the run.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/OmFile.h"

namespace dero {

struct InstallSteps {
    om::TOmFile PackageLog;
    std::vector<std::string>* Messages = nullptr;
    std::function<void(const std::string&)> Status;  // the wizard's status bar

    void Step(std::string_view Line);
    void Failure(std::string_view Line);
    void StatusSet(const std::string& Text) const;
};

}  // namespace dero
