// The small pictures that lists of picker windows show: the sort arrows of
// a column caption and the row marks of a free, an edited and a busy entry,
// and of one that lies outside the period the list shows; and the glyphs of
// the buttons that add an entry to a list or remove one.
// Drawn here as pixel maps of our own; olive is their transparent colour.
#pragma once

#include <span>
#include <string_view>

#include "dialogs/OmImg.h"
#include "ui/bitmap.h"

namespace ui {
class Image;
class WinControl;
}  // namespace ui

namespace fw {

enum class ListPicture {
    SortUp,    // Image09: the column sorts ascending
    SortDown,  // Image90: descending
    Normal,    // ImageNormal: an entry
    Edit,      // ImageEdit: an entry someone edits
    Busy,      // ImageBusy: an entry that is in use
    Add,       // ImageAdd: the glyph of a button that adds an entry
    Delete,    // ImageDel: the glyph of a button that removes one
    Outside,   // ImageDel: an entry not valid on the list's date
};

// 16 x 16 pixels, transparent olive.
ui::Bitmap ListPictureGet(ListPicture which);

// A picture from rows of text, one character a pixel: '.' olive (the
// transparent colour), 'k' black, 'g' grey, 'w' white, 'r' red, 'n' navy,
// 'e' green, 'y' yellow, 'o' maroon.
ui::Bitmap PixelMapPicture(std::span<const std::string_view> Rows);
// One picture as a hidden image of a window's panel.
ui::Image* ListImageMake(ui::WinControl& Panel, const char* Name, ListPicture Which);

// The five pictures as hidden images of a window's list panel, named as the
// windows name them.
struct TListImages {
    ui::Image* Image09 = nullptr;
    ui::Image* Image90 = nullptr;
    ui::Image* ImageNormal = nullptr;
    ui::Image* ImageEdit = nullptr;
    ui::Image* ImageBusy = nullptr;
};
TListImages ListImagesMake(ui::WinControl& Panel);
// Makes the images the icons 0 to 4 of a list's image list, in the order
// above; the list only refers to them.
void ListImagesRegister(const TListImages& Images, om::TOmImageList& List);

}  // namespace fw
