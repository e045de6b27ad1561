// The card check of the years 2008 to 2015: the category periods against
// the category field, no name variants, no contribution-code validity; where
// each finding leads; and the whole-index check's category option.
#include "Rost16a/check/CardCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "AnswerBox.h"
#include "Rost08a/HeadVar.h"
#include "Rost16a/CardRecord.h"
#include "Rost16a/check/FindErrCard.h"
#include "Rost16a/editor/FormGardCard.h"
#include "text/cp1251.h"
#include "ui/testing.h"

namespace {

using om::operator""_cp;

// The books know the passport and Russia; no contribution code is valid
// anywhere, which only the later years' check would report.
class Sources : public rost16a::CardCheckSources {
public:
    // Rules are taken from a temporary 2008 instance record, so these tests follow whatever its
    // CheckRules returns.
    Sources() { Rules = rost08a::THeadVarItem().CheckRules(); }
    // Only code 21 names a document kind and only 643 a country; any other code gets an empty
    // name.
    std::string DocKindName(const std::string& Code) const override { return Code == "21" ? "Паспорт"_cp : ""; }
    std::string CountryName(const std::string& Code) const override { return Code == "643" ? "РОССИЯ"_cp : ""; }
    std::optional<std::vector<std::string>> AddressFaults(const fw::TAddress&) const override { return {}; }
    std::optional<std::string> ContributionPeriods(const std::string&) const override { return ""; }
    std::vector<rost16a::StoredCard> Cards() const override { return {}; }
};

using Rows = std::vector<fw::Line>;

// A card that passes every test, its category "1" open since 2010.
fw::EditorData card(const Rows& categories) {
    fw::EditorData d;
    d.Values = {{"EditCode", "7"},           {"EditNumber", "15"},
                {"EditName", "ИВАНОВ"_cp},   {"EditName1", "ИВАН"_cp},
                {"EditName2", "ИВАНОВИЧ"_cp}, {"EditINN", "500100732259"},
                {"EditPFN", "112-233-445 95"}, {"EditDateBorn", "01.02.1980"},
                {"EditDocSer", "45 01"},     {"EditDocNum", "123456"},
                {"ComboBoxStatus", "0"}};
    // A name for the tax service that differs: not a field of these years.
    d.Kept = {{"ФМ"_cp, "21"}, {"ФГ"_cp, "643"}, {"ПКат"_cp, "1"}, {"ФФф"_cp, "ПЕТРОВ"_cp}};
    // The status and contribution lists each hold one open row from 2010, so only the category
    // list varies between cases.
    d.Lines[std::string(rost16a::kStatusList)] = {{"20100101", "", "1"}};
    d.Lines[std::string(rost16a::kContributionList)] = {{"20100101", "", "НР"_cp, "", "", ""}};
    // Category rows are start, end (empty when open) and code, compared against ПКат "1" in Kept.
    d.Lines[std::string(rost16a::kCategoryList)] = categories;
    return d;
}

struct Case {
    const char* name;
    Rows categories;
    std::vector<std::string> lines;  // after the heading
    // Codes rather than tallies: each category finding reports 310, the code CardCheckControl maps
    // to the category list.
    int error, warning;
};

TEST(CardCheck, CategoryPeriodsAgainstTheCategoryField) {
    const std::string mismatch = "  ? ПФР \"Категория\" (Открытая) не совпадает с полем \"Категория\": "_cp;
    const std::string overlap = "  - Пересекающиеся периоды ПФР \"Категории\": "_cp;
    // A line starting with a question mark is an error and one starting with a dash is a warning:
    // the missing list, the mismatch and the reversed period are errors; no open period, an open
    // one without a code, two open ones and overlapping closed ones are warnings. Two open rows
    // give two lines but still the single code 310.
    const std::vector<Case> cases = {
        {"open one agrees", {{"20100101", "", "1"}}, {}, 0, 0},
        {"closed before the open one", {{"20080101", "20091231", "2"}, {"20100101", "", "1"}}, {}, 0, 0},
        {"none", {}, {"  ? ПФР \"Категория\" НЕ указана"_cp}, 310, 0},
        {"open one differs", {{"20100101", "", "2"}}, {mismatch + "2 и 1"_cp}, 310, 0},
        {"none open", {{"20100101", "20101231", "1"}}, {"  - ПФР \"Категория\" (Открытая) НЕ указана"_cp}, 0, 310},
        {"open without a code", {{"20100101", "", ""}}, {"  - ПФР \"Категория\" (Открытая) НЕ указана"_cp}, 0, 310},
        {"two open",
         {{"20100101", "", "1"}, {"20120101", "", "1"}},
         {"  - ПФР \"Категорий\" (Открытых, у которых не указан конец периода): 2"_cp,
          overlap + "(01.01.2010-) и (01.01.2012-)"_cp},
         0,
         310},
        {"end before start, second row",
         {{"20080101", "20091231", "1"}, {"20110101", "20101231", "1"}, {"20120101", "", "1"}},
         {"  ? Неверный период ПФР \"Категории\": (01.01.2011-31.12.2010)"_cp}, 310, 0},
        {"closed ones overlap",
         {{"20080101", "20091231", "1"}, {"20090101", "20091231", "1"}, {"20100101", "", "1"}},
         {overlap + "(01.01.2008-31.12.2009) и (01.01.2009-31.12.2009)"_cp}, 0, 310},
    };
    const Sources sources;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::EditorData data = card(c.categories);
        const rost16a::CardCheckResult result = rost16a::CardCheckCollect(data, sources);
        // The first report line is a heading and is dropped; an empty report is kept as it is, so
        // begin() + 1 never passes its end.
        const std::vector<std::string> lines =
            result.Report.empty() ? result.Report : std::vector<std::string>(result.Report.begin() + 1, result.Report.end());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.Warning, c.warning);
    }
}

TEST(CardCheck, CodesLeadToTheirControls) {
    struct Target {
        bool error;
        int code;
        std::string_view control;
    };
    // The flag is passed along too: 310 leads to the category list whether it is an error or a
    // warning.
    for (const Target t : {Target{true, 310, rost16a::kCategoryList}, Target{false, 310, rost16a::kCategoryList},
                           Target{true, 320, rost16a::kContributionList}, Target{true, 300, rost16a::kStatusList},
                           Target{true, 3, "EditNumber"}, Target{false, 200, "EditName"},
                           Target{false, 6, "ButtonCitizen"}}) {
        SCOPED_TRACE(t.code);
        EXPECT_EQ(rost16a::CardCheckControl(t.error, t.code), t.control);
    }
}

// The category list is shown in these years, so a refused card turns to it.
TEST(CardCheck, CategoryMismatchTurnsTheEditorToThePensionFundTab) {
    // Reset at both ends so queued answers and forms do not carry over from or into other tests.
    ui::testing::reset();
    rost16a::TFormGardCard editor(nullptr, rost08a::THeadVarItem().Features());
    editor.Data.Editor = card({{"20100101", "", "2"}});
    // The report box must show the mismatch text and is answered Вернуться, which refuses the
    // card.
    answerBoxExpect("Результаты проверки"_cp, "не совпадает с полем"_cp, "Вернуться"_cp);
    EXPECT_FALSE(rost16a::CardCheck(editor, Sources()));
    expectEveryBoxAnswered();
    // After the refusal the active page is the one that holds kCategoryList, and that list is
    // visible.
    EXPECT_EQ(editor.PageControl->activePage(), editor.TabSheetPFR);
    EXPECT_TRUE(dynamic_cast<ui::Control&>(*editor.findComponent(rost16a::kCategoryList)).visible());
    ui::testing::reset();
}

// The stored category periods: the codes stand in the period lines, and
// the contribution codes are not tested against the book.
TEST(FindErr, CategoryOptionTestsTheStoredPeriods) {
    struct Case {
        const char* name;
        Rows categories;  // start, end, code
        std::vector<std::string> findings;
    };
    // Stored findings carry no indent, unlike the editor's report, and quote each row's code
    // before its period.
    const std::string overlap = "- Пересекающиеся периоды ПФР \"Категории\": "_cp;
    const std::vector<Case> cases = {
        {"open one agrees", {{"20100101", "", "1"}}, {}},
        {"none", {}, {"? ПФР \"Категория\" НЕ указана"_cp}},
        {"open one differs", {{"20100101", "", "2"}},
         {"? ПФР \"Категория\" (Открытая) не совпадает с полем \"Категория\": 2 и 1"_cp}},
        {"none open", {{"20100101", "20101231", "1"}}, {"- ПФР \"Категория\" (Открытая) НЕ указана"_cp}},
        {"two open",
         {{"20100101", "", "1"}, {"20120101", "", "2"}},
         {"- ПФР \"Категорий\" (Открытых, у которых не указан конец периода): 2"_cp,
          overlap + "\"1\" (01.01.2010-) и \"2\" (01.01.2012-)"_cp}},
        {"end before start",
         {{"20110101", "20101231", "2"}, {"20120101", "", "1"}},
         {"? Неверный период ПФР \"Категории\": \"2\" (01.01.2011-31.12.2010)"_cp}},
    };
    // NBFv stays on beside Category, yet the open contribution row added below gives no finding in
    // any case.
    const rost16a::FindErrKinds kinds = {.FioBad = false, .Inn = false, .InnBad = false, .Pfn = false, .PfnBad = false, .Doc = false,
             .Addr = false, .StagNull = false, .Stag = false, .Status = false, .Category = true, .NBFv = true,
             .Double = false};
    const Sources sources;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        om::PropList record;
        // The card's category field is "1" in every case, and the rows are compared against it.
        record.ValueSet("ПКат"_cp, "1");
        for (const fw::Line& row : c.categories) {
            record.PropAdd("ПК1"_cp, row[0]);
            // An open end is stored as a single blank, not as an empty value.
            record.PropAdd("ПК2"_cp, row[1].empty() ? " " : row[1]);
            record.PropAdd("ПКа"_cp, row[2]);
        }
        // One open contribution code, which no book would confirm.
        record.PropAdd("фВ1"_cp, "20100101");
        record.PropAdd("фВ2"_cp, " ");
        record.PropAdd("фВк"_cp, "НР"_cp);
        rost16a::FindErrCard tests(kinds, sources);
        // Compared in full and in order, so an extra or reordered finding fails.
        EXPECT_EQ(tests.Findings(record), c.findings);
    }
}

}  // namespace
