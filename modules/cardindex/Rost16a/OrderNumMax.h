// The common numbering of orders: the highest number over the journals of
// the order modules, the vacation schedule and the journal-list modules of
// the year.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "HeadVar.h"

namespace rost16a {

// The modules asked, in this order.
std::span<const std::string_view> OrderNumberModules();

// Raises Number to the highest number any loaded module of the instance
// reports, each asked between its Alarm and Retreat; a module not loaded
// has no journal to count. Every loaded module is asked even after one has
// failed (its Alarm or its answer), but then the result is false: a number
// collected without that module's journal could repeat one of its orders.
[[nodiscard]] bool OrderNumMax(const THeadVarItem& Item, std::int32_t& Number);

}  // namespace rost16a
