// The pictures of the journal window: the row icons of its list (kind and
// state), the commands of its tool bar and menus, and the glyphs of its
// side buttons, and the import command of the code-book windows. Drawn
// here as pixel maps of our own, 16 x 16, transparent olive.
#pragma once

#include "ui/bitmap.h"

namespace fw {

enum class GardPicture {
    // Rows of the list.
    Item,
    ItemEdit,
    ItemBusy,
    Group,
    GroupEdit,
    GroupBusy,
    // Commands.
    Cancel,
    Choose,
    ItemAdd,
    ItemDelete,
    ItemUnlock,
    GroupAdd,
    GroupDelete,
    GroupUnlock,
    LevelUp,
    Import,
};

// Greyed: the picture of a disabled command.
ui::Bitmap GardPictureGet(GardPicture which, bool Greyed = false);

}  // namespace fw
