// Look-ups and period lists through the real module.
#include <gtest/gtest.h>

#include "XanoFixture.h"
#include "db/OmBase.h"

namespace ex = fw::exports::xano10a;

namespace {

// k is the expected card's position in file order, counted from 0.
struct DateCase {
    const char* kod;
    const char* date;
    const char* k;  // "-": none
};

}  // namespace

// Cards 0 to 4: from 20170101 on; up to 20170101; one day; no bounds; a
// closed year.
TEST_F(XanoTest, ValidityOfACardOnADate) {
    std::string b =
        book("Profit.OmB", {kodCard("1", "20170101"), kodCard("2", {}, "20170101"),
                            kodCard("3", "20170515", "20170515"), kodCard("4"), kodCard("5", "20160101", "20161231")});
    // Both bounds are inclusive, a missing bound is open, and an empty date matches any card with
    // that code. Dates are compared as text: "31.12.2016" sorts after "20161231" because '3' >
    // '2', so card 5 misses. Likewise "3" sorts after card 1's start of "20170101", so card 1
    // matches.
    const DateCase cases[] = {
        {"1", "20161231", "-"},
        {"1", "20170101", "0"},
        {"1", "29991231", "0"},
        {"1", "", "0"},
        {"2", "20170101", "1"},
        {"2", "19000101", "1"},
        {"2", "20180101", "-"},
        {"2", "", "1"},
        {"3", "20170514", "-"},
        {"3", "20170515", "2"},
        {"3", "20170516", "-"},
        {"4", "00000000", "3"},
        {"4", "99999999", "3"},
        {"4", "", "3"},
        {"5", "20160101", "4"},
        {"5", "20161231", "4"},
        {"5", "20170101", "-"},
        {"5", "20151231", "-"},
        // a date in another form is still compared as text
        {"5", "31.12.2016", "-"},
        {"1", "3", "0"},
    };
    for (const DateCase& c : cases) EXPECT_EQ(xano.kOf(b, c.date, c.kod), c.k) << c.kod << " on " << c.date;
}

// The two "7" cards overlap from 20170601 to 20171231. 20170701 falls in both, and the first card,
// 0, wins. 20180101 falls only in the second, which is 1. With no date, the first "8" card in the
// file, 2, wins even though the date-less search would also accept 3.
TEST_F(XanoTest, FirstMatchInFileOrderWins) {
    std::string b = book("Deduct.OmB", {kodCard("7", "20170101", "20171231"), kodCard("7", "20170601", ""),
                                        kodCard("8", "20160101", "20161231"), kodCard("8", "20170101", ""),
                                        kodCard("9", "", "20151231")});
    const DateCase cases[] = {
        {"7", "20170701", "0"},                           // overlapping: the one added first
        {"7", "20180101", "1"}, {"8", "20160601", "2"},   // disjoint: the date decides
        {"8", "20170601", "3"}, {"8", "", "2"},           // no date: the first whatever its period
        {"9", "", "4"},         {"08", "20160601", "-"},  // exact text only
        {"", "20160601", "-"},
    };
    for (const DateCase& c : cases) EXPECT_EQ(xano.kOf(b, c.date, c.kod), c.k) << c.kod << " on " << c.date;
}

// The comparison is case-sensitive and untrimmed. "нр" skips card 0, "НР", and finds card 1. A
// trailing space or an empty name finds nothing.
TEST_F(XanoTest, NamesAreComparedExactly) {
    std::string b = book("Category.OmB", {{{xano::kName, "НР"_cp}}, {{xano::kName, "нр"_cp}}});
    std::string k;
    EXPECT_TRUE(xano.FindKOfPeriodName(b, "20170101", "нр"_cp, "", k));
    EXPECT_EQ(k, "1");
    EXPECT_FALSE(xano.FindKOfPeriodName(b, "20170101", "НР "_cp, "", k));
    EXPECT_FALSE(xano.FindKOfPeriodName(b, "20170101", "", "", k));
}

// The tariff book keeps its own code and bound fields. On 20160601 only the second card is in
// period, since the first starts in 2017; on 20170601 only the first is.
TEST_F(XanoTest, TariffBookByItsOwnBounds) {
    std::string b = book("Ktrf.OmB", {tariffCard("01", "20170101"), tariffCard("01", "20100101", "20161231")},
                         xano::BookKind::NBFv);
    std::string k;
    EXPECT_TRUE(xano.FindKOfNBFvPeriodKod(b, "20160601", "01", "", k));
    EXPECT_EQ(k, "1");
    EXPECT_TRUE(xano.FindKOfNBFvPeriodKod(b, "20170601", "01", "", k));
    EXPECT_EQ(k, "0");
    // the code-book look-up knows neither КОД nor СТР/КОН
    EXPECT_FALSE(xano.FindKOfPeriodKod(b, "20170601", "01", "", k));
}

// The record is appended straight through TOmBase, holding only kKod "2" after PropClear. It is
// neither found by the code look-up nor listed by QPeriodKod, while the card written by kodCard
// is.
TEST_F(XanoTest, CardWithoutItemCodeIsNeverFoundNorListed) {
    std::string b = book("Profit.OmB", {kodCard("1", "20170101")});
    om::TOmBase base;
    base.FileNameSet(b);
    ASSERT_TRUE(base.BaseOpen());
    base.PropClear();
    base.ValueSet(xano::kKod, "2");
    ASSERT_TRUE(base.RecordAppend());
    base.BaseClose();
    EXPECT_EQ(xano.kOf(b, "", "2"), "-");
    EXPECT_FALSE(xano.ask(ex::QPeriodKod, b, "2").result);
}

// In the code-book shape each matching card gives "\tstart\tend", and the entries are joined by
// "\r". The tariff shape starts every entry with "\r". A missing bound leaves its place empty, so
// card "3" gives "\t\t20151231". The length written back equals the list's length.
TEST_F(XanoTest, PeriodListsInTheirTwoShapes) {
    std::string main = book("Profit.OmB", {kodCard("1", "20160101", "20161231"), kodCard("2"), kodCard("1", "20170101"),
                                           kodCard("3", {}, "20151231")});
    std::string tariff =
        book("Ktrf.OmB", {tariffCard("01", "20160101", "20161231"), tariffCard("02"), tariffCard("01", "20170101")},
             xano::BookKind::NBFv);
    struct Case {
        const fw::Export<fw::exports::BoolIdStr2Buf>& e;
        std::string book, kod, list;
    };
    const Case cases[] = {
        {ex::QPeriodKod, main, "1", "\t20160101\t20161231\r\t20170101\t"},
        {ex::QPeriodKod, main, "2", "\t\t"},
        {ex::QPeriodKod, main, "3", "\t\t20151231"},
        {ex::NBFvQPeriodKod, tariff, "01", "\r\t20160101\t20161231\r\t20170101\t"},
        {ex::NBFvQPeriodKod, tariff, "02", "\r\t\t"},
    };
    for (const Case& c : cases) {
        TXanoDll::Answer a = xano.ask(c.e, c.book, c.kod);
        EXPECT_TRUE(a.result) << c.kod;
        EXPECT_EQ(a.text, c.list) << c.kod;
        EXPECT_EQ(a.capacity, static_cast<std::int32_t>(c.list.size())) << c.kod;
    }
    // A code with no cards answers false and leaves both the text and the capacity of 1024
    // untouched.
    for (const auto& [e, b] : {std::pair{&ex::QPeriodKod, main}, std::pair{&ex::NBFvQPeriodKod, tariff}}) {
        TXanoDll::Answer none = xano.ask(*e, b, "9");
        EXPECT_FALSE(none.result);
        EXPECT_EQ(none.text, "keep");
        EXPECT_EQ(none.capacity, 1024);
    }
    // The same tariff list comes back through the helper that takes a caller's string and a
    // capacity.
    std::string periods;
    EXPECT_TRUE(xano.CallBoolIdStr2Buf(ex::NBFvQPeriodKod, tariff, "01", {periods, 4096}));
    EXPECT_EQ(periods, "\r\t20160101\t20161231\r\t20170101\t");
}

// An empty code matches the card that has no code, so its bound-less period "\t\t" is listed, and
// the card with code "1" is not.
TEST_F(XanoTest, EmptyCodeListsTheCardsWithoutOne) {
    std::string b = book("Profit.OmB", {kodCard("1", "20160101"), {{xano::kName, "без кода"_cp}}});
    EXPECT_EQ(xano.ask(ex::QPeriodKod, b, "").text, "\t\t");
}

// The field exports take k, the card's position, rather than its code.
TEST_F(XanoTest, FieldsOfACardByItsItemCode) {
    std::string main = book("Profit.OmB", {kodCard("2000", {}, {},
                                                   {{xano::kName, "Заработная плата"_cp},
                                                    {xano::kRem, "Вознаграждение"_cp},
                                                    {xano::kTax, "П"_cp},
                                                    {xano::kRed, "1"}}),
                                           kodCard("2010")});
    std::string tariff =
        book("Ktrf.OmB", {{{xano::kNBFvKod, "01"}, {xano::kNBFvName, "Основной"_cp}, {xano::kNBFvFull, "Полный"_cp}}},
             xano::BookKind::NBFv);
    struct Case {
        const fw::Export<fw::exports::BoolIdStr2Buf>& e;
        std::string book, k, text;
    };
    const Case cases[] = {
        {ex::FindNameOf, main, "0", "Заработная плата"_cp},
        {ex::FindKodOf, main, "0", "2000"},
        {ex::FindRemOf, main, "0", "Вознаграждение"_cp},
        {ex::FindTaxOf, main, "0", "П"_cp},
        {ex::FindRedOf, main, "0", "1"},
        {ex::FindNBFvKod, tariff, "0", "01"},
        {ex::FindNBFvName, tariff, "0", "Основной"_cp},
        {ex::FindNBFvRem, tariff, "0", "Полный"_cp},
        {ex::FindNameOf, main, "1", "keep"},  // the card lacks the field: the caller's text stays
    };
    for (const Case& c : cases) {
        TXanoDll::Answer a = xano.ask(c.e, c.book, c.k);
        EXPECT_TRUE(a.result) << c.e.Name;
        EXPECT_EQ(a.text, c.text) << c.e.Name;
    }
    EXPECT_EQ(xano.FindNameOf(main, "1", "?"), "?");
    EXPECT_FALSE(xano.ask(ex::FindNameOf, main, "5").result);  // no such card
    // An empty k finds no card, just as a position past the end does.
    EXPECT_FALSE(xano.ask(ex::FindNameOf, main, "").result);
    EXPECT_FALSE(xano.ask(ex::FindNameOf, "   ", "0").result);             // no book
    // Spaces around the book's name are trimmed before the book is opened.
    EXPECT_TRUE(xano.ask(ex::FindNameOf, "  " + main + " ", "0").result);  // the book's name is trimmed
}

// The text is cut to the capacity, and the length written back is the number of characters
// written. For example, capacity 5 gives "ABCDE" and 5, while capacity 40 gives all 12 characters
// and 12. File paths follow the same rule.
TEST_F(XanoTest, LongTextIsCutToTheCapacity) {
    std::string b = book("Profit.OmB", {{{xano::kName, "ABCDEFGHIJKL"}}});
    struct Case {
        int capacity;
        std::string text;
        std::int32_t after;
    };
    for (const Case& c : {Case{5, "ABCDE", 5}, Case{12, "ABCDEFGHIJKL", 12}, Case{40, "ABCDEFGHIJKL", 12}}) {
        TXanoDll::Answer a = xano.ask(ex::FindNameOf, b, "0", c.capacity);
        EXPECT_TRUE(a.result) << c.capacity;
        EXPECT_EQ(a.text, c.text) << c.capacity;
        EXPECT_EQ(a.capacity, c.after) << c.capacity;
    }
    EXPECT_EQ(xano.ask(ex::FileNBFvGet, 5).text, dir.path().substr(0, 5));
}

// Each look-up on a missing book shows one message box, so an answer is queued before each call.
// Both calls fail, and the book is not created as a side effect.
TEST_F(XanoTest, MissingBookFailsAfterItsBoxAndIsNotCreated) {
    std::string missing = dir.path() + "Nothing.OmB";
    answerBox("Отмена"_cp);
    EXPECT_EQ(xano.kOf(missing, "", "1"), "-");
    answerBox("Отмена"_cp);
    EXPECT_FALSE(xano.ask(ex::QPeriodKod, missing, "1").result);
    EXPECT_FALSE(std::filesystem::exists(missing));
}
