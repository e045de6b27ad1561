// The system modules a window's run needs (the card index's categories,
// service periods, addresses and reference books; the labour contract's
// code books): loaded with the missing-module box, configured and
// activated for the run, and released in reverse order when it ends,
// however it ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/OmDllFrm.h"

namespace fw {

// One module of the run: its binding, its log line, and what it is handed
// (after the log and the icon) before its Alarm.
struct TRunModule {
    TOmDllFrm* Dll;
    std::string Line;
    std::function<void()> Configure;
};

class TRunModules {
public:
    explicit TRunModules(std::vector<TRunModule> Modules) : modules_(std::move(Modules)) {}
    // Retreats the activated modules, then releases the loaded ones.
    ~TRunModules();
    TRunModules(const TRunModules&) = delete;
    TRunModules& operator=(const TRunModules&) = delete;

    // Loads them in order; false at the first that is missing (its binding
    // has shown its box), after releasing those already loaded.
    [[nodiscard]] bool Load();
    // Configures each with this module's log and icon and its own settings,
    // and activates it; their answers are not looked at.
    void Activate();

private:
    void release();

    std::vector<TRunModule> modules_;
    std::vector<TRunModule> loaded_;
    bool active_ = false;
};

}  // namespace fw
