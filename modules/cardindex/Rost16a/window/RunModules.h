// The system modules a run of the card-index window needs (the instance's
// RunModules: categories, service periods, addresses, reference books):
// loaded with the missing-module box, configured and activated for the run,
// and released in reverse order when it ends, however it ends.
#pragma once

#include <string>
#include <vector>

#include "Rost16a/HeadVar.h"

namespace rost16a {

class TRunModules {
public:
    explicit TRunModules(THeadVarItem& Item) : item_(Item) {}
    // Retreats the activated modules, then releases the loaded ones.
    ~TRunModules();
    TRunModules(const TRunModules&) = delete;
    TRunModules& operator=(const TRunModules&) = delete;

    // Loads them in order; false at the first that is missing (its binding
    // has shown its box), after releasing those already loaded.
    [[nodiscard]] bool Load();
    // Configures each with the card index's log and icon and its own
    // settings, and activates it; their answers are not looked at.
    void Activate();

private:
    void release();

    THeadVarItem& item_;
    std::vector<TRunModule> loaded_;
    bool active_ = false;
};

}  // namespace rost16a
