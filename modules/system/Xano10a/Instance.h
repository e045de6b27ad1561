// One instance of the module: where its books lie, whether the pension-fund
// widths are on, and, from the first Alarm to the last Retreat, one schema
// object of each kind, which every export points at the book it was given.
#pragma once

#include <memory>
#include <string>

#include "BookKinds.h"
#include "DocpUse.h"
#include "MainUse.h"
#include "NBFvUse.h"
#include "plugin/CloneRegistry.h"

namespace xano {

struct TXanoItem : fw::TCloneItem {
    std::string SystemFolder = "../System/";  // the books of the File...Get exports
    bool PensionFund = false;                 // set by PFRExecutePeriodK for the instance's life
    std::unique_ptr<TMainUse> Main;
    std::unique_ptr<TDocpUse> Docp;
    std::unique_ptr<TNBFvUse> NBFv;

    bool ObjectsCreate() override;
    void ObjectsFree() override;

    // The schema object of that kind; exists while the instance is alarmed.
    om::TOmBUseIt& Schema(BookKind Kind) const;
};

// The instance with that id while its objects exist, else null.
TXanoItem* ActiveItem(std::int32_t id);

}  // namespace xano
