// The instance record of the card-index build for 2007 (second protocol
// generation): the folders the host sets one by one, the working year and,
// from the first Alarm to the last Retreat, the schema of the year's card
// base.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "journal/GardUse.h"
#include "plugin/CloneRegistry.h"

namespace rost07a {

struct TInstance : fw::TCloneItem {
    std::string AppFolder;
    std::string SystemFolder;
    std::string ARusFolder;
    std::string CorixFolder;
    std::string DataFolder;
    std::string PrnApp;
    std::string PrnFolder;
    int Year = 2007;
    std::unique_ptr<fw::TGardUse> GardUse;

    bool ObjectsCreate() override;
    void ObjectsFree() override { GardUse.reset(); }
};

TInstance* InstanceGet(std::int32_t id);
// Only while the instance is alarmed.
TInstance* InstanceActive(std::int32_t id);

}  // namespace rost07a
