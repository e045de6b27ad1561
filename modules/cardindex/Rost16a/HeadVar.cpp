#include "HeadVar.h"

namespace rost16a {

std::unique_ptr<fw::THeadVarItem> HeadVarItemNew() { return std::make_unique<THeadVarItem>(); }

THeadVarItem* HeadVarItemGet(std::int32_t id) { return fw::HeadVarItemGetAs<THeadVarItem>(id); }

THeadVarItem* HeadVarItemActive(std::int32_t id) {
    THeadVarItem* item = HeadVarItemGet(id);
    return item && item->AlarmCount > 0 ? item : nullptr;
}

}  // namespace rost16a
