// The instance record of the card index of the working years 2008 to 2015:
// the card index's own, with the older payroll package's folder and the
// synchronisation switch (on from the instance's creation), and the
// code-book module bound beside the card index's four system modules.
//
// The host hands the folders one by one (program, system, address
// classifier, system modules, data, print folder); the first Alarm derives
// the rest from them, and the four roots the document modules are given.
#pragma once

#include <cstdint>
#include <memory>

#include "OldBases/OldBases.h"
#include "Rost16a/HeadVar.h"
#include "bindings/Fero08a.h"

namespace rost08a {

struct THeadVarItem : rost16a::THeadVarItem {
    oldbases::TOldBases Bases;
    std::unique_ptr<fw::TDllFero08a> Fero08a;  // Document.cod, Country.cod

    // The card index's modules with the code-book module second.
    std::vector<rost16a::TRunModule> RunModules() override;
    // The old-package commands of the window.
    void GardFormAdapt(rost16a::TFormGard& Window) override;
    void GardControlsUpdate(rost16a::TFormGard& Window, bool ServicesOn) override;
    // The card has no name variants and its contribution codes are not
    // tested against the book; its category periods are.
    rost16a::CardCheckRules CheckRules() const override {
        return {.NameVariants = false, .ContributionValidity = false, .CategoryPeriods = true};
    }
    // The card index's job, mirrored into the package's tables.
    std::unique_ptr<rost16a::TGardRob> CardRobNew() override;
};

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew();
THeadVarItem* HeadVarItemGet(std::int32_t id);

// The first Alarm: the folders of the instance, the year's folder, and the
// old package's folders beside the system folder (each made after the
// folder question); false at the first that cannot be had.
[[nodiscard]] bool HeadVarFoldersMake(std::int32_t id);
[[nodiscard]] bool HeadVarObjectsCreate(std::int32_t id);
bool HeadVarObjectsFree(std::int32_t id);

}  // namespace rost08a
