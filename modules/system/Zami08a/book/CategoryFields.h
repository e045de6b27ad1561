// The fields of a category card besides the item layer's counters.
#pragma once

#include <string_view>

#include "text/cp1251.h"

namespace zami {

using om::operator""_cpv;

inline constexpr std::string_view kName = "Н"_cpv;    // name
inline constexpr std::string_view kKod = "КК"_cpv;    // the category's code
inline constexpr std::string_view kRem = "НК"_cpv;    // comment
inline constexpr std::string_view kStart = "П1"_cpv;  // first day of validity, "YYYYMMDD"
inline constexpr std::string_view kEnd = "П2"_cpv;    // last day of validity

// The category book's file in the system folder.
inline constexpr std::string_view kBookFile = "Ctgr.OmB";

}  // namespace zami
