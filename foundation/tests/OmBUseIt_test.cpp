/*
 * Tests the item layer of TOmBUseIt against a record file at the fixture's path: word forms, new
 * codes, lookups by code and by value, value writes, access-denied reporting, the any-code mode
 * and captions. The ItemTest fixture binds the schema to the file in SetUp, so each test starts
 * from a controlled base. New codes are drawn through a second TOmBase opened on the same file.
 * Record contents are built and read back with the fixture's append, record and indexBuild
 * helpers.
 */
#include "db/OmBUseIt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SchemaFixture.h"

using namespace om;

namespace {

// Each test gets one schema bound to the fixture file. BaseControl must succeed before any test
// body runs.
class ItemTest : public SchemaTest {
public:
    TOmBUseIt schema;

    void SetUp() override {
        SchemaTest::SetUp();
        schema.FileNameSet(path);
        ASSERT_TRUE(schema.BaseControl(false, false, false));
    }

    // CodeNew needs an open base, so a separate TOmBase is opened on the same file and closed
    // again after CodeNew with kind 0. A failed open or close is reported, but the code is still
    // returned.
    std::string codeNew() {
        TOmBase b;
        b.FileNameSet(path);
        EXPECT_TRUE(b.BaseOpen());
        std::string code = schema.CodeNew(0, b);
        EXPECT_TRUE(b.BaseClose());
        return code;
    }
};

}  // namespace

// Only kinds 0 to 5 and 256 to 261 have words. The neighbours -1, 6, 255 and 262 must give an
// empty string. Expected words are converted to CP1251 before comparing.
TEST(ItemWords, TwelveCasesOfCardAndNothingElse) {
    TOmBUseIt schema;
    const std::vector<std::pair<int, const char*>> words = {
        {0, "карточка"},    {1, "карточки"},   {2, "карточке"},     {3, "карточку"},
        {4, "карточкой"},   {5, "карточке"},   {256, "карточки"},   {257, "карточек"},
        {258, "карточкам"}, {259, "карточки"}, {260, "карточками"}, {261, "карточках"},
        {-1, ""},           {6, ""},           {255, ""},           {262, ""},
    };
    for (auto [c, word] : words) EXPECT_EQ(schema.ItemWord(0, c), utf8ToCp1251(word)) << c;
}

// The first free number follows the prefix. With 0, 1 and 3 taken, 2 is returned. When 0 to 9 are
// all taken, the code grows a digit: "00", or "201800" under prefix 2018.
TEST_F(ItemTest, CodeNewGivesThePrefixAndTheFirstFreeCode) {
    struct Case {
        const char* prefix;
        std::vector<const char*> codes;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", {}, "0"},
        {"", {"0", "1", "3"}, "2"},
        {"", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "00"},
        {"2018", {}, "20180"},
        {"2018", {"20180", "20181", "20182", "20183", "20184", "20185", "20186", "20187", "20188", "20189"}, "201800"},
        // Another year's codes are not this year's.
        {"2018", {"20170", "20171", "2017"}, "20180"},
        // A code that is not digits is ignored.
        {"", {"0", "A1"}, "1"},
    };
    for (const Case& c : cases) {
        // Removing the file keeps one case's codes out of the next. BaseControl then rebuilds the
        // file under the new prefix.
        std::filesystem::remove(path);
        schema.CodePrefixSet(c.prefix);
        ASSERT_TRUE(schema.BaseControl(false, false, false));
        std::vector<Props> items;
        // Each code becomes a record of its own holding a single "К" property.
        for (const char* code : c.codes) items.push_back({{"К"_cp, code}});
        append(items);
        EXPECT_EQ(codeNew(), c.expected) << c.prefix << " with " << c.codes.size() << " codes";
    }
}

// A record holding two "К" values has no usable code, so neither value is found and numbering
// still starts at 0.
TEST_F(ItemTest, CodeGroupWithTwoValuesIsNeitherFoundNorCounted) {
    append({{{"К"_cp, "0"}, {"К"_cp, "1"}}});
    EXPECT_FALSE(schema.ItemExists(0, "0"));
    EXPECT_FALSE(schema.ItemExists(0, "1"));
    EXPECT_EQ(codeNew(), "0");
}

// Pass 0 reads the file and pass 1 reads the cache, and both must agree. A missing property still
// returns true and leaves value untouched, while the Def form writes the default. ItemValuesGet
// appends each value plus the separator, so "<" becomes "<1;2;".
TEST_F(ItemTest, ValuesByCode) {
    append({{{"К"_cp, "3"}, {"Н"_cp, "Иванов"_cp}, {"Т"_cp, "1"}, {"Т"_cp, "2"}}});
    for (int pass = 0; pass < 2; ++pass) {  // from the file, then from the cache
        std::string value = "kept";
        EXPECT_TRUE(schema.ItemValueGet(0, "3", "Ф"_cp, value));
        EXPECT_EQ(value, "kept");
        EXPECT_TRUE(schema.ItemValueGetDef(0, "3", "Ф"_cp, "default", value));
        EXPECT_EQ(value, "default");
        EXPECT_TRUE(schema.ItemValueGet(0, "3", "Н"_cp, value));
        EXPECT_EQ(value, "Иванов"_cp);
        std::string all = "<";
        EXPECT_TRUE(schema.ItemValuesGet(0, "3", "Т"_cp, ";", all));
        EXPECT_EQ(all, "<1;2;");
        TOmBase copy;
        EXPECT_TRUE(schema.ItemRecordGet(0, "3", copy));
        EXPECT_EQ(copy.PropCount("Т"_cp), 2);
        EXPECT_FALSE(schema.Cache().empty());
    }
    // Codes match exactly: "03" does not find "3", and failed lookups leave value as it was.
    std::string value = "kept";
    EXPECT_FALSE(schema.ItemValueGet(0, "4", "Н"_cp, value));
    EXPECT_FALSE(schema.ItemValueGet(0, "", "Н"_cp, value));
    EXPECT_FALSE(schema.ItemExists(0, "03"));
    EXPECT_EQ(value, "kept");
}

// The record without "К" is skipped by lookups and by ItemCount, giving 3 items. A list value is
// name/value pairs split by its leading separator, "\" or "/", and a trailing one is allowed.
// Every pair must match, so "Т 2" picks record 3 among its two "Т" values.
TEST_F(ItemTest, CodesByValue) {
    append({{{"К"_cp, "1"}, {"Н"_cp, "Иванов"_cp}, {"Т"_cp, "1"}},
            {{"Н"_cp, "Иванов"_cp}, {"Т"_cp, "2"}},  // no code: not an item
            {{"К"_cp, "2"}, {"Н"_cp, "Петров"_cp}, {"Т"_cp, "1"}},
            {{"К"_cp, "3"}, {"Н"_cp, "Иванов"_cp}, {"Т"_cp, "3"}, {"Т"_cp, "2"}}});
    for (int pass = 0; pass < 2; ++pass) {
        std::string code;
        EXPECT_TRUE(schema.CodeByValue(0, "Н"_cp, "Петров"_cp, code));
        EXPECT_EQ(code, "2");
        EXPECT_TRUE(schema.ItemByListValue(0, "\\Н\\Иванов\\Т\\2"_cp, code));
        EXPECT_EQ(code, "3");
        EXPECT_TRUE(schema.ItemByListValue(0, "/Т/1/Н/Иванов/"_cp, code));
        EXPECT_EQ(code, "1");
        EXPECT_FALSE(schema.ItemByListValue(0, "/Н/Сидоров"_cp, code));
        EXPECT_FALSE(schema.ItemByListValue(0, "", code));
        EXPECT_TRUE(schema.CodeByValueDef(0, "Н"_cp, "Иванов"_cp, "x", code));
        EXPECT_EQ(code, "1");
        EXPECT_FALSE(schema.CodeByValueDef(0, "Н"_cp, "Сидоров"_cp, "x", code));
        EXPECT_EQ(code, "x");
    }
    EXPECT_EQ(schema.ItemCount(0), 3);
    TOmBUseIt unnamed;
    // A schema with no file name reports -1.
    EXPECT_EQ(unnamed.ItemCount(0), -1);
}

// ItemValueSet writes straight to the file, so BaseChanged stays false. Setting "Ф" adds the
// property and setting "Н" to "" removes it. An unknown code fails. The index stamp must then
// equal the file's new stamp.
TEST_F(ItemTest, ValueSetWritesTheFileAndTheCachedCopy) {
    schema.IndexUsed = true;
    appendItems({"1", "2", "3"});
    indexBuild();
    std::string value;
    ASSERT_TRUE(schema.ItemValueGet(0, "2", "Н"_cp, value));  // cached now

    EXPECT_TRUE(schema.ItemValueSet(0, "2", "Ф"_cp, "Сидоров"_cp));
    EXPECT_TRUE(schema.ItemValueSet(0, "2", "Н"_cp, ""));
    EXPECT_EQ(record("2"), (Props{{"К"_cp, "2"}, {"Ф"_cp, "Сидоров"_cp}}));
    EXPECT_EQ(record("1"), (Props{{"К"_cp, "1"}, {"Н"_cp, "Item 1"}}));
    EXPECT_FALSE(schema.BaseChanged());
    EXPECT_TRUE(schema.ItemValueGetDef(0, "2", "Н"_cp, "none", value));
    EXPECT_EQ(value, "none");
    EXPECT_FALSE(schema.ItemValueSet(0, "9", "Н"_cp, "x"));

    // The index moved on with the file.
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseStampRead());
    TOmIndUs index;
    index.FileNameSet(path);
    ASSERT_TRUE(index.IndxStampRead());
    EXPECT_EQ(index.StoredStamp().Compare(b.Stamp()), 0);
}

// With kind 0, the message names the action and, for iaEdit, the prefix and the code. iaAny gets a
// shorter message without them. Once OnAccessDenied is set, it receives kind, code and action as
// passed.
TEST_F(ItemTest, AccessDeniedNamesTheActionThePrefixAndTheCode) {
    schema.CodePrefixSet("2018");
    EXPECT_TRUE(schema.CodeAccessible("20181"));
    EXPECT_FALSE(schema.CodeAccessible("20171"));
    SeenBox seen;
    answerBox("Отмена"_cp, &seen);
    schema.AccessDeny(0, "20171", iaEdit);
    EXPECT_EQ(seen.caption, "Внимание!"_cp);
    EXPECT_EQ(seen.text,
              "\rИсправление карточки невозможно!\r\rОбратитесь к обслуживающему персоналу.\rКод доступа: (2018)\rКод "
              "карточки: (20171)\r"_cp);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Отмена"_cp});

    answerBoxExpect("Внимание!"_cp, "\rДействие над карточкой невозможно!\r"_cp, "Отмена"_cp);
    schema.AccessDeny(0, "1", iaAny);

    int events = 0;
    schema.OnAccessDenied = [&](TOmBUseIt&, int kind, const std::string& code, int action) {
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(code, "5");
        EXPECT_EQ(action, iaUnlock);
        ++events;
    };
    schema.AccessDeny(1, "5", iaUnlock);
    EXPECT_EQ(events, 1);
}

// Any-code mode opens codes of other prefixes, yet new codes still take the prefix. Only "20180"
// holds a number under it, so the next code is "20181".
TEST_F(ItemTest, AnyCodeOpensOtherYearsItemsAndKeepsThePrefixForNewOnes) {
    schema.CodePrefixSet("2018");
    schema.AnyCodeSet(true);
    EXPECT_TRUE(schema.CodeAccessible("20171"));
    // Codes without the prefix, shorter or longer, take none of its numbers.
    append({{{"К"_cp, "20180"}}, {{"К"_cp, "20171"}}, {{"К"_cp, " "}}, {{"К"_cp, "7"}}});
    EXPECT_EQ(codeNew(), "20181");
    schema.CodePrefixSet("2018");  // a new prefix closes the other codes again
    EXPECT_FALSE(schema.CodeAccessible("20171"));
}

// A record without "К" gets a fixed caption. Otherwise the caption is the code.
TEST_F(ItemTest, CaptionIsTheCodeOrAStandIn) {
    TOmBase b;
    EXPECT_EQ(schema.ItemCaption(0, b), "Ну, в общем, вот эта вот :-)"_cp);
    b.PropAdd("К"_cp, "12");
    EXPECT_EQ(schema.ItemCaption(0, b), "12");
}
