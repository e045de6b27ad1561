// The columns every list of the system is made of, ready to be given to
// TOmColLi::ColumnNew or to a journal or code-book description: the row
// icon, the filler at the right end, text shares, numbers, dates and money.
// Captions are centred; value columns store their values. A column sorts
// only when Sorted makes it so.
#pragma once

#include <string>
#include <string_view>

#include "OmColLiColumn.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cpv;

// Four digits, a slash and a suffix, as documents are numbered.
inline constexpr std::string_view kTypicalDocNumber = "1245/ЗП-12"_cpv;

// The image ids of the sort arrows in every list's image list.
inline constexpr int kSortIconUp = 0;
inline constexpr int kSortIconDown = 1;
// The image id of an item row's picture in the lists with a row-icon column.
inline constexpr int kRowIcon = 2;

// 16 pixels, its cells only the icon CellIcon (TOmColLi::CellIconGet may
// change it per row).
TOmColLiColumn ColumnIcon(int CellIcon = kRowIcon);
// Empty room at the right end of a list.
TOmColLiColumn ColumnFiller(int Width = 10);
// A share of the free width by Weight, never narrower than AtLeast.
TOmColLiColumn ColumnText(std::string Caption, int Weight, std::string AtLeast = {});
// A surname, a first name or a patronymic: a share by Weight, never narrower
// than a long one of its Part (the list scrolls sideways rather than cut
// it).
enum class NamePart { Surname, First, Patronymic };
TOmColLiColumn ColumnName(std::string Caption, int Weight, NamePart Part = NamePart::Surname);
// As wide as Sample.
TOmColLiColumn ColumnFitted(std::string Caption, std::string Sample);
// As wide as Count copies of Fill.
TOmColLiColumn ColumnChars(std::string Caption, int Count, char Fill);
// Integers, right-aligned, as wide as Sample.
TOmColLiColumn ColumnNumber(std::string Caption, std::string Sample = " 000 ");
// A document's number as the clerk wrote it, right-aligned, sorting by its
// leading integer: as wide as a typical one (kTypicalDocNumber), so that a
// number with its suffix reads whole.
TOmColLiColumn ColumnDocNumber(std::string Caption = "N");
// Dates DD.MM.YYYY.
TOmColLiColumn ColumnDate(std::string Caption);
// Amounts, right-aligned, as wide as Sample, sorting by value.
TOmColLiColumn ColumnMoney(std::string Caption, std::string Sample = " 0000000.00 ");

// The column sortable by a caption click (Kind), with the list's sort
// arrows at Place, sorted or not when the list opens.
TOmColLiColumn Sorted(TOmColLiColumn Column, ColSort Kind = ColSort::Toggle,
                      ColSortState State = ColSortState::Ascending, IconPlace Place = IconPlace::LeftEdge);

}  // namespace fw
