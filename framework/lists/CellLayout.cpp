/*
 * Lays out a list cell's icons and text between left and right. Edge icons are stacked inward from
 * their edges first. The text is then shortened to the width that remains after the icons placed
 * beside it. Finally the before-icons, the text and the after-icons are placed together as one
 * group, according to the alignment.
 */
#include "CellLayout.h"

namespace fw {

namespace {

enum Place { kLeftEdge = 0, kRightEdge = 1, kBeforeText = 2, kAfterText = 3 };
enum Align { kLeft = 0, kRight = 1, kCentre = 2 };

int placeOf(const CellIcon& icon, int align) {
    // An icon before left-aligned text goes to the left edge, and an icon after right-aligned text
    // to the right edge. An out-of-range place also falls back to the left edge.
    if (icon.place == kBeforeText && align == kLeft) return kLeftEdge;
    if (icon.place == kAfterText && align == kRight) return kRightEdge;
    if (icon.place < kLeftEdge || icon.place > kAfterText) return kLeftEdge;
    return icon.place;
}

}  // namespace

std::string shortenText(std::string_view text, int width, const TextWidth& textWidth) {
    if (text.empty() || textWidth(text) <= width) return std::string(text);
    std::string s(text);
    while (!s.empty() && textWidth(s + "...") > width) s.pop_back();
    return s + "...";
}

CellPlacement placeCell(int left, int right, int align, std::string_view text,
                        const std::vector<CellIcon>& icons, const TextWidth& textWidth) {
    CellPlacement out;
    out.iconX.assign(icons.size(), 0);
    std::vector<std::size_t> before, after;
    int beside = 0;  // the widths of the icons beside the text
    for (std::size_t i = 0; i < icons.size(); ++i) {
        switch (placeOf(icons[i], align)) {
        case kLeftEdge:
            out.iconX[i] = left;
            left += icons[i].width;
            break;
        case kRightEdge:
            right -= icons[i].width;
            out.iconX[i] = right;
            break;
        case kBeforeText:
            before.push_back(i);
            beside += icons[i].width;
            break;
        default:
            // For example, after-icons 4 and then 6 give after = {6, 4}. Icon 6 then sits next to
            // the text and icon 4 further out.
            after.insert(after.begin(), i);  // the outermost last
            beside += icons[i].width;
            break;
        }
    }
    // When the edge icons fill the cell, this width can be zero or negative, and non-empty text
    // shortens to "...".
    out.text = shortenText(text, right - left - beside, textWidth);
    int group = beside + textWidth(out.text);
    // For centred text with left 0, right 100 and a group 40 wide, the group starts at x = 30.
    int x = align == kRight ? right - group : align == kCentre ? left + (right - left - group) / 2 : left;
    for (std::size_t i : before) {
        out.iconX[i] = x;
        x += icons[i].width;
    }
    out.textX = x;
    x += textWidth(out.text);
    for (std::size_t i : after) {
        out.iconX[i] = x;
        x += icons[i].width;
    }
    return out;
}

}  // namespace fw
