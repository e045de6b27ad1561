/*
 * Tests TGardUse, which is built from a GardScheme. Creating a journal or card base writes a
 * dictionary record and a root group record. The tests also check item words and code fields by
 * kind and case, captions by flavour, and the free personnel number and greatest document number
 * found by walking the file. Other checks cover whether the cache follows another process's write
 * and how the TIniDUse settings record trims its values. The fixture points the schema at the base
 * test's path in SetUp, tests call create() first, and addItems then writes records through a
 * separate TOmBase on the same file.
 */
#include "journal/GardUse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "OtherWriter.h"
#include "RecordFixture.h"
#include "cardlookup/CardLines.h"
#include "cardlookup/CardScan.h"

using namespace fw;
using om::operator""_cp;
using om::operator""_cpv;

namespace {

using base_test::Props;

// A journal-flavour scheme with a root caption, module fields as code/caption pairs, and
// kDocumentWords. Its Н repeats a common-part code, which the dictionary test relies on.
GardScheme contractScheme() {
    return {GardFlavour::Journal,
            "Трудовые договора"_cp,
            {{"МГ"_cp, "Год"_cp}, {"МН"_cp, "Номер документа"_cp}, {"МД"_cp, "Дата составления"_cp},
             {"ФН"_cp, "Табельный номер работника"_cp}, {"Н"_cp, "Наименование документа"_cp}},
            kDocumentWords};
}

class GardTest : public base_test::BaseTest {
public:
    GardTest() : BaseTest("Main.OmB") {}

    TGardUse schema{contractScheme()};

    void SetUp() override {
        BaseTest::SetUp();
        // Only names the file: nothing exists on disk until create() runs, as the DocNumMax test
        // on an unmade journal checks.
        schema.FileNameSet(path);
    }

    // The three false flags are what the tests use to create a fresh base; the result is a
    // dictionary record and a root group record.
    void create() { ASSERT_TRUE(schema.BaseControl(false, false, false)); }

    // Appends one item record per entry, with Name = the entry's value.
    void addItems(std::string_view name, const std::vector<const char*>& values) {
        // A separate TOmBase opened on the same path, so these records bypass the schema and its
        // cache.
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        // Codes restart at 100 on every call, so the first item of each call has code 100 and the
        // next 101.
        int code = 100;
        for (const char* v : values) {
            b.PropClear();
            b.ValueSet(om::kCodeField, std::to_string(code++));
            // Literals are UTF-8 and are converted to CP1251 to match what the base stores.
            b.ValueSet(name, om::utf8ToCp1251(v));
            ASSERT_TRUE(b.RecordAppend());
        }
        ASSERT_TRUE(b.BaseClose());
    }

    // Every record, the system records too.
    std::vector<Props> records() { return recordsAfter(0); }
};

}  // namespace

TEST_F(GardTest, NewJournalHoldsTheDictionaryAndTheRootGroup) {
    create();
    const std::vector<Props> r = records();
    // Exactly two records: the field dictionary, then the root group.
    ASSERT_EQ(r.size(), 2u);
    // Н is named twice (common part, then the module): one property, the
    // module's caption, in the first place.
    const Props dictionary = {
        {"К"_cp, "Код"_cp},
        {"Г"_cp, "Группа"_cp},
        {"Н"_cp, "Наименование документа"_cp},
        {"П"_cp, "Принадлежность группам"_cp},
        {"В"_cp, "Востребованность"_cp},
        {"И"_cp, "Исправление"_cp},
        {"З"_cp, "Занятость"_cp},
        {"МГ"_cp, "Год"_cp},
        {"МН"_cp, "Номер документа"_cp},
        {"МД"_cp, "Дата составления"_cp},
        {"ФН"_cp, "Табельный номер работника"_cp},
    };
    EXPECT_EQ(r[0], dictionary);
    // The root group's Г and П hold a single blank, its Н is the scheme's root caption, and В is
    // "1".
    const Props root = {{"Г"_cp, " "}, {"Н"_cp, "Трудовые договора"_cp}, {"П"_cp, " "}, {"В"_cp, "1"}};
    EXPECT_EQ(r[1], root);
}

TEST(GardWords, GroupsAndItemsInTwelveCasesNothingElse) {
    TGardUse schema{contractScheme()};
    // Each entry is a case number, the group word and the item word. 0 to 5 and 256 to 261 give
    // words; 6, 262 and -1 give empty strings.
    const std::vector<std::tuple<int, const char*, const char*>> words = {
        {0, "группа", "документ"},      {1, "группы", "документа"},     {2, "группе", "документу"},
        {3, "группу", "документ"},      {4, "группой", "документом"},   {5, "группе", "документе"},
        {256, "группы", "документы"},   {257, "групп", "документов"},   {258, "группам", "документам"},
        {259, "группы", "документы"},   {260, "группами", "документами"}, {261, "группах", "документах"},
        {6, "", ""},                    {262, "", ""},                  {-1, "", ""},
    };
    for (auto [c, group, item] : words) {
        EXPECT_EQ(schema.ItemWord(1, c), om::utf8ToCp1251(group)) << c;
        EXPECT_EQ(schema.ItemWord(0, c), om::utf8ToCp1251(item)) << c;
    }
    // Kind 1 (group) uses Г as its code field; kind 0 (item) uses К.
    EXPECT_EQ(schema.CodeField(1), "Г"_cp);
    EXPECT_EQ(schema.CodeField(0), "К"_cp);
}

TEST(GardCaption, ByKindAndFlavour) {
    om::TOmBase record;
    record.ValueSet("Н"_cpv, "Отдел"_cp);
    record.ValueSet("МН"_cpv, "17");
    record.ValueSet("ФН"_cpv, "5");
    record.ValueSet("ФФ"_cpv, "Иванов"_cp);
    record.ValueSet("ФО"_cpv, "Петрович"_cp);
    TGardUse journal{contractScheme()};
    // A card-flavour scheme with no module fields, so its captions use only the common personnel
    // data.
    TGardUse card{{GardFlavour::Card, "Картотека отдела кадров"_cp, {}, kDocumentWords}};
    EXPECT_EQ(journal.ItemCaption(1, record), "Отдел"_cp);
    // No date: "?.?.?"; a missing name keeps its separators.
    EXPECT_EQ(journal.ItemCaption(0, record), "17 от ?.?.? для (5) Иванов  Петрович"_cp);
    // The date is stored as YYYYMMDD and shown as DD.MM.YYYY: 20180305 becomes 05.03.2018.
    record.ValueSet("МД"_cpv, "20180305");
    EXPECT_EQ(journal.ItemCaption(0, record), "17 от 05.03.2018 для (5) Иванов  Петрович"_cp);
    // A card caption drops the number and date, keeping "(personnel number)" and the three name
    // parts.
    EXPECT_EQ(card.ItemCaption(0, record), "(5) Иванов  Петрович"_cp);
}

TEST_F(GardTest, TabNumberFreeIsTheSmallestWithoutLeadingZero) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases = {
        {{}, "1"},
        {{"1", "2", "10"}, "3"},
        {{"1", "2", "3", "5"}, "4"},
        // Blanks are trimmed; zeros and non-digits are not numbers in use.
        {{" 1 ", "0", "00", "2x", "2"}, "3"},
    };
    for (const auto& [numbers, expected] : cases) {
        // Each case starts from an empty base. For {"1","2","10"} the smallest unused positive
        // number is 3. In the last case " 1 " counts as 1, while "0", "00" and "2x" are ignored.
        std::filesystem::remove(path);
        create();
        addItems("ФН"_cpv, numbers);
        EXPECT_EQ(schema.TabNumberFree(), expected);
    }
}

TEST_F(GardTest, DocNumMaxOnlyRaisesByLeadingDigits) {
    create();
    // DocNumMax only raises the value passed in. Starting from 50 nothing changes; from 0 it
    // becomes 12, because "9а" reads as 9 by its leading digits and 7 is smaller.
    addItems("МН"_cpv, {"12", "7", "9а"});
    int max = 50;
    EXPECT_TRUE(schema.DocNumMax(max));
    EXPECT_EQ(max, 50);
    max = 0;
    EXPECT_TRUE(schema.DocNumMax(max));
    EXPECT_EQ(max, 12);
    // Another record with code 100; "31/к" reads as 31 and raises the maximum.
    addItems("МН"_cpv, {"31/к"});
    EXPECT_TRUE(schema.DocNumMax(max));
    EXPECT_EQ(max, 31);
}

TEST_F(GardTest, DocNumMaxOnAJournalNotMadeYetFindsNothingAndShowsNoBox) {
    int max = 8;
    // With no file, the call still succeeds, leaves max at 8 and does not create the base.
    EXPECT_TRUE(schema.DocNumMax(max));
    EXPECT_EQ(max, 8);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Another clerk's program corrected an item this schema holds in its cache;
// then this one walks the file on an open of its own (a new card's number,
// a new document's number, the all-card queries). A find through the cache
// afterwards answers what the file holds.
TEST_F(GardTest, AWalkOverTheFileLeavesTheCacheFollowingAnotherProcessesWrite) {
    const std::pair<const char*, std::function<bool(TGardUse&)>> walks[] = {
        {"free personnel number", [](TGardUse& s) { return s.TabNumberFree() == "1"; }},
        {"greatest document number",
         [](TGardUse& s) {
             int max = 0;
             // The other writer changed record 100's МН from "12" to "12а", whose leading digits
             // still give 12.
             return s.DocNumMax(max) && max == 12;
         }},
        {"every card",
         [](TGardUse& s) {
             std::string codes;
             auto code = [](om::TOmBase& card) { return card.ValueGet(kCardCode, "") + ";"; };
             // The lambda appends each card's К plus ";", giving "100;101;" for the two items
             // addItems wrote.
             return CardsCollect(s, code, codes) && codes == "100;101;";
         }},
    };
    for (const auto& [name, walk] : walks) {
        SCOPED_TRACE(name);
        std::filesystem::remove(path);
        create();
        addItems("МН"_cpv, {"12", "7"});
        std::string value;
        // This first read fills the schema's cache with the old value "12".
        ASSERT_TRUE(schema.ItemValueGet(0, "100", "МН"_cp, value));
        // Simulates a write by another process that changes МН behind the schema's cache.
        ASSERT_TRUE(other_writer::valueSet(path, "К"_cp, "100", "МН"_cp, "12а"_cp));

        EXPECT_TRUE(walk(schema));
        // After the walk, the cached find must return the file's new value.
        ASSERT_TRUE(schema.ItemValueGet(0, "100", "МН"_cp, value));
        EXPECT_EQ(value, "12а"_cp);
    }
}

TEST_F(GardTest, SettingsRecordOfACardTrimsItsMainData) {
    TIniDUse ini;
    ini.FileNameSet(dir.path() + "Init.OmB");
    ini.Key = "1";
    ASSERT_TRUE(ini.BaseControl(false, false, false));
    // The settings schema has exactly kCount fields, so indexes 15 and 18 are fixed positions.
    ASSERT_EQ(TIniDUse::Fields().size(), TIniDUse::kCount);
    EXPECT_EQ(TIniDUse::Fields()[15].code, "РИ"_cp);
    EXPECT_EQ(TIniDUse::Fields()[18].caption, "Регион (Сокращение)"_cp);
    // Leading and trailing blanks are written; the read-back at 211 expects them trimmed.
    ini.ValueSet("ХФФ"_cpv, "  Иванов "_cp);
    ini.ValueSet("РУН"_cpv, " Ленина ");
    ASSERT_TRUE(ini.Write());
    TIniDUse again;
    again.FileNameSet(ini.FileName());
    again.Key = "1";
    ASSERT_TRUE(again.Read());
    EXPECT_EQ(again.Value("ХФФ"_cpv), "Иванов"_cp);
    EXPECT_EQ(again.Value("РУН"_cpv), "Ленина");
}

TEST_F(GardTest, NewCardBaseHoldsTheCardDictionaryAndTheRootGroup) {
    TGardUse card{CardScheme(CardFields())};
    card.FileNameSet(dir.path() + "Card.OmB");
    ASSERT_TRUE(card.BaseControl(false, false, false));
    // Redirects the fixture's path so records() reads the card file instead of the journal.
    path = card.FileName();
    const std::vector<Props> r = records();
    ASSERT_EQ(r.size(), 2u);
    // Every code once: 7 of the common part, 286 of the card.
    ASSERT_EQ(r[0].size(), 7u + 286u);
    const std::vector<std::pair<std::size_t, Props::value_type>> samples = {
        {7, {"ФН"_cp, "Табельный номер"_cp}},
        {31, {"ФС2"_cp, "Статус (конец)(ГМД)"_cp}},
        {32, {"РС"_cp, "Страна (код)"_cp}},
        {45, {"РПН"_cp, "Населенный пункт (Наименование)"_cp}},
        {52, {"РК"_cp, "Квартира"_cp}},
        {53, {"ЖС"_cp, "Страна проживания (код)"_cp}},
        {60, {"иН"_cp, "Номер документа об инвалидности"_cp}},
        {70, {"ПРС"_cp, "Страна (код)"_cp}},
        {90, {"ПРК"_cp, "Квартира"_cp}},
        {134, {"СПГ"_cp, "Стаж (право на надбавку)(лет)"_cp}},
        {247, {"ДОПГ"_cp, "Стаж (для доплаты к пенсии)(лет)"_cp}},
        {292, {"УТС"_cp, "Ученая степень"_cp}},
    };
    // Indexes count dictionary entries in order, with the 7 common codes first, so index 7 is the
    // first card field.
    for (const auto& [at, entry] : samples) EXPECT_EQ(r[0][at], entry) << at;
    EXPECT_EQ(r[1], (Props{{"Г"_cp, " "}, {"Н"_cp, "Картотека отдела кадров"_cp}, {"П"_cp, " "}, {"В"_cp, "1"}}));
    // Case 257 gives the card scheme's item word.
    EXPECT_EQ(card.ItemWord(0, 257), "карточек"_cp);
}

TEST(GardCardModules, WriteTheCardDictionaryWithoutTheCardIndexOnlyFields) {
    GardFields expected;
    for (const GardField& f : CardFields())
        if (f.code != "ФФф"_cp && f.code != "ФИф"_cp && f.code != "ФОф"_cp && f.code != "ФФп"_cp &&
            f.code != "ФИп"_cp && f.code != "ФОп"_cp && f.code != "фВп"_cp && f.code != "фВм"_cp &&
            f.code != "фВс"_cp)
            expected.push_back(f);
    // 286 card fields minus the nine excluded card-index codes leaves 277.
    ASSERT_EQ(expected.size(), 277u);
    ASSERT_EQ(CardModuleFields().size(), expected.size());
    // The module fields keep the card fields' order, with only those nine codes removed.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(CardModuleFields()[i].code, expected[i].code) << i;
}
