// The pictures of the wizards: the state icons of the list and its legend
// (a card for a choice made in the window, a plain mark for a state the
// markers keep) and the sort arrows. Drawn here as pixel maps of our own,
// 16 x 16, transparent olive.
#pragma once

#include <string_view>

#include "ui/bitmap.h"

namespace upd {

enum class WizardPicture {
    Card,        // ImageCard: "Отложить"
    Cancel,      // ImageCancel: "Отклонено"
    OK,          // ImageOK: done
    Cur,         // ImageCur: "Не завершено"
    CardCancel,  // ImageCardCancel: "Отклонить"
    CardOK,      // ImageCardOK: to do
    Deleted,     // ImageDeleted: "Удалено (устарело)"
};

ui::Bitmap WizardPictureGet(WizardPicture Which);

// The form's picture names: the image list's order from index 2 on.
inline constexpr std::string_view kWizardImageNames[] = {"ImageCard",  "ImageCancel",     "ImageOK",
                                                         "ImageCur",   "ImageCardCancel", "ImageCardOK",
                                                         "ImageDeleted"};

}  // namespace upd
