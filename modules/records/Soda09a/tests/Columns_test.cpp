// The journal's columns: what each shows of a note and how it sorts.
#include <gtest/gtest.h>

#include <string>

#include "Soda09a/DismissalNote.h"
#include "db/OmBase.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

const fw::GardColumn& column(const std::string& caption) {
    const auto& columns = soda09a::DismissalNote().Columns;
    for (const fw::GardColumn& c : columns)
        if (c.Column.Caption == caption) return c;
    ADD_FAILURE() << om::cp1251ToUtf8(caption);
    return columns.front();
}

// Groups first, then by number as an integer, then by date: "N" comes
// before "Дата" and both are sorted when the journal opens; "Таб.N" sorts
// as text and is not in the sort.
TEST(NoteColumns, JournalOpensByNumberThenDate) {
    const auto& columns = soda09a::DismissalNote().Columns;
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].Column.Caption, "N");
    EXPECT_EQ(columns[1].Column.Caption, "Дата"_cp);
    EXPECT_EQ(column("N").Column.DataKind, fw::ColData::Integer);
    EXPECT_EQ(column("N").Column.SortState, fw::ColSortState::Ascending);
    EXPECT_EQ(column("Дата"_cp).Column.SortState, fw::ColSortState::Ascending);
    const fw::TOmColLiColumn& tab = column("Таб.N"_cp).Column;
    EXPECT_EQ(tab.DataKind, fw::ColData::Text);
    EXPECT_EQ(tab.SortState, fw::ColSortState::Off);
}

// "Прекращен": the contract's end as DD.MM.YYYY, empty when it is no date;
// sorted as a date once clicked.
TEST(NoteColumns, EndedShowsTheDateOrNothing) {
    const fw::GardColumn& ended = column("Прекращен"_cp);
    for (auto [stored, shown] : {std::pair{"20170305", "05.03.2017"}, {"20170631", ""}, {"", ""}}) {
        om::TOmBase note;
        if (*stored) note.ValueSet("ПД"_cp, stored);
        EXPECT_EQ(ended.Read(note), shown) << stored;
    }
    EXPECT_EQ(ended.Column.DataKind, fw::ColData::Date);
    EXPECT_EQ(ended.Column.SortState, fw::ColSortState::Off);
    EXPECT_EQ(column("Основание"_cp).Fields, std::vector<std::string>{"ОП"_cp});
}

}  // namespace
