/*
 * Gives the instance its card-base schema from DataFolder and Year when its objects are created,
 * and finds instances by id.
 */
#include "Instance.h"

#include "CardBase.h"

namespace rost07a {

bool TInstance::ObjectsCreate() {
    GardUse = CardBaseSchema(DataFolder, Year);
    return true;
}

TInstance* InstanceGet(std::int32_t id) { return fw::CloneItemGet<TInstance>(id); }

TInstance* InstanceActive(std::int32_t id) { return fw::CloneItemActive<TInstance>(id); }

}  // namespace rost07a
