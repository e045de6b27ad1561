/*
 * Composes the 16 x 16 pictures from text pixel maps. Each GardPicture pairs a base map (document,
 * folder, cancel, choose, up arrow, import or blank) with an optional 7 x 7 mark stamped into the
 * lower right corner. The result is greyed on request and handed as 16 row strings to
 * PixelMapPicture. The maps are constant data, and every call builds a fresh bitmap from them.
 */
#include "GardPictures.h"

#include <array>
#include <string>
#include <string_view>

#include "lists/ListPictures.h"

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
// Used only as the fallback for a value outside the enumerators.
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

// A document that an arrow enters from the left.
constexpr Map kImport = {
    "................", ".....kkkkkkkk...", ".....kwwwwwwkk..", ".....kwwwwwwkwk.",
    ".....kewwwwwkkkk", ".....keewwwwwwwk", ".....keeewnnnnwk", "eeeeeeeeeewwwwwk",
    "eeeeeeeeeeennnwk", "eeeeeeeeeewwwwwk", ".....keeewnnnnwk", ".....keewwwwwwwk",
    ".....kewwwwwwwwk", ".....kkkkkkkkkkk", "................", "................",
};

// In a mark, a '.' lets the base pixel show through, so a mark overlays the base rather than
// blanking a 7 x 7 square.
constexpr Mark kPlus = {"...e...", "...e...", "...e...", "eeeeeee", "...e...", "...e...", "...e..."};
constexpr Mark kCross = {"r.....r", ".r...r.", "..r.r..", "...r...", "..r.r..", ".r...r.", "r.....r"};
constexpr Mark kPencil = {"......r", ".....rr", "....rr.", "...rr..", "..rr...", ".kk....", "kk....."};
constexpr Mark kKey = {".yyy...", "yk.ky..", ".yyy...", "..y....", "..yy...", "..y....", "..yy..."};
constexpr Mark kLock = {".kkk...", ".k.k...", "kkkkk..", "kyyyk..", "kykyk..", "kyyyk..", "kkkkk.."};

// The base with the mark over its lower right corner; greyed, every
// coloured pixel is grey.
ui::Bitmap marked(const Map& base, const Mark* mark, bool greyed) {
    // The rows are copied into owned strings so that stamping and greying never touch the constant
    // maps.
    std::array<std::string, 16> rows;
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = base[r];
    if (mark)
        for (std::size_t r = 0; r < mark->size(); ++r)
            for (std::size_t c = 0; c < (*mark)[r].size(); ++c)
                if ((*mark)[r][c] != '.') rows[9 + r][9 + c] = (*mark)[r][c];
    // Greying runs after stamping, so the mark's letters turn grey along with the base; '.' and
    // 'w' stay as they are.
    if (greyed)
        for (std::string& row : rows)
            for (char& c : row)
                if (c != '.' && c != 'w') c = 'g';
    // The views point into rows and live only until PixelMapPicture has read them within this
    // call.
    std::array<std::string_view, 16> views;
    for (std::size_t r = 0; r < rows.size(); ++r) views[r] = rows[r];
    return PixelMapPicture(views);
}

}  // namespace

ui::Bitmap GardPictureGet(GardPicture which, bool Greyed) {
    switch (which) {
    // Items and groups share their marks: a pencil for edit, a lock for busy, a plus for add, a
    // cross for delete and a key for unlock, each on the document or the folder base.
    case GardPicture::Item: return marked(kDocument, nullptr, Greyed);
    case GardPicture::ItemEdit: return marked(kDocument, &kPencil, Greyed);
    case GardPicture::ItemBusy: return marked(kDocument, &kLock, Greyed);
    case GardPicture::Group: return marked(kFolder, nullptr, Greyed);
    case GardPicture::GroupEdit: return marked(kFolder, &kPencil, Greyed);
    case GardPicture::GroupBusy: return marked(kFolder, &kLock, Greyed);
    case GardPicture::Cancel: return marked(kCancel, nullptr, Greyed);
    case GardPicture::Choose: return marked(kChoose, nullptr, Greyed);
    case GardPicture::ItemAdd: return marked(kDocument, &kPlus, Greyed);
    case GardPicture::ItemDelete: return marked(kDocument, &kCross, Greyed);
    case GardPicture::ItemUnlock: return marked(kDocument, &kKey, Greyed);
    case GardPicture::GroupAdd: return marked(kFolder, &kPlus, Greyed);
    case GardPicture::GroupDelete: return marked(kFolder, &kCross, Greyed);
    case GardPicture::GroupUnlock: return marked(kFolder, &kKey, Greyed);
    case GardPicture::LevelUp: return marked(kUp, nullptr, Greyed);
    case GardPicture::Import: return marked(kImport, nullptr, Greyed);
    }
    // Reached only for a value outside the enumerators; it yields an empty picture, greyed or not.
    return marked(kBlank, nullptr, Greyed);
}

}  // namespace fw
