// The instance of the test program: the card index's record with the
// bridge's card job, as the card-index build of 2007 has it.
#pragma once

#include <memory>

#include "OldBases/OldGardRob.h"
#include "Rost16a/HeadVar.h"

namespace import_test {

struct TImportItem : rost16a::THeadVarItem {
    oldbases::TOldBases Bases;
    std::unique_ptr<rost16a::TGardRob> CardRobNew() override { return std::make_unique<oldbases::TGardRob>(Bases); }
};

}  // namespace import_test
