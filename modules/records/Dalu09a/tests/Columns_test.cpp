// The journal's columns: what each shows of a certificate and how it sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dalu09a/Certificate.h"
#include "JournalColumn.h"
#include "db/OmBase.h"
#include "text/cp1251.h"

namespace {

using om::operator""_cp;

const fw::GardColumn& column(const std::string& caption) { return journalColumn(dalu09a::Certificate(), caption); }

// "Срок": both days DD.MM.YYYY joined by "-", a missing or invalid day an
// empty part; not sortable.
TEST(CertificateColumns, TermJoinsTheTripsDays) {
    const struct {
        const char *first, *last, *shown;
    } cases[] = {
        {"20181231", "20190102", "31.12.2018-02.01.2019"},
        {nullptr, nullptr, "-"},
        {"20180231", "20180310", "-10.03.2018"},
    };
    const fw::GardColumn& term = column("Срок"_cp);
    for (const auto& c : cases) {
        om::TOmBase certificate;
        if (c.first) certificate.ValueSet("КН"_cp, c.first);
        if (c.last) certificate.ValueSet("КК"_cp, c.last);
        EXPECT_EQ(term.Read(certificate), c.shown);
    }
    EXPECT_EQ(term.Column.SortKind, fw::ColSort::None);
    EXPECT_EQ(term.Column.CellAlign, fw::ColAlign::Centre);
}

// The journal opens sorted by number as an integer, then date; "Таб.N"
// sorts as text (10 before 9) and is as wide as "  Таб.N  ".
TEST(CertificateColumns, SortsAsTheJournalNeeds) {
    EXPECT_EQ(column("N").Column.DataKind, fw::ColData::Integer);
    EXPECT_EQ(column("N").Column.SortState, fw::ColSortState::Ascending);
    EXPECT_EQ(column("Дата"_cp).Column.SortState, fw::ColSortState::Ascending);
    const fw::TOmColLiColumn& tab = column("Таб.N"_cp).Column;
    EXPECT_EQ(tab.DataKind, fw::ColData::Text);
    EXPECT_EQ(tab.SortState, fw::ColSortState::Off);
    EXPECT_EQ(tab.WidthText, "  Таб.N  "_cp);
    EXPECT_EQ(column("Куда"_cp).Fields, std::vector<std::string>{"МЗ"_cp});
}

}  // namespace
