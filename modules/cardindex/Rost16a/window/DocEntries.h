// The fifteen document entries of the card-index window's "Документы"
// menus: each opens the journal of one document module for the selected
// employee, for the working year or for all years.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rost16a {

struct TDocEntry {
    std::string_view Name;    // "Prin": MenuDocPrin, PopupDocPrin, PopupMenuDocPrin
    std::string_view Module;  // "Wela09a"
    std::string Caption;
    // The pop-up menus' caption where it differs; else empty.
    std::string PopupCaption;
};

// In menu order.
std::span<const TDocEntry> DocEntries();

}  // namespace rost16a
