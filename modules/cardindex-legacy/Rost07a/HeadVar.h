// The instance record of the card index of the working year 2007: the
// older builds' own (the package's folder and switch, the code-book
// module), without the reference-book module in the window's run, and with
// the import from the package among the window's commands.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "OldBases/OldHeadVar.h"

namespace rost07a {

struct THeadVarItem : oldbases::THeadVarItem {
    // Categories, code books, service periods and addresses.
    std::vector<rost16a::TRunModule> RunModules() override;
    // The import and the two switches of the window.
    void GardFormAdapt(rost16a::TFormGard& Window) override;
    void GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) override;
    // The card has no name variants; without the reference-book module no
    // contribution code can be tested against its book.
    rost16a::CardCheckRules CheckRules() const override {
        return {.NameVariants = false, .ContributionValidity = false, .CategoryPeriods = false};
    }
};

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew();

}  // namespace rost07a
