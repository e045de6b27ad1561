#include "CellFit.h"

#include <algorithm>

#include "os/font_metrics.h"
#include "os/hyphenation.h"
#include "text/cp1251.h"

namespace fw {

namespace {

const os::FontAdvances* advancesOf(const PrintFont& font) {
    static const auto faces = [] {
        std::array<std::array<std::shared_ptr<const os::FontAdvances>, 2>, kPrintFamilies.size()> f;
        for (const PrintFamily& family : kPrintFamilies)
            for (bool bold : {false, true})
                f[std::size_t(family.Face)][bold] = os::fontAdvances(family.Name, bold);
        return f;
    }();
    const auto face = std::size_t(font.Face);
    return face < faces.size() ? faces[face][font.Bold].get() : nullptr;
}

bool breaksAfterHyphen(std::string_view text, std::size_t i) {
    return text[i] == '-' && i > 0 && i + 1 < text.size() && om::isLetter(text[i - 1]) && om::isLetter(text[i + 1]);
}

// Each word of Text by its offset and length. A word ends at a blank or a
// line's end, and after a hyphen between two letters.
template <class Word>
void forEachWord(std::string_view Text, Word word) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= Text.size(); ++i) {
        const bool end = i == Text.size() || Text[i] == ' ' || Text[i] == '\n' || Text[i] == '\r' || Text[i] == '\t';
        if (!end && !breaksAfterHyphen(Text, i)) continue;
        const std::size_t to = end ? i : i + 1;
        if (to > start) word(start, to - start);
        start = i + 1;
    }
}

// The width of Word at Font, in twips: points of 20 twips, the size in
// half points.
double widthOf(const os::FontAdvances& face, std::string_view Word, const PrintFont& Font) {
    return face.Width(Word, 1) * Font.Size * 10;
}

// The size of a text whose longest word is Longest wide at Font, in a
// room that does not hold it.
int sizeFor(double Longest, const PrintFont& Font, int Room) {
    const int least = std::min(Font.Size, Font.Size >= kLeastFittedSize ? kLeastFittedSize : kLeastFittedSmallSize);
    // Widths grow with the size: the largest size whose longest word fits.
    const int fits = int(Room * Font.Size / Longest);
    return std::clamp(fits, least, Font.Size);
}

// The hyphenation points of a word's runs of letters, from the word's
// start At in its text.
void hyphensAppend(std::vector<std::size_t>& Into, std::string_view Word, std::size_t At) {
    std::size_t i = 0;
    while (i < Word.size()) {
        if (!om::isLetter(Word[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < Word.size() && om::isLetter(Word[end])) ++end;
        for (std::size_t point : os::hyphenationPoints(Word.substr(i, end - i))) Into.push_back(At + i + point);
        i = end;
    }
}

}  // namespace

double LongestWord(std::string_view Text, const PrintFont& Font) {
    const os::FontAdvances* face = advancesOf(Font);
    if (!face) return 0;
    double longest = 0;
    forEachWord(Text, [&](std::size_t at, std::size_t size) {
        longest = std::max(longest, widthOf(*face, Text.substr(at, size), Font));
    });
    return longest;
}

FittedText FittedCellText(std::string_view Text, const PrintFont& Font, int Room) {
    FittedText fitted{Font.Size, {}};
    if (Room <= 0 || Text.empty()) return fitted;
    const double longest = LongestWord(Text, Font);
    if (longest <= Room) return fitted;
    fitted.Size = sizeFor(longest, Font, Room);
    if (longest * fitted.Size / Font.Size <= Room) return fitted;
    // Even the least size leaves a word too long: the words that are.
    const os::FontAdvances& face = *advancesOf(Font);
    PrintFont set = Font;
    set.Size = fitted.Size;
    forEachWord(Text, [&](std::size_t at, std::size_t size) {
        const std::string_view word = Text.substr(at, size);
        if (widthOf(face, word, set) > Room) hyphensAppend(fitted.Hyphens, word, at);
    });
    return fitted;
}

}  // namespace fw
