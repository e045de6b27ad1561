// The binding of the install module Dero08a, and the hand-over with which
// a successful run of the download or disk module ends.
#pragma once

#include <string>

#include "UpdateItem.h"
#include "host/OmDllFrm.h"

namespace upd {

class TDllDero08a : public fw::TOmDllFrm {
public:
    // The module in App, in App's Dll folder or in its own folder there.
    explicit TDllDero08a(const std::string& App);

    void PathAppSet(const std::string& text) const;
    void PathDataSet(const std::string& text) const;
    void PathSourceSet(const std::string& text) const;
    void PathOmsoftSet(const std::string& text) const;
    void PrnAppSet(const std::string& text) const;
    void PrnPathSet(const std::string& text) const;
    int Execute() const;
};

// Loads the install module (its box when missing), hands it this module's
// log settings and icon and the instance's folders, and runs it between
// Alarm and Retreat. True only when it ran and answered non-zero.
bool InstallModuleRun(const TUpdateItem& item);

}  // namespace upd
