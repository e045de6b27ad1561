// The instance record of the card index of the working year 2007: the
// older builds' own (the package's folder and switch, the code-book
// module, the older card), with the import from the package among the
// window's commands.
#pragma once

#include <cstdint>
#include <memory>

#include "OldBases/OldHeadVar.h"

namespace rost07a {

struct THeadVarItem : oldbases::THeadVarItem {
    // The import and the two switches of the window.
    void GardFormAdapt(rost16a::TFormGard& Window) override;
    void GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) override;
    // The card has no name variants, and its contribution codes are not
    // tested against the book.
    rost16a::CardCheckRules CheckRules() const override {
        return {.NameVariants = false, .ContributionValidity = false, .CategoryPeriods = false};
    }
};

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew();

}  // namespace rost07a
