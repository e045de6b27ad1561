/*
 * Turns the fixed pixel maps into bitmaps and hidden images. Each map is a table of characters,
 * one per pixel, that colorOf turns into colours and PixelMapPicture packs row by row into a
 * bitmap with olive as its transparent colour. ListPictureGet chooses a map through mapOf.
 * ListImagesMake puts the five list pictures on a panel as hidden named images, and
 * ListImagesRegister then links those images into a TOmImageList, with olive as the transparent
 * colour there too.
 */
#include "ListPictures.h"

#include <array>
#include <string_view>
#include <vector>

#include "ui/ui.h"

namespace fw {

namespace {

using Map = std::array<std::string_view, 16>;

// Colours as PixelMapPicture reads them.
constexpr Map kSortUp = {
    "................", "................", "................", "................",
    ".......kk.......", "......kggk......", "......kggk......", ".....kggggk.....",
    ".....kggggk.....", "....kggggggk....", "....kggggggk....", "...kkkkkkkkkk...",
    "................", "................", "................", "................",
};
// Every map has 16 rows of 16 characters. PixelMapPicture takes the width from the first row
// alone, so a row of another length would shift every pixel after it.
constexpr Map kSortDown = {
    "................", "................", "................", "................",
    "...kkkkkkkkkk...", "....kggggggk....", "....kggggggk....", ".....kggggk.....",
    ".....kggggk.....", "......kggk......", "......kggk......", ".......kk.......",
    "................", "................", "................", "................",
};
constexpr Map kNormal = {
    "................", "..kkkkkkkkkk....", "..kwwwwwwwwk....", "..kwnnnnnnwk....",
    "..kwwwwwwwwk....", "..kwnnnnnwwk....", "..kwwwwwwwwk....", "..kwnnnnnnwk....",
    "..kwwwwwwwwk....", "..kwnnnnwwwk....", "..kwwwwwwwwk....", "..kwnnnnnnwk....",
    "..kwwwwwwwwk....", "..kkkkkkkkkk....", "................", "................",
};
constexpr Map kEdit = {
    "................", "..kkkkkkkkkk....", "..kwwwwwwwwk....", "..kwnnnnnnwk....",
    "..kwwwwwwwwk....", "..kwnnnnnwwk.rr.", "..kwwwwwwwwkrrr.", "..kwnnnnnnwrrr..",
    "..kwwwwwwwrrr...", "..kwnnnnnrrr....", "..kwwwwwkrrw....", "..kwnnnnkkwk....",
    "..kwwwwwwwwk....", "..kkkkkkkkkk....", "................", "................",
};
constexpr Map kBusy = {
    "................", "..kkkkkkkkkk....", "..kggggggggk....", "..kgkkkkkkgk....",
    "..kggggggggk....", "..kgkkkkkggk....", "..kggggggggk....", "..kgkkkkkkgk....",
    "..kgggggggrr..rr", "..kgkkkkkgkrrrr.", "..kggggggggkrr..", "..kgkkkkkkgrrrr.",
    "..kggggggggrr.rr", "..kkkkkkkkkk....", "................", "................",
};
constexpr Map kAdd = {
    "................", "................", "................", "......kkkk......",
    "......keek......", "......keek......", "...kkkkeekkkk...", "...keeeeeeeek...",
    "...keeeeeeeek...", "...kkkkeekkkk...", "......keek......", "......keek......",
    "......kkkk......", "................", "................", "................",
};
constexpr Map kDelete = {
    "................", "................", "................", "...rr......rr...",
    "...rrr....rrr...", "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......",
    "......rrrr......", ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...",
    "...rr......rr...", "................", "................", "................",
};

constexpr Map kOutside = {
    "................", "..gggggggggg....", "..gwwwwwwwwg....", "..gwggggggwg....",
    "..gwwwwwwwwg....", "..gwgggggwwg....", "r.gwwwwwwwwg..r.", ".rgwggggggwg.r..",
    "..rwwwwwwwwgr...", "..grggggwwrr....", "..gwrwwwwrwg....", "..gwgrggrgwg....",
    "..gwwwrrwwwg....", "..gggrrggggg....", "....r..r........", "...r....r.......",
};

// '.' and any character missing from this switch both become olive, the transparent colour, so an
// unknown letter in a map shows as a hole and not as an error.
ui::Color colorOf(char c) {
    switch (c) {
    case 'k': return ui::clBlack;
    case 'g': return ui::clGray;
    case 'w': return ui::clWhite;
    case 'r': return ui::clRed;
    case 'n': return ui::clNavy;
    case 'e': return ui::clGreen;
    case 'y': return ui::clYellow;
    case 'o': return ui::clMaroon;
    default: return ui::clOlive;
    }
}

// Normal, and any value outside the listed cases, falls through to kNormal.
const Map& mapOf(ListPicture which) {
    switch (which) {
    case ListPicture::SortUp: return kSortUp;
    case ListPicture::SortDown: return kSortDown;
    case ListPicture::Edit: return kEdit;
    case ListPicture::Busy: return kBusy;
    case ListPicture::Add: return kAdd;
    case ListPicture::Delete: return kDelete;
    case ListPicture::Outside: return kOutside;
    case ListPicture::Normal: break;
    }
    return kNormal;
}

}  // namespace

ui::Bitmap PixelMapPicture(std::span<const std::string_view> Rows) {
    std::vector<ui::Color> pixels;
    // Pixels are appended row by row from the top left. This order is what fromPixels receives
    // together with the width and height computed below.
    for (std::string_view row : Rows)
        for (char c : row) pixels.push_back(colorOf(c));
    // An empty span gives a 0 by 0 bitmap.
    const int width = Rows.empty() ? 0 : int(Rows.front().size());
    ui::Bitmap b = ui::Bitmap::fromPixels(width, int(Rows.size()), pixels);
    b.setTransparent(true, ui::clOlive);
    return b;
}

ui::Bitmap ListPictureGet(ListPicture which) { return PixelMapPicture(mapOf(which)); }

ui::Image* ListImageMake(ui::WinControl& Panel, const char* Name, ListPicture Which) {
    auto* image = Panel.add<ui::Image>(Name);
    image->setPicture(ListPictureGet(Which));
    image->setTransparent(true);
    // Images stay hidden: they exist only so that their pictures can be looked up by name or
    // registered in an image list.
    image->hide();
    return image;
}

TListImages ListImagesMake(ui::WinControl& Panel) {
    // The names here match the TListImages members in the same order. ListImagesRegister then
    // reads the images back through these members.
    return {ListImageMake(Panel, "Image09", ListPicture::SortUp),
            ListImageMake(Panel, "Image90", ListPicture::SortDown),
            ListImageMake(Panel, "ImageNormal", ListPicture::Normal),
            ListImageMake(Panel, "ImageEdit", ListPicture::Edit),
            ListImageMake(Panel, "ImageBusy", ListPicture::Busy)};
}

void ListImagesRegister(const TListImages& Images, om::TOmImageList& List) {
    om::TOmImageItem* chain = nullptr;
    // The chain is built from the last image to the first, and each new item is given the chain
    // made so far. The result replaces whatever Head().Next held before.
    for (ui::Image* image : {Images.ImageBusy, Images.ImageEdit, Images.ImageNormal, Images.Image90, Images.Image09})
        chain = om::TOmImageList::ItemNew(0, &image->picture(), false, ui::clOlive, chain);
    List.Head().Next = chain;
}

}  // namespace fw
