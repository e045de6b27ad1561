#include "ColumnsWidth.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "OmColLi.h"
#include "ui/ui.h"
#include "text/cp1251.h"

namespace fw {

using om::operator""_cpv;

namespace {

// A value of a column that shares the free width, as long as a surname or
// a name usually is.
constexpr std::string_view kTypicalValue = "Александрова"_cpv;
// A sort or header picture beside a caption.
constexpr int kCaptionIcon = 16;
constexpr int kCellMargin = 4;

int textWidth(const TOmColLi& List, std::string_view Text) {
    return ui::application().textExtent(List.listBox()->font(), Text).width;
}

bool shared(ColWidth Kind) { return Kind == ColWidth::Share || Kind == ColWidth::ShareAtLeastSample; }

int valueWidth(const TOmColLi& List, const TOmColLiItem& Column) {
    switch (Column.WidthKind) {
    case ColWidth::FillChars:
        return textWidth(List, std::string(std::size_t(std::max(0, Column.Width)), Column.FillChar)) + kCellMargin;
    case ColWidth::Sample: return textWidth(List, Column.WidthText) + kCellMargin;
    default: return Column.Width + kCellMargin;
    }
}

}  // namespace

int ColumnCaptionWidth(const TOmColLi& List, const TOmColLiItem& Column) {
    if (Column.Caption.empty() || Column.Hidden()) return 0;
    // A column kept in one order without a sort picture needs no room for one.
    const bool sortMark = Column.Sortable() && (Column.SortIconUp >= 0 || Column.SortIconDown >= 0);
    const int pictures = (sortMark ? kCaptionIcon : 0) + (Column.HeaderIcon >= 0 ? kCaptionIcon : 0);
    return textWidth(List, Column.Caption) + pictures + 2 * kHeaderInset;
}

int ColumnFixedWidth(const TOmColLi& List, const TOmColLiItem& Column) {
    if (Column.Hidden()) return 0;
    return std::max(valueWidth(List, Column), ColumnCaptionWidth(List, Column));
}

int ColumnLeastWidth(const TOmColLi& List, const TOmColLiItem& Column) {
    if (!shared(Column.WidthKind)) return ColumnFixedWidth(List, Column);
    // A shared column with a sample of its own holds values like it (a
    // surname, an amount, a count); one without, names and the like.
    const std::string_view value = Column.WidthKind == ColWidth::ShareAtLeastSample ? std::string_view(Column.WidthText)
                                                                                     : kTypicalValue;
    return std::max(ColumnCaptionWidth(List, Column), textWidth(List, value) + kCellMargin);
}

int ColumnsWidthLacking(const TOmColLi& List) {
    // A shared column never narrower than its caption and typical value
    // takes that width and leaves the others the rest, so the columns stand
    // side by side once the list is as wide as all of them need together.
    int needs = kCellMargin;
    for (const TOmColLiItem* c = List.columns(); c; c = c->Next)
        needs += shared(c->WidthKind) ? ColumnLeastWidth(List, *c) : ColumnFixedWidth(List, *c);
    return std::max(0, needs - List.scrollBox()->clientWidth());
}

}  // namespace fw
