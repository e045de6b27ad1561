// Readable failure messages for the layer's value types.
#pragma once

#include "ui/types.h"

#include <ostream>

namespace ui {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

}  // namespace ui
