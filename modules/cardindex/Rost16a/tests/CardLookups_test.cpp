// The card look-ups and period queries through the card-index module file:
// the fields the document modules read, the period match with its padding,
// the exact bytes of each query's result and the kept data set.
#include <functional>

#include "CardIndexFixture.h"
#include "db/OmBase.h"
#include "journal/GardUse.h"

using namespace rost16a_test;
using namespace std::string_literals;

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;
namespace ex = fw::exports::rost16a;

// Each value led by the character.
std::string led(char lead, const std::vector<std::string>& values) {
    // For example, led('\t', {"01", "x"}) gives "\t01\tx": each value gets the lead character in
    // front of it, nothing follows the last value, and an empty list gives an empty string.
    std::string text;
    for (const std::string& v : values) (text += lead) += v;
    return text;
}
// These are the separators of the query results below: every record in the expected bytes starts
// with CR, and every field starts with TAB.
const std::string CR = "\r", TAB = "\t";

// Two cards with a group between them and a third card; their period lines
// straddle the year 2018.
const std::vector<Props>& yearCards() {
    // The list is built once and shared by every test. A test that needs more records copies it
    // first, as the personnel-number test does. The first card's ФФ has blanks on both sides so
    // trimming can be shown. The record with Г is a group sitting between the cards. Card 20170002
    // has only a 2016 category line. Card 20170004 has ФН but no name fields, and one certificate
    // that is issued in 2018 and valid from 2019 with no end.
    static const std::vector<Props> cards = {
        {{"К"_cp, "20170001"}, {"ФН"_cp, "12"}, {"ФФ"_cp, " Иванов "_cp}, {"ФИ"_cp, "Иван"_cp},
         {"ФО"_cp, "Иванович"_cp}, {"ФФф"_cp, "Иванов-ф"_cp}, {"ФИф"_cp, "Иван-ф"_cp}, {"ФОф"_cp, "Иванович-ф"_cp},
         {"ФФп"_cp, "Иванов-п"_cp}, {"ФИп"_cp, "Иван-п"_cp}, {"ФОп"_cp, "Иванович-п"_cp}, {"ФДр"_cp, "19800102"},
         {"ДН"_cp, "Инженер"_cp}, {"ФПФН"_cp, "112-233-445 95"},
         {"ПКа"_cp, "01"}, {"ПК1"_cp, "20170301"}, {"ПК2"_cp, " "},
         {"ПКа"_cp, "02"}, {"ПК1"_cp, "20170101"}, {"ПК2"_cp, "20171231"},
         {"фВк"_cp, "НР"_cp}, {"фВ1"_cp, "20180101"}, {"фВ2"_cp, " "}, {"фВп"_cp, "1"}, {"фВм"_cp, "0"},
         {"фВс"_cp, "1"},
         {"С1"_cp, "20150101"}, {"С2"_cp, " "},
         {"иН"_cp, "МСЭ-1"_cp}, {"иД"_cp, "20171201"}, {"иГ"_cp, "2"}, {"иДН"_cp, "20171201"}, {"иДК"_cp, "20180131"},
         {"иН"_cp, "МСЭ-0"_cp}, {"иД"_cp, "20160101"}, {"иГ"_cp, "3"}, {"иДН"_cp, "20160101"}, {"иДК"_cp, "20170630"}},
        {{"Г"_cp, "20170003"}, {"Н"_cp, "Отдел"_cp}, {"ПКа"_cp, "09"}, {"ПК1"_cp, "20180101"}},
        {{"К"_cp, "20170002"}, {"ФН"_cp, "13"}, {"ФФ"_cp, "Петров"_cp}, {"ФГ"_cp, "398"},
         {"ПКа"_cp, "03"}, {"ПК1"_cp, "20160101"}, {"ПК2"_cp, "20161231"}},
        {{"К"_cp, "20170004"}, {"ФН"_cp, "14"}, {"ФГ"_cp, "643"},
         {"иН"_cp, "7"}, {"иД"_cp, "20181105"}, {"иГ"_cp, "1"}, {"иДН"_cp, "20190101"}, {"иДК"_cp, " "}},
    };
    return cards;
}

// Each test activates the 2017 instance and then writes its records straight into that year's card
// base.
class CardLookupTest : public CardIndexTest {
protected:
    // The instance of 2017 activated, its card base holding these records.
    void start(const std::vector<Props>& records = yearCards()) {
        // The records are written after Alarm, so every look-up here reads data that reached the
        // file after the instance was activated.
        configure(2017);
        ASSERT_TRUE(rost.Alarm());
        // Only start sets this flag. A test that activates the instance by hand also calls Retreat
        // itself.
        active_ = true;
        cardsWrite(records);
    }
    void TearDown() override {
        // This pairs Retreat with the Alarm made in start, before the base fixture's own teardown
        // runs.
        if (active_) rost.Retreat();
        CardIndexTest::TearDown();
    }

    std::string cardBase() const { return bd + "Tamo/Data/2017/Main.OmB"; }

    void cardsWrite(const std::vector<Props>& records) const {
        // The card schema's BaseControl must succeed on the file before records are appended
        // through a plain TOmBase.
        fw::TGardUse schema(fw::CardScheme(fw::CardFields()));
        schema.FileNameSet(cardBase());
        ASSERT_TRUE(schema.BaseControl(false, false, false));
        om::TOmBase base;
        base.FileNameSet(cardBase());
        ASSERT_TRUE(base.BaseOpen());
        for (const Props& record : records) {
            // PropClear keeps one record's fields out of the next. Repeated names such as
            // ПКа/ПК1/ПК2 become separate lines of one record.
            base.PropClear();
            for (const auto& [name, value] : record) base.PropAdd(name, value);
            ASSERT_TRUE(base.RecordAppend());
        }
        // A close that fails stops the test before the module is queried.
        ASSERT_TRUE(base.BaseClose());
    }

    // A look-up's answer and text, the buffer preset with "?".
    std::pair<bool, std::string> lookUp(const fw::Export<fw::exports::BoolIdStrBuf>& e, const std::string& k) const {
        // The "?" preset tells a call that leaves the buffer alone apart from one that writes an
        // empty value.
        std::string text = "?";
        // The second member, 100, is the buffer size offered to the module. The refusal test below
        // passes 10 instead.
        const bool found = rost.CallBoolIdStrBuf(e, k, {text, 100});
        return {found, text};
    }

private:
    bool active_ = false;
};

// Every export is asked about card 20170001 and must give its own field with the blanks trimmed,
// so " Иванов " comes back as "Иванов".
TEST_F(CardLookupTest, EachFieldLookUpReadsItsFieldTrimmed) {
    start();
    const struct {
        fw::Export<fw::exports::BoolIdStrBuf> e;
        std::string value;
    } cases[] = {
        {ex::FindTNOfK, "12"},
        {ex::FindNameOfK, "Иванов"_cp},
        {ex::FindName1OfK, "Иван"_cp},
        {ex::FindName2OfK, "Иванович"_cp},
        {ex::FindK_to_NameFNS0, "Иванов-ф"_cp},
        {ex::FindK_to_NameFNS1, "Иван-ф"_cp},
        {ex::FindK_to_NameFNS2, "Иванович-ф"_cp},
        {ex::FindK_to_NamePFR0, "Иванов-п"_cp},
        {ex::FindK_to_NamePFR1, "Иван-п"_cp},
        {ex::FindK_to_NamePFR2, "Иванович-п"_cp},
        {ex::FindBornYMDOfK, "19800102"},
        {ex::FindJobOfK, "Инженер"_cp},
        {ex::FindPFNOfK, "112-233-445 95"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.Name);
        EXPECT_EQ(lookUp(c.e, "20170001"), std::make_pair(true, c.value));
        // A card found without the field hands the caller's text back.
        if (c.e.Name != std::string("FindTNOfK")) {
            EXPECT_EQ(lookUp(c.e, "20170004"), std::make_pair(true, "?"s));
        }
        // No card, an empty code and a group's code find nothing.
        for (const char* k : {"20179999", "", "20170003"}) EXPECT_EQ(lookUp(c.e, k), std::make_pair(false, "?"s));
    }
    // The binding's defaults.
    EXPECT_EQ(rost.FindJobOfK("20170002", "нет"_cp), "нет"_cp);
    EXPECT_EQ(rost.FindNameOfK("20170002", ""), "Петров"_cp);
    EXPECT_EQ(rost.FindValueOfKField("20170002", "ФГ"_cp, ""), "398");
    EXPECT_EQ(rost.FindValueOfKField("20170002", "ФИНН"_cp, "-"), "-");
}

// Numbers are compared trimmed of blanks, in the file and in the cache alike.
TEST_F(CardLookupTest, ACardIsFoundByItsPersonnelNumberTrimmed) {
    // The copy keeps the shared yearCards unchanged while card 20170005 with ФН " 7 " is added.
    std::vector<Props> cards = yearCards();
    cards.push_back({{"К"_cp, "20170005"}, {"ФН"_cp, " 7 "}});
    start(cards);
    // The same calls run twice, labelled file and cache, and both passes must give the same
    // answers.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "file" : "cache");
        EXPECT_EQ(lookUp(ex::FindKOfTN, "13"), std::make_pair(true, "20170002"s));
        // The stored " 7 " matches every blank-padded "7" because both sides are trimmed.
        for (const char* tn : {"7", " 7", "7  "}) EXPECT_EQ(lookUp(ex::FindKOfTN, tn), std::make_pair(true, "20170005"s)) << tn;
        // "07" and "013" find nothing, so the numbers are compared as text, not as values. An
        // empty or all-blank number also finds nothing.
        for (const char* tn : {"", "  ", "1", "013", "07", "99"})
            EXPECT_EQ(lookUp(ex::FindKOfTN, tn), std::make_pair(false, "?"s)) << tn;
    }
    EXPECT_EQ(rost.FindKOfTN("14", ""), "20170004");
}

TEST_F(CardLookupTest, NothingIsFoundBeforeTheFirstAlarm) {
    // Here the instance is only configured. Without Alarm every export answers false and leaves
    // its output untouched: the text stays "?" and n stays 3.
    configure(2017);
    EXPECT_EQ(lookUp(ex::FindNameOfK, "20170001"), std::make_pair(false, "?"s));
    std::string text;
    EXPECT_FALSE(rost.FindQKCategoryOfPeriod("", "", text));
    std::int32_t n = 3;
    EXPECT_FALSE(rost.FindOrderNumMax(n));
    EXPECT_EQ(n, 3);
}

// Which category lines of one card a period takes in: open ends, empty
// bounds, bounds shorter than a date (a year, a month) and the last day.
TEST_F(CardLookupTest, ThePeriodMatchPadsBoundsAndLeavesEmptyEndsOpen) {
    // One card with four category lines. Line a is open from 1 March 2017. Line b covers all of
    // 2017. Line c runs 15–20 June 2018. Line d has a blank start and ends 31 December 2016.
    start({{{"К"_cp, "20170005"},
            {"ПКа"_cp, "a"}, {"ПК1"_cp, "20170301"}, {"ПК2"_cp, " "},
            {"ПКа"_cp, "b"}, {"ПК1"_cp, "20170101"}, {"ПК2"_cp, "20171231"},
            {"ПКа"_cp, "c"}, {"ПК1"_cp, "20180615"}, {"ПК2"_cp, "20180620"},
            {"ПКа"_cp, "d"}, {"ПК1"_cp, " "}, {"ПК2"_cp, "20161231"}}});
    // For example, 2018..2018 is padded to 20180101..20181231. Open line a and line c fall inside
    // it. Line b ended on 20171231 and line d in 2016, so both are left out.
    const struct {
        const char* from;
        const char* to;
        const char* codes;
    } cases[] = {
        {"20180101", "20181231", "ac"},  // an open line begun earlier counts, one ended earlier not
        {"2018", "2018", "ac"},          // a bare year covers each of its days
        {"201803", "201805", "a"},       // so does a month
        {"", "", "abcd"},                // no bounds: every line
        {"", "20161231", "d"},           // an empty start reaches back, an empty first day too
        {"20171231", "", "abc"},         // an empty end stays open; the last day belongs to the line
        {"20180620", "20180620", "ac"},
        {"20170615", "20170615", "ab"},
        {"20190101", "20191231", "a"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(rost.FindQCategoryOfKPeriod("20170005", c.from, c.to, text));
        std::string codes;
        // Every result line starts with "\r\t" followed by its code, so the character after each
        // "\r\t" is collected. The codes are single letters, so "ac" means lines a and c, in file
        // order.
        for (std::size_t at = 0; (at = text.find("\r\t", at)) != std::string::npos; at += 2) codes += text[at + 2];
        EXPECT_EQ(codes, c.codes) << c.from << ".." << c.to;
    }
}

TEST_F(CardLookupTest, TheQueriesAnswerInTheirExactLineFormats) {
    start();
    // S and L are only used as separators here. S leads each sub-value of a matched line, and L
    // leads a list inside the data set.
    const char S = '\x01', L = '\x02';
    const std::string cardA = CR + TAB + "20170001";
    struct Query {
        const char* name;
        std::function<bool(std::string&)> run;
        std::string bytes;
    };
    // Single-card queries give CR and then TAB-led fields. Multi-card queries give each card's
    // code and then every matching line as one S-led group followed by TAB. On 20171231 both 01
    // (open since 20170301) and 02 (ending that day) match, in file order.
    const std::vector<Query> queries = {
        {"FindQCategoryOfKPeriod",
         [&](std::string& t) { return rost.FindQCategoryOfKPeriod("20170001", "2018", "2018", t); },
         CR + led('\t', {"01", "20170301", ""})},
        {"FindQNBFvOfKPeriod", [&](std::string& t) { return rost.FindQNBFvOfKPeriod("20170001", "2018", "2018", t); },
         CR + led('\t', {"НР"_cp, "20180101", "", "1", "0", "1"})},
        {"FindQKCategoryOfPeriod", [&](std::string& t) { return rost.FindQKCategoryOfPeriod("2018", "2018", t); },
         cardA + TAB + led(S, {"01", "20170301", ""}) + TAB},
        {"FindQKNBFvOfPeriod", [&](std::string& t) { return rost.FindQKNBFvOfPeriod("2018", "2018", t); },
         cardA + TAB + led(S, {"НР"_cp, "20180101", "", "1", "0", "1"}) + TAB},
        {"FindQKCategoryOfPeriod, two lines of one card",
         [&](std::string& t) { return rost.FindQKCategoryOfPeriod("20171231", "20171231", t); },
         cardA + TAB + led(S, {"01", "20170301", ""}) + TAB + led(S, {"02", "20170101", "20171231"}) + TAB},
        {"FindQKDataset1NBF16OfPeriod",
         [&](std::string& t) { return rost.FindQKDataset1NBF16OfPeriod("2018", "2018", t); },
         cardA + TAB + "1" + TAB + "3" + CR + TAB + "20170002" + TAB + "2"},
        {"no line in the period", [&](std::string& t) { return rost.FindQKNBFvOfPeriod("2010", "2010", t); }, ""},
        {"no line of the card", [&](std::string& t) { return rost.FindQCategoryOfKPeriod("20170004", "", "", t); },
         ""},
    };
    for (const Query& q : queries) {
        std::string text = "?";
        EXPECT_TRUE(q.run(text)) << q.name;
        EXPECT_EQ(text, q.bytes) << q.name;
    }

    // Unlike the Find queries, the data set also lists card 20170002, which has no line in 2018.
    // It keeps МСЭ-1, whose period runs into 2018, and drops МСЭ-0, which ended on 20170630.
    ASSERT_TRUE(rost.QKDataset2NBF16Calculate("2018", "2018"));
    const std::string dataset =
        cardA + TAB + "0" + TAB + "19800102" + TAB + "1" + TAB + L + led(S, {"НР"_cp, "20180101", ""}) + TAB + "2" +
        TAB + L + led(S, {"01", "20170301", ""}) + TAB + "4" + TAB + L +
        led(S, {"МСЭ-1"_cp, "20171201", "2", "20171201", "20180131"}) +
        CR + TAB + "20170002" + TAB + "3" + TAB + "398" +
        CR + TAB + "20170004" + TAB + "3" + TAB + "643" + TAB + "4" + TAB + L +
        led(S, {"7", "20181105", "1", "20190101", ""});  // issued within the period, valid after it
    // The size reported after Calculate equals the number of bytes that Get then writes.
    EXPECT_EQ(rost.QKDataset2NBF16MemorySizeGet(), static_cast<int>(dataset.size()));
    std::string text;
    ASSERT_TRUE(rost.QKDataset2NBF16Get(text));
    EXPECT_EQ(text, dataset);
}

TEST_F(CardLookupTest, ACertificateConcernsTheYearOfItsIssueOrOfItsPeriod) {
    start();
    // Every certificate line ends with CR and the whole answer begins with CR. A card without
    // matching certificates therefore gives a lone CR, not an empty text.
    const std::string issued2017 = led('\t', {"МСЭ-1"_cp, "20171201", "2", "20171201", "20180131"}) + CR;
    const std::string ended2017 = led('\t', {"МСЭ-0"_cp, "20160101", "3", "20160101", "20170630"}) + CR;
    const std::string open2019 = led('\t', {"7", "20181105", "1", "20190101", ""}) + CR;
    const struct {
        const char* k;
        const char* year;
        std::string bytes;
    } cases[] = {
        {"20170001", "2018", CR + issued2017},              // its period runs into the year
        {"20170001", "2017", CR + issued2017 + ended2017},  // issued in it; its period ends in it
        {"20170001", "2016", CR + ended2017},
        {"20170001", "2015", CR},
        {"20170004", "2018", CR + open2019},  // issued in it
        {"20170004", "2030", CR + open2019},  // an open period goes on
        {"20170002", "2018", CR},             // no certificates
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_TRUE(rost.FindInvalidDataset1OfKYear(c.k, c.year, text)) << c.k << " " << c.year;
        EXPECT_EQ(text, c.bytes) << c.k << " " << c.year;
    }
    std::string text = "?";
    // An unknown card and an empty card code both answer false, and the text keeps its "?".
    EXPECT_FALSE(rost.FindInvalidDataset1OfKYear("20179999", "2018", text));
    EXPECT_FALSE(rost.FindQCategoryOfKPeriod("", "", "", text));
    EXPECT_EQ(text, "?");
}

TEST_F(CardLookupTest, AnAnswerLongerThanTheBufferIsRefusedAndReported) {
    start();
    std::string text = "?";
    SeenBox seen;
    answerBox("Продолжить"_cp, &seen);
    // The 2018 answer is longer than the 10 offered. The call refuses it, shows a box that is
    // answered "Продолжить", and leaves the text as "?".
    EXPECT_FALSE(rost.FindQKCategoryOfPeriod("2018", "2018", text, 10));
    EXPECT_EQ(seen.caption, "Внимание! ОШИБКА!"_cp);
    EXPECT_EQ(text, "?");
}

TEST_F(CardLookupTest, TheDataSetIsKeptUntilTheNextCalculationSucceeds) {
    configure(2017);
    ASSERT_TRUE(rost.Alarm());
    // Before any Calculate the size is 0, and Get still succeeds with an empty text.
    EXPECT_EQ(rost.QKDataset2NBF16MemorySizeGet(), 0);  // nothing computed yet
    std::string text = "?";
    EXPECT_TRUE(rost.QKDataset2NBF16Get(text));
    EXPECT_EQ(text, "");
    cardsWrite(yearCards());
    ASSERT_TRUE(rost.QKDataset2NBF16Calculate("2018", "2018"));
    const int kept = rost.QKDataset2NBF16MemorySizeGet();
    EXPECT_GT(kept, 0);
    // A 2010 calculation has no period lines to add, so its smaller size shows that it replaced
    // the kept 2018 result.
    ASSERT_TRUE(rost.QKDataset2NBF16Calculate("2010", "2010"));  // birth date and citizenship alone
    EXPECT_LT(rost.QKDataset2NBF16MemorySizeGet(), kept);
    // Retreat is called here because start was not used, so TearDown will not call it.
    rost.Retreat();
}

}  // namespace
