// Where the text and the icons of a list cell or a header section stand.
//
// Alignment: 0 left, 1 right, 2 centre. Icon places: 0 at the left edge,
// 1 at the right edge, 2 immediately before the text, 3 immediately after
// it (with left-aligned text 2 is 0, with right-aligned text 3 is 1). Icons
// come outermost first: of two icons on one edge the first stands at the
// edge, of two beside the text the second stands next to the text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using TextWidth = std::function<int(std::string_view)>;

struct CellIcon {
    int width = 0;
    int place = 0;
};

struct CellPlacement {
    std::string text;        // shortened with "..." when it did not fit
    int textX = 0;
    std::vector<int> iconX;  // one per icon, in the order given
};

// Text wider than width loses characters from the right until it fits with
// "..." appended (or nothing but "..." is left).
std::string shortenText(std::string_view text, int width, const TextWidth& textWidth);

// Lays out the text and icons between left and right; text that does not fit
// beside the icons is shortened; centring takes half the free room, rounded
// towards zero.
CellPlacement placeCell(int left, int right, int align, std::string_view text,
                        const std::vector<CellIcon>& icons, const TextWidth& textWidth);

}  // namespace fw
