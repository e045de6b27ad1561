// The card index's list as data: the columns after the kind and state icons
// (personnel number, the three names, birth date, taxpayer and insurance
// numbers, identity document, code, and the marks of the two name
// variants), the card job and the card editor that the list makes.
#pragma once

#include "journal/GardJournal.h"
#include "ui/bitmap.h"

namespace rost16a {

// The picture of a name-variant mark, after the framework's row pictures.
inline constexpr int kVariantIcon = 8;

// The list's column keys that the window reads.
inline constexpr int kColumnTabNumber = 2;
inline constexpr int kColumnSurname = 3;
inline constexpr int kColumnCode = 10;  // kept with the row, not shown
inline constexpr int kColumnVariantFNS = 11;
inline constexpr int kColumnVariantPFR = 12;

const fw::GardJournal& CardJournal();

// A green plus, 16 x 16 on olive.
ui::Bitmap VariantPicture();

}  // namespace rost16a
