// The books the build writes into the system folder of the data tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "BaseCheck.h"
#include "TempFolder.h"
#include "XanoFixture.h"
#include "periods/PeriodBook.h"
#include "db/OmBase.h"

namespace {

// One content card reduced to what the uniqueness check needs: item key, code and period bounds as
// stored text, where empty means open.
struct Card {
    std::string k, kod, start, end;
};

// Returns the first property with the given name, or an empty string when the record lacks it. For
// a bound this reads as an open end.
std::string valueOf(const basecheck::Props& props, const std::string& name) {
    for (const auto& [n, v] : props)
        if (n == name) return v;
    return {};
}

// Open bounds reach as far as they go.
bool overlap(const Card& a, const Card& b) {
    // Periods overlap unless one ends before the other starts, and an empty bound never ends its
    // side. Bounds compare as text; the caller has checked them with PeriodBoundValid, and the
    // tests elsewhere refuse bounds of other lengths. Example: 20100101–20151231 against
    // 20160101–open gives "20160101" <= "20151231" false, so there is no overlap.
    return (a.start.empty() || b.end.empty() || a.start <= b.end) &&
           (b.start.empty() || a.end.empty() || b.start <= a.end);
}

}  // namespace

// The .OmB files in the system folder must be exactly the shipped list plus Ctgr.OmB. The named
// books are checked afterwards so the list itself cannot silently lose one of them.
TEST(ShippedBooks, SystemFolderHoldsExactlyTheShippedBooks) {
    std::set<std::string> expected, found;
    for (const xano::TShippedBook& book : xano::ShippedBooks()) expected.insert(std::string(book.File));
    expected.insert("Ctgr.OmB");  // the category module's book, written by its own generator
    for (const auto& entry : std::filesystem::directory_iterator(OM_SYSTEM_DIR))
        if (entry.path().extension() == ".OmB") found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
    for (const char* name : {"Profit.OmB", "Deduct.OmB", "NDFLTax.OmB", "Ktrf.OmB", "Category.OmB", "DocumFNS.OmB"})
        EXPECT_TRUE(expected.count(name)) << name;
}

// For each shipped book: open a copy through the database layer, walk its records, compare the
// first record with the dictionary of a fresh empty book of the same kind, then check every card.
TEST(ShippedBooks, EachOpensWithItsDictionaryAndUniqueCodesPerPeriod) {
    TempFolder dir, shipped;
    for (const xano::TShippedBook& book : xano::ShippedBooks()) {
        SCOPED_TRACE(std::string(book.File));
        // A copy: opening holds the file, and other tests read the same books.
        std::string file = shipped.path() + std::string(book.File);
        std::filesystem::copy_file(std::string(OM_SYSTEM_DIR) + std::string(book.File), file);
        om::TOmBase base;
        base.FileNameSet(file);
        // Header check, open and moving to record 1 must all succeed. The base is closed again
        // before the walker reads the file.
        ASSERT_TRUE(base.BaseCheckHeader());
        ASSERT_TRUE(base.BaseOpen());
        ASSERT_TRUE(base.RecordGo(1));
        base.BaseClose();

        basecheck::Layout layout = basecheck::walk(file);
        EXPECT_EQ(layout.problems, "");
        // One dictionary record, plus one record per card in the shipped list.
        ASSERT_EQ(layout.records.size(), book.Cards.size() + 1);
        std::string fresh = dir.path() + std::string(book.File);
        std::string problem;
        ASSERT_TRUE(xano::BookWrite(fresh, book.Kind, {}, problem));
        EXPECT_EQ(layout.records[0].props, basecheck::walk(fresh).records[0].props);  // the schema's dictionary

        const fw::TPeriodFields& period = xano::BookPeriod(book.Kind);
        // NBFv books keep their code under a field name of their own. The period field names come
        // from BookPeriod for the kind.
        std::string kodField(book.Kind == xano::BookKind::NBFv ? xano::kNBFvKod : xano::kKod);
        std::vector<Card> cards;
        std::set<std::string> ks;
        for (std::size_t i = 1; i < layout.records.size(); ++i) {
            const basecheck::Props& p = layout.records[i].props;
            Card c{valueOf(p, "К"_cp), valueOf(p, kodField), valueOf(p, period.Start), valueOf(p, period.End)};
            EXPECT_FALSE(c.k.empty());
            // std::set::insert returns false for a key already seen, so a repeated item key fails
            // here.
            EXPECT_TRUE(ks.insert(c.k).second) << c.k;
            EXPECT_FALSE(c.kod.empty());
            EXPECT_TRUE(fw::PeriodBoundValid(c.start) && fw::PeriodBoundValid(c.end)) << c.kod;
            EXPECT_TRUE(c.start.empty() || c.end.empty() || c.start <= c.end) << c.kod;
            // Every earlier card is checked: the same code may appear again only in periods that
            // do not overlap.
            for (const Card& other : cards)
                EXPECT_FALSE(other.kod == c.kod && overlap(other, c)) << om::cp1251ToUtf8(c.kod);
            cards.push_back(c);
        }
    }
}

// Each shipped code is found through the module on the first day it holds.
TEST_F(XanoTest, ShippedCodesAreFoundOnTheirDates) {
    const std::string system = shippedPlace();
    for (const xano::TShippedBook& book : xano::ShippedBooks()) {
        std::string file = system + std::string(book.File);
        bool tariff = book.Kind == xano::BookKind::NBFv;
        for (const xano::TCardFields& card : book.Cards) {
            std::string kod, start;
            for (const auto& [name, value] : card) {
                if (name == (tariff ? xano::kNBFvKod : xano::kKod)) kod = value;
                if (name == (tariff ? xano::kNBFvStart : xano::kStart)) start = value;
            }
            std::string k;
            // Each card is looked up by its code on its own start date. The key found must then
            // map back to the same code.
            bool found = tariff ? xano.FindKOfNBFvPeriodKod(file, start, kod, "", k)
                                : xano.FindKOfPeriodKod(file, start, kod, "", k);
            EXPECT_TRUE(found) << book.File << " " << om::cp1251ToUtf8(kod);
            EXPECT_EQ(tariff ? xano.FindNBFvKod(file, k, "") : xano.FindKodOf(file, k, ""), kod) << book.File;
        }
    }
    // The module's tariff book must be the shipped Ktrf.OmB in that folder.
    EXPECT_EQ(xano.FileNBFvGet(), system + "Ktrf.OmB");
}

// Every working year a card index can be kept for has a tariff to give a
// card: the older card indexes ask the book on 1 January of their year.
TEST_F(XanoTest, ShippedTariffStandsOnTheFirstDayOfEveryWorkingYear) {
    // Tariff code "01" must resolve on each listed 1 January.
    const std::string file = shippedPlace() + "Ktrf.OmB";
    for (const char* date : {"20030101", "20080101", "20120101", "20150101", "20180101"}) {
        std::string k;
        EXPECT_TRUE(xano.FindKOfNBFvPeriodKod(file, date, "01", "", k)) << date;
    }
}
