/*
 * Checks the counters kept as record properties (the claim under kClaim, the edit lock and the
 * busy mark) and TOmBCnt. TOmBCnt gathers counter changes per file, field and code, then writes
 * them into the records. The free functions are tested on bare property lists. The batch tests
 * build a file whose first record holds K, add more records and sometimes an index with a single
 * entry, then run Execute or Apply and read the records back. Apply reports missing codes and
 * failing files through boxes, which the tests answer in advance or from a modal hook.
 */
#include "db/OmBCnt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SchemaFixture.h"
#include "db/OmBase.h"
#include "db/OmIndUs.h"

using namespace om;

namespace {

const std::string K = "К"_cp;
const std::string kClaim = "В"_cp;

// Flattens a list into name/value pairs in stored order, so a duplicate or dropped property shows
// in the comparison.
Props propsOf(const PropList& list) {
    Props out;
    for (const Prop& p : list.props()) out.emplace_back(p.name, p.value);
    return out;
}

class CounterBatch : public SchemaTest {
public:
    void SetUp() override {
        SchemaTest::SetUp();
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseCreate());
        append({{{K, "Код"_cp}}});
    }

    // An index that is valid for the file and holds one entry.
    void indexWith(const std::string& code, std::uint32_t position) {
        TOmBase b;
        b.FileNameSet(path);
        ASSERT_TRUE(b.BaseStampRead());
        TOmIndUs index;
        index.FileNameSet(path);
        // The index takes the file's current stamp, so it counts as valid until the file is
        // written again.
        index.DatabaseStamp().Assign(b.Stamp());
        ASSERT_TRUE(index.IndxCreate());
        ASSERT_TRUE(index.IndxOpen());
        // The entry's first number is set to a record's block, which need not belong to the first
        // record holding the code.
        index.NumberSet(index.EntryAdd(K, code), 0, position);
        ASSERT_TRUE(index.IndxSave());
        ASSERT_TRUE(index.IndxClose());
    }

    bool indexValid() {
        TOmBase b;
        b.FileNameSet(path);
        TOmIndUs index;
        index.FileNameSet(path);
        return b.BaseStampRead() && index.IndxStampRead() && index.StoredStamp().Compare(b.Stamp()) == 0;
    }
};

}  // namespace

TEST(Counters, AddKeepsOnePositiveCounterOrNone) {
    struct Case {
        Props before;
        int delta;
        Props after;
    };
    // A counter that ends at or below zero is removed: 1-1, 0-1 and -2+1=-1 all leave nothing. A
    // value that is not a number counts as 0, so x+1 gives 1. A second kClaim is dropped while
    // other properties stay, so 2, K, 9 plus 1 gives 3, K.
    const std::vector<Case> cases = {
        {{}, -1, {}},
        {{{kClaim, "1"}}, -1, {}},
        {{{kClaim, "3"}}, 2, {{kClaim, "5"}}},
        {{{kClaim, "0"}}, -1, {}},
        {{}, 1, {{kClaim, "1"}}},
        {{{kClaim, "2"}, {K, "7"}, {kClaim, "9"}}, 1, {{kClaim, "3"}, {K, "7"}}},
        {{{kClaim, "x"}}, 1, {{kClaim, "1"}}},
        {{{kClaim, "-2"}}, 1, {}},
    };
    for (const Case& c : cases) {
        PropList list;
        for (auto& [n, v] : c.before) list.PropAdd(n, v);
        CounterAdd(list, kClaim, c.delta);
        EXPECT_EQ(propsOf(list), c.after) << c.before.size() << " " << c.delta;
    }
    PropList list;
    // ClaimTest is false for 0 and x, and true for 2, -1 and 12ab.
    for (auto [value, set] : {std::pair{"0", false}, {"x", false}, {"2", true}, {"-1", true}, {"12ab", true}}) {
        list.PropClear();
        list.PropAdd(kClaim, value);
        EXPECT_EQ(ClaimTest(list), set) << value;
    }
    list.PropClear();
    EXPECT_FALSE(ClaimTest(list));
    // Two increments and one decrement leave the edit lock under И at 1.
    EditLockInc(list);
    EditLockInc(list);
    EditLockDec(list);
    EXPECT_EQ(list.ValueGet("И"_cp, ""), "1");
    EXPECT_TRUE(EditLockTest(list));
    // Lowering a busy counter that is not there leaves it unset.
    BusyDec(list);
    EXPECT_FALSE(BusyTest(list));
}

TEST(Counters, ChangesOfOneItemAddUpAndCancelOut) {
    TOmBCnt batch;
    // The arguments are file, field, code, a claim delta and a busy delta. Changes to one key add
    // up, so +1 and -1 cancel and leave nothing pending.
    batch.Change("F", K, "12", 1, 0);
    batch.Change("F", K, "12", -1, 0);
    EXPECT_TRUE(batch.Pending().empty());
    EXPECT_TRUE(batch.Execute());  // F does not exist: nothing was opened

    batch.Change("F", K, "12", 1, 0);
    // This change merges into the first, giving claim 1 and busy 1. File names and codes are
    // compared with case, so f, x and X each make their own entry. An empty file, field or code,
    // or two zero deltas, adds nothing, which leaves 4 pending.
    batch.Change("F", K, "12", 0, 1);
    batch.Change("f", K, "12", 1, 0);
    batch.Change("F", K, "x", 1, 0);
    batch.Change("F", K, "X", 1, 0);
    batch.Change("", K, "1", 1, 0);
    batch.Change("F", "", "1", 1, 0);
    batch.Change("F", K, "", 1, 0);
    batch.Change("F", K, "1", 0, 0);
    auto p = batch.Pending();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].file + p[0].code, "F12");
    EXPECT_EQ(p[0].claim, 1);
    EXPECT_EQ(p[0].busy, 1);
    EXPECT_EQ(p[1].file, "f");
    EXPECT_EQ(p[2].code, "x");
    EXPECT_EQ(p[3].code, "X");

    // ClaimsDrop zeroes each claim, and entries left with no busy change vanish; only F12 remains,
    // with busy 1.
    batch.ClaimsDrop();
    p = batch.Pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].claim, 0);
    EXPECT_EQ(p[0].busy, 1);
    batch.Clear();
    EXPECT_TRUE(batch.Pending().empty());
}

// The index's entry is taken as it stands (after checking the code there),
// so a change goes to the record the entry names; the index stays valid.
TEST_F(CounterBatch, ValidIndexLeadsStraightToTheRecord) {
    append({{{K, "5"}, {kClaim, "1"}}, {{K, "5"}, {kClaim, "3"}}, {{K, "6"}}});
    // The entry names the second record holding 5, records()[2]. A walk from the start would reach
    // records()[1] first.
    indexWith("5", records()[2].first);
    TOmBCnt batch;
    batch.Change(path, K, "5", 2, 1);
    batch.Change(path, K, "6", 0, 1);  // not in the index: found by walking
    TempFolder logs;
    // The log goes into the temporary folder. Each expected line is looked for as a substring of
    // all its files joined.
    LogSetup(logs.path(), "T: ", 0, 20);
    LogOn();
    EXPECT_TRUE(batch.Execute());
    LogOff();
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(logs.path())) log += basecheck::fileBytes(entry.path());
    for (const std::string& line :
         {"OmBCnt: Execute...\r\n"_cp, "OmBCnt: ИФ загружен\r\n"_cp, "OmBCnt: ИФ p^=(К)=\"5\" Claim=2 Busy=1\r\n"_cp,
          "OmBCnt: ИФ View=OK, Code=Data\r\n"_cp, "OmBCnt: ИФ Update=OK\r\n"_cp, "OmBCnt: ИФ vlist=p\r\n"_cp,
          "OmBCnt: Execute Standard\r\n"_cp, "OmBCnt: БД p^=(К)=\"6\" Claim=0 Busy=1\r\n"_cp,
          "OmBCnt: БД Update=OK\r\n"_cp, "OmBCnt: БД Dispose(p)\r\n"_cp, "OmBCnt: Execute Done\r\n"_cp})
        EXPECT_NE(log.find(line), std::string::npos) << cp1251ToUtf8(line);
    auto r = records();
    EXPECT_EQ(r[1].props, (Props{{K, "5"}, {kClaim, "1"}}));
    // Claim 3+2=5 lands on the record the index named, and busy 1 shows as З. The first record
    // holding 5 keeps its claim of 1.
    EXPECT_EQ(r[2].props, (Props{{K, "5"}, {kClaim, "5"}, {"З"_cp, "1"}}));
    EXPECT_EQ(r[3].props, (Props{{K, "6"}, {"З"_cp, "1"}}));
    // The batch's write moved the index on with the file.
    EXPECT_TRUE(indexValid());
}

TEST_F(CounterBatch, StaleIndexIsPassedByAndStaysStale) {
    append({{{K, "5"}, {kClaim, "1"}}, {{K, "5"}, {kClaim, "3"}}});
    indexWith("5", records()[2].first);
    append({{{K, "7"}}});  // written without moving the index on
    // The append changed the file's stamp, so the index no longer matches.
    ASSERT_FALSE(indexValid());
    TOmBCnt batch;
    batch.Change(path, K, "5", -1, 0);
    EXPECT_TRUE(batch.Execute());
    auto r = records();
    // With the index passed by, the walk finds records()[1] first. Its claim 1-1 reaches zero and
    // is removed, while records()[2] is untouched.
    EXPECT_EQ(r[1].props, (Props{{K, "5"}}));
    EXPECT_EQ(r[2].props, (Props{{K, "5"}, {kClaim, "3"}}));
    EXPECT_FALSE(indexValid());
}

TEST_F(CounterBatch, CodeHeldByNoRecordIsReportedAndDroppedLater) {
    append({{{K, "1"}}});
    TOmBCnt batch;
    batch.Change(path, K, "9", 1, 0);
    SeenBox missing, summary;
    answerBox("", &missing);
    answerBox("Отмена"_cp, &summary);
    // The missing code is shown with its file, then the summary is answered with the cancel
    // button, and Apply returns false.
    EXPECT_FALSE(batch.Apply());
    EXPECT_EQ(missing.caption, "Нет карточки!"_cp);
    EXPECT_EQ(missing.text, K + ":9\r" + path);
    EXPECT_EQ(summary.caption, "Внимание!"_cp);
    EXPECT_EQ(summary.text.substr(0, 42), "\rОбнаружены несуществующие коды карточек!\r"_cp);
    auto p = batch.Pending();
    ASSERT_EQ(p.size(), 1u);
    // After the report the claim of the missing code is zeroed. A later Execute has nothing left
    // to look for and succeeds.
    EXPECT_EQ(p[0].claim, 0);
    EXPECT_TRUE(batch.Execute());
}

TEST_F(CounterBatch, FileThatFailsIsOfferedAgain) {
    const std::string other = dir.path() + "Other.OmB";
    TOmBCnt batch;
    // The file does not exist yet, so the first attempt fails and the summary offers a retry.
    batch.Change(other, K, "1", 1, 0);
    SeenBox failed;
    answerBox("", &failed);
    ui::testing::onModal([&](ui::Form& f) {
        EXPECT_NE(boxText(f).find("\rОшибка изменения счетчиков!\r"_cp), std::string::npos);
        TOmBase b;  // the file comes back before the user tries again
        b.FileNameSet(other);
        EXPECT_TRUE(b.BaseCreate());
        EXPECT_TRUE(b.BaseOpen());
        b.PropAdd(K, "Код"_cp);
        EXPECT_TRUE(b.RecordAppend());
        b.PropClear();
        b.PropAdd(K, "1");
        EXPECT_TRUE(b.RecordAppend());
        EXPECT_TRUE(b.BaseClose());
        // Pressing the retry button runs the batch again, now against the file just made, so Apply
        // succeeds and the record gets claim 1.
        ui::testing::press(f, "Повтор"_cp);
        return ui::mrNone;
    });
    EXPECT_TRUE(batch.Apply());
    EXPECT_EQ(failed.caption, "Ошибка!"_cp);
    EXPECT_EQ(failed.text, K + ":1\r" + other);
    EXPECT_EQ(record("1", K, other), (Props{{K, "1"}, {kClaim, "1"}}));
}

// A walk cut short by a damaged file has not shown that the code is
// missing: the change keeps its delta and is reported as a file error.
TEST_F(CounterBatch, WalkEndedByAFileErrorKeepsTheChange) {
    append({{{K, "1"}}, {{K, "2"}}});
    auto r = records();
    // The 4 bytes written at 48 + block + 8 replace record 2's forward link with record 1's block.
    // The walk then loops back instead of reaching the end.
    patch(path, 48 + r[2].first + 8, std::string(reinterpret_cast<const char*>(&r[1].first), 4));  // a cycle
    TOmBCnt batch;
    batch.Change(path, K, "9", 1, 0);
    // The boxes are expected in order: the record-header read error, the error naming the code,
    // then the summary.
    answerBoxExpect("OmBase"_cp, "Ошибка чтения заголовка записи!"_cp, "Отмена"_cp);
    answerBoxExpect("Ошибка!"_cp, K + ":9\r", "");
    answerBoxExpect("Внимание!"_cp, "\rОшибка изменения счетчиков!\r"_cp, "Отмена"_cp);
    EXPECT_FALSE(batch.Apply());
    auto p = batch.Pending();
    ASSERT_EQ(p.size(), 1u);
    // A walk that ended in an error did not show the code missing, so the claim delta of 1 is
    // kept.
    EXPECT_EQ(p[0].claim, 1);
}
