/*
 * Draws the pick-list glyphs from character rows, once, and hands out a single shared set.
 * picture() maps each character to a colour and makes olive transparent. draw() fills the five
 * TListGlyphs fields, and ListGlyphs() keeps draw()'s result in a function-local static.
 */
#include "ListGlyphs.h"

#include <string_view>
#include <vector>

namespace fw {

namespace {

// One character a pixel: "." olive (transparent), "k" black, "w" white,
// "g" grey, "b" navy, "y" yellow, "r" red.
ui::Bitmap picture(int width, std::initializer_list<std::string_view> rows) {
    // Pixels are pushed row after row, so width must equal each row's length and the height is the
    // row count. For example, Image09 has width 9 and 15 rows, giving 135 pixels.
    std::vector<ui::Color> pixels;
    for (std::string_view row : rows)
        for (char c : row) {
            switch (c) {
            case 'k': pixels.push_back(ui::clBlack); break;
            case 'w': pixels.push_back(ui::clWhite); break;
            case 'g': pixels.push_back(ui::clGray); break;
            case 'b': pixels.push_back(ui::clNavy); break;
            case 'y': pixels.push_back(ui::clYellow); break;
            case 'r': pixels.push_back(ui::clRed); break;
            // Any character not listed, '.' included, becomes olive, which setTransparent below
            // turns into the see-through colour.
            default: pixels.push_back(ui::clOlive); break;
            }
        }
    ui::Bitmap b = ui::Bitmap::fromPixels(width, int(rows.size()), pixels);
    b.setTransparent(true, ui::clOlive);
    return b;
}

TListGlyphs draw() {
    TListGlyphs g;
    g.Image09 = picture(9, {".........", "....k....", "...kkk...", "..kkkkk..", ".kkkkkkk.", "....k....",
                            "....k....", "....k....", "....k....", "....k....", "....k....", "....k....",
                            "....k....", ".........", "........."});
    g.Image90 = picture(9, {".........", ".........", "....k....", "....k....", "....k....", "....k....",
                            "....k....", "....k....", "....k....", "....k....", ".kkkkkkk.", "..kkkkk..",
                            "...kkk...", "....k....", "........."});
    // The plain card is named only for ImageNormal. ImageEdit and ImageBusy redraw the same card
    // with a pencil, or a red block, over its lower right part.
    const std::initializer_list<std::string_view> card = {
        "................", "..gggggggggg....", "..gwwwwwwwwgg...", "..gwwwwwwwwgwg..", "..gwbbbbbwwgggg.",
        "..gwwwwwwwwwwwg.", "..gwbbbbbbbbwwg.", "..gwwwwwwwwwwwg.", "..gwbbbbbbbbwwg.", "..gwwwwwwwwwwwg.",
        "..gwbbbbbbwwwwg.", "..gwwwwwwwwwwwg.", "..gwwwwwwwwwwwg.", "..gwwwwwwwwwwwg.", "..ggggggggggggg.",
        "................"};
    g.ImageNormal = picture(16, card);
    g.ImageEdit = picture(16, {"................", "..gggggggggg....", "..gwwwwwwwwgg...", "..gwwwwwwwwgwg..",
                               "..gwbbbbbwwgggg.", "..gwwwwwwwwwwwg.", "..gwbbbbbbbbwkk.", "..gwwwwwwwwwkyyk",
                               "..gwbbbbbbwkyyk.", "..gwwwwwwwkyyk..", "..gwbbbbbkyyk...", "..gwwwwwkkk.....",
                               "..gwwwwwkk......", "..gwwwwwwwwwwwg.", "..ggggggggggggg.", "................"});
    g.ImageBusy = picture(16, {"................", "..gggggggggg....", "..gwwwwwwwwgg...", "..gwwwwwwwwgwg..",
                               "..gwbbbbbwwgggg.", "..gwwwwwwwwwwwg.", "..gwbbbbbbbbwwg.", "..gwwwwwwwrrrrr.",
                               "..gwbbbbbbrrrrr.", "..gwwwwwwwrrrrr.", "..gwbbbbbbrrrrr.", "..gwwwwwwwrrrrr.",
                               "..gwwwwwwwwwwwg.", "..gwwwwwwwwwwwg.", "..ggggggggggggg.", "................"});
    return g;
}

}  // namespace

const TListGlyphs& ListGlyphs() {
    // Initialised on the first call only, and thread-safe under C++11. Every later call returns
    // the same object.
    static const TListGlyphs glyphs = draw();
    return glyphs;
}

}  // namespace fw
