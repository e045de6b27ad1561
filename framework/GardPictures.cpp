/*
 * Builds 16 x 16 list pictures from character maps. Each GardPicture value picks a base map
 * (document sheet, folder, cancel cross, check mark, up arrow) and optionally one of five 7 x 7
 * marks. marked() lays the mark over a copy of the base and hands the rows to PixelMapPicture,
 * which turns them into the bitmap. No state is kept: every call redraws its picture.
 */
#include "GardPictures.h"

#include <array>
#include <string>
#include <string_view>

#include "ListPictures.h"

namespace fw {

namespace {

using Map = std::array<std::string_view, 16>;
using Mark = std::array<std::string_view, 7>;

// Colours as ListPictures reads them.
constexpr Map kDocument = {
    "................", ".kkkkkkkk.......", ".kwwwwwwkk......", ".kwnnnnwkwk.....",
    ".kwwwwwwkkkk....", ".kwnnnnnnwwk....", ".kwwwwwwwwwk....", ".kwnnnnnnnwk....",
    ".kwwwwwwwwwk....", ".kwnnnnnnnwk....", ".kwwwwwwwwwk....", ".kwnnnnwwwwk....",
    ".kwwwwwwwwwk....", ".kkkkkkkkkkk....", "................", "................",
};
constexpr Map kFolder = {
    "................", "................", "..ooooo.........", ".oyyyyyo........",
    ".oyyyyyyooooooo.", ".oyyyyyyyyyyyyo.", ".oyyyyyyyyyyyyo.", ".oyyyyyyyyyyyyo.",
    ".oyyyyyyyyyyyyo.", ".oyyyyyyyyyyyyo.", ".oyyyyyyyyyyyyo.", ".oyyyyyyyyyyyyo.",
    ".ooooooooooooooo", "................", "................", "................",
};
constexpr Map kBlank = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
};
constexpr Map kCancel = {
    "................", "................", "..rr........rr..", "..rrr......rrr..",
    "...rrr....rrr...", "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......",
    "......rrrr......", ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...",
    "..rrr......rrr..", "..rr........rr..", "................", "................",
};
constexpr Map kChoose = {
    "................", "................", "..............e.", ".............ee.",
    "............eee.", "...........eee..", "..........eee...", ".e.......eee....",
    ".ee.....eee.....", ".eee...eee......", "..eee.eee.......", "...eeeee........",
    "....eee.........", ".....e..........", "................", "................",
};
constexpr Map kUp = {
    "................", ".......nn.......", "......nnnn......", ".....nnnnnn.....",
    "....nnnnnnnn....", "...nnnnnnnnnn...", "......nnnn......", "......nnnn......",
    "......nnnn......", "......nnnn......", "......nnnn......", "......nnnn......",
    "......nnnn......", "......nnnn......", "................", "................",
};

// Marks are 7 x 7, so a mark placed at offset 9 ends exactly on the last row and column, index 15,
// of the 16 x 16 base.
constexpr Mark kPlus = {"...e...", "...e...", "...e...", "eeeeeee", "...e...", "...e...", "...e..."};
constexpr Mark kCross = {"r.....r", ".r...r.", "..r.r..", "...r...", "..r.r..", ".r...r.", "r.....r"};
constexpr Mark kPencil = {"......r", ".....rr", "....rr.", "...rr..", "..rr...", ".kk....", "kk....."};
constexpr Mark kKey = {".yyy...", "yk.ky..", ".yyy...", "..y....", "..yy...", "..y....", "..yy..."};
constexpr Mark kLock = {".kkk...", ".k.k...", "kkkkk..", "kyyyk..", "kykyk..", "kyyyk..", "kkkkk.."};

// The base with the mark over its lower right corner.
ui::Bitmap marked(const Map& base, const Mark* mark) {
    // The base rows are read-only views, so they are copied into owned strings that can be written
    // over.
    std::array<std::string, 16> rows;
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = base[r];
    // Only non-'.' cells of the mark are copied, so the base shows through its dots. For example,
    // kPencil's cell at row 0, column 6 is 'r' and lands at rows[9][15]; with a null mark the copy
    // is the base unchanged.
    if (mark)
        for (std::size_t r = 0; r < mark->size(); ++r)
            for (std::size_t c = 0; c < (*mark)[r].size(); ++c)
                if ((*mark)[r][c] != '.') rows[9 + r][9 + c] = (*mark)[r][c];
    // The views point into rows, which lives until PixelMapPicture returns, so the bitmap has to
    // be built inside this call.
    std::array<std::string_view, 16> views;
    for (std::size_t r = 0; r < rows.size(); ++r) views[r] = rows[r];
    return PixelMapPicture(views);
}

}  // namespace

ui::Bitmap GardPictureGet(GardPicture which) {
    switch (which) {
    // Item pictures use the document sheet and Group pictures the folder. Edit adds the pencil,
    // Busy the lock, Add the plus, Delete the cross and Unlock the key.
    case GardPicture::Item: return marked(kDocument, nullptr);
    case GardPicture::ItemEdit: return marked(kDocument, &kPencil);
    case GardPicture::ItemBusy: return marked(kDocument, &kLock);
    case GardPicture::Group: return marked(kFolder, nullptr);
    case GardPicture::GroupEdit: return marked(kFolder, &kPencil);
    case GardPicture::GroupBusy: return marked(kFolder, &kLock);
    case GardPicture::Cancel: return marked(kCancel, nullptr);
    case GardPicture::Choose: return marked(kChoose, nullptr);
    case GardPicture::ItemAdd: return marked(kDocument, &kPlus);
    case GardPicture::ItemDelete: return marked(kDocument, &kCross);
    case GardPicture::ItemUnlock: return marked(kDocument, &kKey);
    case GardPicture::GroupAdd: return marked(kFolder, &kPlus);
    case GardPicture::GroupDelete: return marked(kFolder, &kCross);
    case GardPicture::GroupUnlock: return marked(kFolder, &kKey);
    case GardPicture::LevelUp: return marked(kUp, nullptr);
    }
    // Reached only for a value outside the listed cases; it yields the all-'.' map with no mark.
    return marked(kBlank, nullptr);
}

}  // namespace fw
