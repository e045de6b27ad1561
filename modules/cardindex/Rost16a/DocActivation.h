// How the card index uses a document module: only when its binding is
// loaded, and only between the module's Alarm and Retreat.
#pragma once

#include <string_view>

#include "HeadVar.h"

namespace rost16a {

// The instance's binding of that module when it is loaded, else null.
const fw::TDllDocModule* DocLoaded(const THeadVarItem& Item, std::string_view Module);

// Activates the module for one use and retreats it when the use ends, also
// when it is left by an error.
class TDocActivation {
public:
    explicit TDocActivation(const fw::TDllDocModule& Dll) : dll_(Dll), active_(Dll.Alarm()) {}
    TDocActivation(const TDocActivation&) = delete;
    TDocActivation& operator=(const TDocActivation&) = delete;
    ~TDocActivation() {
        if (active_) dll_.Retreat();
    }

    [[nodiscard]] bool Active() const { return active_; }

private:
    const fw::TDllDocModule& dll_;
    bool active_;
};

}  // namespace rost16a
