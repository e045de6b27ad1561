#include "journal/GardDoc.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "AnswerBox.h"
#include "FixtureDll.h"
#include "GardFixture.h"
#include "bindings/Rost16a.h"
#include "db/BaseFormat.h"
#include "journal/GardVar.h"
#include "plugin/HeadVar.h"

using namespace gard_test;

namespace {

// ------------------------------------------------------------------ caption

class GardCaptionTest : public ::testing::Test {
protected:
    TempFolder dir;
    fw::TGardUse schema{orderScheme()};
    fw::TDllRost16a rost;

    // The fixture module stands in for the card index: it knows card 12.
    void SetUp() override { base_test::cardIndexStart(rost, dir.path()); }
    void TearDown() override { rost.Retreat(); }
};

TEST_F(GardCaptionTest, NounEmployeeAndYear) {
    const std::vector<std::tuple<std::string, std::string, int, std::string>> cases = {
        {"", "", 0, "Приказы"_cp},
        {"", "\\ \\12", 2017, "Приказы (Иванов Пётр Сергеевич) за 2017 год"_cp},
        {"", "\\5\\12", 0, "Приказы (Иванов Пётр Сергеевич)"_cp},  // only the card code counts
        {"Отпуска"_cp, "", 2009, "Отпуска за 2009 год"_cp},
        {"", "\\ \\13", 0, "Приказы (  )"_cp},  // a card the card index does not know
    };
    for (const auto& [caption, g, year, expected] : cases)
        EXPECT_EQ(fw::GardCaption(schema, rost, caption, g, year), expected) << om::cp1251ToUtf8(expected);
}

// A journal titled in its own words: the title stands in place of the noun,
// a caption from the host still in place of both.
TEST_F(GardCaptionTest, TitleInPlaceOfTheNoun) {
    fw::GardScheme scheme = orderScheme();
    scheme.titleCaption = true;
    fw::TGardUse titled{scheme};
    EXPECT_EQ(fw::GardCaption(titled, rost, "", "", 0), "Приказы об отпуске"_cp);
    EXPECT_EQ(fw::GardCaption(titled, rost, "", "\\ \\12", 2017),
              "Приказы об отпуске (Иванов Пётр Сергеевич) за 2017 год"_cp);
    EXPECT_EQ(fw::GardCaption(titled, rost, "Отпуска"_cp, "", 0), "Отпуска"_cp);
}

// ------------------------------------------------------------------ PerformDelete

// The card references of an order: the employee's and the head's.
const fw::CardRefs kOrderRefs{{"ФК"_cp, "РК"_cp}};

class PerformDeleteTest : public JournalTest {
protected:
    std::int32_t id = -1;

    void SetUp() override {
        JournalTest::SetUp();
        id = fw::HeadVarItemNew();
        fw::TGardVarItem* item = fw::GardVarItemGet(id);
        ASSERT_NE(item, nullptr);
        item->Schema = std::make_unique<fw::TGardUse>(orderScheme());
        item->Schema->FileNameSet(path);
    }
    void TearDown() override {
        fw::HeadVarItemFree(id);
        JournalTest::TearDown();
    }

    void journalOfFourOrders() {
        create();
        append({{{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"РК"_cp, "\\ \\7"}, {"ФФ"_cp, "Иванов"_cp}},
                {{"К"_cp, "2"}, {"ФК"_cp, "\\5\\12"}, {"МН"_cp, "3"}},
                {{"К"_cp, "3"}, {"ФК"_cp, "\\ \\120"}, {"РК"_cp, "\\12\\120"}},
                {{"К"_cp, "4"}, {"ФК"_cp, "\\ \\12"}, {"РК"_cp, "\\3\\12"}, {"МН"_cp, "9"}}});
    }
    Props order(const char* code) { return recordWith("К"_cp, code); }
};

TEST_F(PerformDeleteTest, ClearsOnlyTheReferencesToThatCard) {
    journalOfFourOrders();
    EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", kOrderRefs), 0);
    EXPECT_EQ(order("1"), (Props{{"К"_cp, "1"}, {"РК"_cp, "\\ \\7"}, {"ФФ"_cp, "Иванов"_cp}}));
    EXPECT_EQ(order("2"), (Props{{"К"_cp, "2"}, {"МН"_cp, "3"}}));
    EXPECT_EQ(order("3"), (Props{{"К"_cp, "3"}, {"ФК"_cp, "\\ \\120"}, {"РК"_cp, "\\12\\120"}}));
    EXPECT_EQ(order("4"), (Props{{"К"_cp, "4"}, {"МН"_cp, "9"}}));
}

// A module whose records refer to cards under other fields clears those and
// no others.
TEST_F(PerformDeleteTest, ClearsTheModulesOwnReferenceFields) {
    create();
    append({{{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}, {"РоК"_cp, "\\3\\12"}, {"РК"_cp, "\\ \\12"}}});
    EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", {{"ФК"_cp, "РоК"_cp}}), 0);
    EXPECT_EQ(order("1"), (Props{{"К"_cp, "1"}, {"РК"_cp, "\\ \\12"}}));
}

// A register: the employee of the document (a single field) and the
// employees of its lines (a column). A line naming the card stays, its
// reference emptied to the root group's; a record held by an editor is left
// whole, for its editor would write the reference back.
TEST_F(PerformDeleteTest, SingleFieldsAndLineColumnsOfADocument) {
    const fw::CardRefs refs{{"ФК"_cp}, {"ЛК"_cp}};
    struct Case {
        const char* what;
        Props record;
        Props expected;
        int result;
        int rewrites;  // PerformDelete's log lines after the first
    };
    const std::vector<Case> cases = {
        {"single field", {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\12"}}, {{"К"_cp, "1"}}, 0, 1},
        {"line column",
         {{"К"_cp, "1"}, {"ЛК"_cp, "\\ \\7"}, {"ЛК"_cp, "\\3\\12"}, {"ЛФ"_cp, "а"_cp}, {"ЛФ"_cp, "б"_cp}},
         {{"К"_cp, "1"}, {"ЛК"_cp, "\\ \\7"}, {"ЛК"_cp, "\\ \\"}, {"ЛФ"_cp, "а"_cp}, {"ЛФ"_cp, "б"_cp}},
         0,
         1},
        {"both in one rewrite",
         {{"К"_cp, "1"}, {"ФК"_cp, "\\5\\12"}, {"ЛК"_cp, "\\ \\12"}, {"ЛК"_cp, "\\ \\12"}},
         {{"К"_cp, "1"}, {"ЛК"_cp, "\\ \\"}, {"ЛК"_cp, "\\ \\"}},
         0,
         1},
        {"other cards", {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\120"}, {"ЛК"_cp, "\\ \\1"}},
         {{"К"_cp, "1"}, {"ФК"_cp, "\\ \\120"}, {"ЛК"_cp, "\\ \\1"}}, 0, 0},
        {"held by an editor", {{"К"_cp, "1"}, {"И"_cp, "1"}, {"МН"_cp, "7"}, {"ЛК"_cp, "\\ \\12"}},
         {{"К"_cp, "1"}, {"И"_cp, "1"}, {"МН"_cp, "7"}, {"ЛК"_cp, "\\ \\12"}}, -1, 0},
    };
    const std::string logs = dir.path() + "Log/";
    std::filesystem::create_directories(logs);
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        std::filesystem::remove_all(logs);
        std::filesystem::create_directories(logs);
        create();
        append({c.record});
        {
            HostLog log(logs, 10);
            EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", refs), c.result) << c.what;
        }
        EXPECT_EQ(order("1"), c.expected) << c.what;
        const std::vector<std::string> lines = logLines(logs);
        const auto rewrites = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("PerformDelete(") != std::string::npos && l.find("G=") == std::string::npos;
        });
        EXPECT_EQ(rewrites, c.rewrites) << c.what;
        const std::string held =
            "Tamo[0]: (0) - Ссылка на удаляемую карточку не снята, документ открыт для исправления: N 7 от "_cp;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), held), c.result == -1 ? 1 : 0) << c.what;
    }
}

TEST_F(PerformDeleteTest, LogsTheReferenceAndEachDocumentItClears) {
    journalOfFourOrders();
    const std::string logs = dir.path() + "Log/";
    std::filesystem::create_directories(logs);
    {
        HostLog log(logs, 10);
        EXPECT_EQ(fw::GardPerformDelete(id, "\\5\\12", kOrderRefs), 0);
    }
    const std::string prefix = "Tamo[0]: (10) PerformDelete(" + std::to_string(id) + ")";
    EXPECT_EQ(logLines(logs), (std::vector<std::string>{prefix + " G=\"\\5\\12\" K=\"12\"",
                                                        prefix + " Иванов  "_cp, prefix + "   ", prefix + "   "}));
}

// A journal whose documents concern no one employee names each document
// it clears by its date, number and comment.
TEST_F(PerformDeleteTest, DocumentJournalLogsTheDocument) {
    create();
    append({{{"К"_cp, "1"}, {"МД"_cp, "20170301"}, {"МН"_cp, "7"}, {"КМ"_cp, "Весна"_cp}, {"БК"_cp, "\\ \\12"}}});
    const std::string logs = dir.path() + "Log/";
    std::filesystem::create_directories(logs);
    {
        HostLog log(logs, 10);
        EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", {{"БК"_cp}, {}, fw::CardRefsLog::Document}), 0);
    }
    const std::string prefix = "Tamo[0]: (10) PerformDelete(" + std::to_string(id) + ")";
    EXPECT_EQ(logLines(logs).back(), prefix + ": \"20170301\" (7) \"Весна\""_cp);
    EXPECT_EQ(order("1"), (Props{{"К"_cp, "1"}, {"МД"_cp, "20170301"}, {"МН"_cp, "7"}, {"КМ"_cp, "Весна"_cp}}));
}

TEST_F(PerformDeleteTest, ReferenceWithoutACardCodeChangesNothing) {
    journalOfFourOrders();
    const std::vector<Props> before = records();
    EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\", kOrderRefs), 0);
    EXPECT_EQ(fw::GardPerformDelete(id, "", kOrderRefs), 0);
    EXPECT_EQ(records(), before);
}

TEST_F(PerformDeleteTest, JournalNotMadeYetHasNothingToClear) {
    EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", kOrderRefs), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PerformDeleteTest, InstanceWithoutItsJournalIsNotDone) {
    EXPECT_EQ(fw::GardPerformDelete(id + 100, "\\ \\12", kOrderRefs), 0);  // no such instance
    fw::GardVarItemGet(id)->Schema.reset();                    // not alarmed
    EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", kOrderRefs), -1);
}

// A matching record whose neighbour links are broken cannot be rewritten:
// the scan stops, what was cleared stays cleared, and the result is a
// failure.
TEST_F(PerformDeleteTest, RecordThatCannotBeRewrittenIsAFailure) {
    journalOfFourOrders();
    {
        om::TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseOpen());
        ASSERT_TRUE(b.RecordFind("К"_cp, "4"));
        const std::uint32_t fourth = b.blockPosition();
        b.BaseClose();
        // The fourth record names itself as its predecessor.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        char head[16];
        f.seekg(om::base::kHeaderSize + fourth);
        f.read(head, sizeof head);
        om::base::BlockHeader h = om::base::BlockHeader::load(head);
        h.prevRecord = fourth;
        h.store(head);
        f.seekp(om::base::kHeaderSize + fourth);
        f.write(head, sizeof head);
    }
    answerBox("Отмена"_cp);
    const int result = fw::GardPerformDelete(id, "\\ \\12", kOrderRefs);
    EXPECT_NE(result, 0);
    EXPECT_EQ(order("1").size(), 3u);  // ФК cleared before the damaged record
    EXPECT_EQ(order("4").size(), 4u);  // still naming card 12
}

// A journal the scan could not walk to its end has not been cleared, however
// its boxes were answered: a hold byte a crash left set that the user keeps,
// and a chain whose forward link loops back (from an order that names
// another card, to itself or to an earlier order), ending the walk at the
// walk's box. The order behind it still names the card, and the answer
// says so.
TEST_F(PerformDeleteTest, JournalNotWalkedToItsEndIsNotDone) {
    struct Case {
        const char* what;
        int loopFrom;  // order whose forward link loops, 0: none
        int loopTo;
        bool holdLeft;
        std::string button;
        int result;
    };
    const std::vector<Case> cases = {
        {"hold left set and kept", 0, 0, true, "Отменить"_cp, om::feOpen},
        {"third order links to itself", 3, 3, false, "Отмена"_cp, om::feRead},
        {"third order links back to the first", 3, 1, false, "Отмена"_cp, om::feRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        journalOfFourOrders();
        std::map<int, std::uint32_t> at;  // order → its first block
        {
            om::TOmBase b;
            b.FileNameSet(path);
            ASSERT_TRUE(b.BaseOpen());
            for (int k = 1; k <= 4; ++k) {
                ASSERT_TRUE(b.RecordGo(0) && b.RecordFind("К"_cp, std::to_string(k)));
                at[k] = b.blockPosition();
            }
            b.BaseClose();
        }
        // The forward link of order `from` set to `to`.
        auto linkSet = [&](int from, std::uint32_t to) {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            char head[16];
            f.seekg(om::base::kHeaderSize + at[from]);
            f.read(head, sizeof head);
            om::base::BlockHeader h = om::base::BlockHeader::load(head);
            h.nextRecord = to;
            h.store(head);
            f.seekp(om::base::kHeaderSize + at[from]);
            f.write(head, sizeof head);
        };
        if (c.loopFrom) linkSet(c.loopFrom, at[c.loopTo]);
        if (c.holdLeft) {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(om::base::kHoldOffset);
            f.put(char(om::base::kHoldOpen));
        }
        SeenBox box;
        answerBox(c.button, &box);
        EXPECT_EQ(fw::GardPerformDelete(id, "\\ \\12", kOrderRefs), c.result);
        EXPECT_EQ(box.text, c.holdLeft ? om::TOmBase::HoldLeftText() : "\rОшибка чтения заголовка записи!\r"_cp + path + "\r");
        // The fourth order, behind the loop or in a journal never opened,
        // still names the card once the link is set right.
        if (c.loopFrom) linkSet(c.loopFrom, at[c.loopFrom + 1]);
        if (c.holdLeft) answerBox("Разрешить"_cp);
        EXPECT_EQ(order("4"), (Props{{"К"_cp, "4"}, {"ФК"_cp, "\\ \\12"}, {"РК"_cp, "\\3\\12"}, {"МН"_cp, "9"}}));
    }
}

// ------------------------------------------------------------------ FindNumMax

TEST_F(PerformDeleteTest, FindNumMaxOnlyRaises) {
    std::int32_t max = 5;
    EXPECT_TRUE(fw::GardFindNumMax(id, max));  // no journal yet: nothing found, no box
    EXPECT_EQ(max, 5);
    EXPECT_FALSE(std::filesystem::exists(path));
    journalOfFourOrders();
    max = 57;
    EXPECT_TRUE(fw::GardFindNumMax(id, max));
    EXPECT_EQ(max, 57);
    max = 0;
    EXPECT_TRUE(fw::GardFindNumMax(id, max));
    EXPECT_EQ(max, 9);
    max = 3;
    EXPECT_FALSE(fw::GardFindNumMax(id + 100, max));
    EXPECT_EQ(max, 3);
}

}  // namespace

namespace {

TEST(GardVar, InstanceObjectsLiveFromTheFirstAlarmToTheLastRetreat) {
    TempFolder dir;
    ui::testing::reset();
    const std::int32_t id = fw::HeadVarItemNew();
    fw::TGardVarItem* item = fw::GardVarItemGet(id);
    ASSERT_NE(item, nullptr);
    item->PathOmBase = item->PathBD = item->PathSys = item->PathExp = dir.path();
    item->Year = 2017;
    ASSERT_TRUE(fw::HeadVarFoldersMakeStd(id));
    ASSERT_TRUE(fw::GardObjectsCreate(id, orderScheme()));
    ASSERT_NE(fw::GardSchemaOf(id), nullptr);
    EXPECT_EQ(fw::GardSchemaOf(id)->FileName(), dir.path() + "Tamo/Data/2017/" + item->FileName + ".OmB");
    EXPECT_EQ(fw::GardSchemaOf(id)->InstanceId, id);
    // No card index in the program folder: bound all the same, not loaded,
    // and nobody is told yet.
    ASSERT_NE(fw::GardCardIndexOf(id), nullptr);
    EXPECT_FALSE(fw::GardCardIndexOf(id)->IsLoaded());
    EXPECT_TRUE(ui::testing::unanswered().empty());
    EXPECT_TRUE(fw::GardObjectsFree(id));
    EXPECT_EQ(fw::GardSchemaOf(id), nullptr);
    EXPECT_EQ(fw::GardCardIndexOf(id), nullptr);
    fw::HeadVarItemFree(id);
    ui::testing::reset();
}

}  // namespace
