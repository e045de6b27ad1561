#include "CellFit.h"

#include <algorithm>

#include "os/font_metrics.h"
#include "text/cp1251.h"

namespace fw {

namespace {

const os::FontAdvances* advancesOf(const PrintFont& font) {
    static const auto faces = [] {
        std::array<std::shared_ptr<const os::FontAdvances>, 6> f;
        const char* names[] = {"Times New Roman", "Arial", "Courier New"};
        for (int i = 0; i < 3; ++i) {
            f[std::size_t(2 * i)] = os::fontAdvances(names[i], false);
            f[std::size_t(2 * i + 1)] = os::fontAdvances(names[i], true);
        }
        return f;
    }();
    const auto face = std::size_t(font.Face);
    return face < 3 ? faces[2 * face + (font.Bold ? 1 : 0)].get() : nullptr;
}

bool breaksAfterHyphen(std::string_view text, std::size_t i) {
    return text[i] == '-' && i > 0 && i + 1 < text.size() && om::isLetter(text[i - 1]) && om::isLetter(text[i + 1]);
}

}  // namespace

double LongestWord(std::string_view Text, const PrintFont& Font) {
    const os::FontAdvances* face = advancesOf(Font);
    if (!face) return 0;
    double longest = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= Text.size(); ++i) {
        const bool end = i == Text.size() || Text[i] == ' ' || Text[i] == '\n' || Text[i] == '\r' || Text[i] == '\t';
        if (!end && !breaksAfterHyphen(Text, i)) continue;
        const std::size_t to = end ? i : i + 1;
        longest = std::max(longest, face->Width(Text.substr(start, to - start), 1));
        start = i + 1;
    }
    // Points of 20 twips; the size in half points.
    return longest * Font.Size * 10;
}

int FittedSize(std::string_view Text, const PrintFont& Font, int Room) {
    if (Room <= 0 || Text.empty()) return Font.Size;
    const double longest = LongestWord(Text, Font);
    if (longest <= Room) return Font.Size;
    const int least = std::min(Font.Size, Font.Size >= kLeastFittedSize ? kLeastFittedSize : kLeastFittedSmallSize);
    // Widths grow with the size: the largest size whose longest word fits.
    const int fits = int(Room * Font.Size / longest);
    return std::clamp(fits, least, Font.Size);
}

}  // namespace fw
