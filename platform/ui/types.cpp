#include "types.h"

#include <algorithm>
#include <array>

namespace ui {

Rect keptInside(const Rect& r, const Rect& area, Size least) {
    const int w = std::max(std::min(r.width(), area.width()), least.width);
    const int h = std::max(std::min(r.height(), area.height()), least.height);
    const int l = std::max(area.left, std::min(r.left, area.right - w));
    const int t = std::max(area.top, std::min(r.top, area.bottom - h));
    return Rect::bounds(l, t, w, h);
}

Color resolveColor(Color c) {
    if ((c & 0xFF000000) != 0x80000000) return c & 0x00FFFFFF;
    // A light scheme, indexed by the scheme colour's number.
    static constexpr std::array<Color, 25> scheme = {
        rgb(200, 200, 200),  // scroll bar
        rgb(0, 78, 152),     // desktop
        rgb(153, 180, 209),  // active caption
        rgb(191, 205, 219),  // inactive caption
        rgb(240, 240, 240),  // menu
        rgb(255, 255, 255),  // window
        rgb(100, 100, 100),  // window frame
        rgb(0, 0, 0),        // menu text
        rgb(0, 0, 0),        // window text
        rgb(0, 0, 0),        // caption text
        rgb(180, 180, 180),  // active border
        rgb(244, 247, 252),  // inactive border
        rgb(171, 171, 171),  // application workspace
        rgb(51, 153, 255),   // highlight
        rgb(255, 255, 255),  // highlight text
        rgb(240, 240, 240),  // button face
        rgb(160, 160, 160),  // button shadow
        rgb(109, 109, 109),  // grey text
        rgb(0, 0, 0),        // button text
        rgb(67, 78, 84),     // inactive caption text
        rgb(255, 255, 255),  // button highlight
        rgb(105, 105, 105),  // 3D dark shadow
        rgb(227, 227, 227),  // 3D light
        rgb(0, 0, 0),        // info text
        rgb(255, 255, 225),  // info background
    };
    std::size_t i = c & 0xFF;
    return i < scheme.size() ? scheme[i] : rgb(0, 0, 0);
}

std::string shortCutText(ShortCut s) {
    if (s.empty()) return {};
    std::string out;
    if (s.shift.ctrl) out += "Ctrl+";
    if (s.shift.shift) out += "Shift+";
    if (s.shift.alt) out += "Alt+";
    Key k = s.key;
    if ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z')) out += char(k);
    else if (k >= VK_F1 && k < VK_F1 + 12) out += "F" + std::to_string(k - VK_F1 + 1);
    else {
        switch (k) {
        case VK_BACK: out += "BkSp"; break;
        case VK_TAB: out += "Tab"; break;
        case VK_RETURN: out += "Enter"; break;
        case VK_ESCAPE: out += "Esc"; break;
        case VK_SPACE: out += "Space"; break;
        case VK_PRIOR: out += "PgUp"; break;
        case VK_NEXT: out += "PgDn"; break;
        case VK_END: out += "End"; break;
        case VK_HOME: out += "Home"; break;
        case VK_LEFT: out += "Left"; break;
        case VK_UP: out += "Up"; break;
        case VK_RIGHT: out += "Right"; break;
        case VK_DOWN: out += "Down"; break;
        case VK_INSERT: out += "Ins"; break;
        case VK_DELETE: out += "Del"; break;
        case VK_ADD: out += "+"; break;
        case VK_SUBTRACT: out += "-"; break;
        default: out += "#" + std::to_string(k); break;
        }
    }
    return out;
}

}  // namespace ui
