// The instance record of the card index of the working years 2008 to 2015:
// the older builds' own (the package's folder and switch, the code-book
// module), with the package's backup among the window's commands.
#pragma once

#include <cstdint>
#include <memory>

#include "OldBases/OldHeadVar.h"

namespace rost08a {

struct THeadVarItem : oldbases::THeadVarItem {
    // The old-package commands of the window.
    void GardFormAdapt(rost16a::TFormGard& Window) override;
    void GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) override;
    // The card has no name variants and its contribution codes are not
    // tested against the book; its category periods are.
    rost16a::CardCheckRules CheckRules() const override {
        return {.NameVariants = false, .ContributionValidity = false, .CategoryPeriods = true};
    }
    // The citizenship's name is the address module's.
    void BooksSet() override;
};

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew();

}  // namespace rost08a
