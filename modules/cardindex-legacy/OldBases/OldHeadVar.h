// The instance record the older card-index builds share: the card index's
// own, with the older payroll package's folder and the synchronisation
// switch (on from the instance's creation), the code-book module bound
// beside the card index's system modules and loaded second in the window's
// run, and the card job mirrored into the package's tables.
//
// The host hands the folders one by one (program, system, address
// classifier, system modules, data, print folder); the first Alarm derives
// the rest from them, and the four roots the document modules are given.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "OldBases.h"
#include "Rost16a/HeadVar.h"
#include "bindings/Fero08a.h"

namespace oldbases {

struct THeadVarItem : rost16a::THeadVarItem {
    TOldBases Bases;
    std::unique_ptr<fw::TDllFero08a> Fero08a;  // Document.cod, Country.cod

    // The build's system modules with the code-book module second.
    std::vector<fw::TRunModule> RunModules() override;
    // The card of the older years: no name variants, no foreign tax
    // number, no insured-person signs; the category edited in the card,
    // and the period dialogs' books asked on 1 January of the working year.
    rost16a::CardFeatures Features() const override {
        return {.NameVariants = false, .InsuredSigns = false, .CategoryEdited = true, .BooksOnYearStart = true};
    }
    // The card index's job, mirrored into the package's tables.
    std::unique_ptr<rost16a::TGardRob> CardRobNew() override;
    // The names and codes the bridge looks up, through the modules of the
    // window's run; a build replaces those it finds elsewhere.
    virtual void BooksSet();
};

THeadVarItem* HeadVarItemGet(std::int32_t id);

// The first Alarm: the folders of the instance, the year's folder, and the
// package's folders beside the system folder (each made after the folder
// question); false at the first that cannot be had.
[[nodiscard]] bool HeadVarFoldersMake(std::int32_t id);
[[nodiscard]] bool HeadVarObjectsCreate(std::int32_t id);
bool HeadVarObjectsFree(std::int32_t id);

}  // namespace oldbases
