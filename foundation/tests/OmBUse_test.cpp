#include "db/OmBUse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "BoxScript.h"
#include "OtherWriter.h"
#include "SchemaFixture.h"
#include "db/BaseFormat.h"
#include "db/OmBUseIt.h"
#include "db/OmIndUs.h"
#include "files/WriteFaults.h"

using namespace om;

namespace {

const Props kDictionary = {
    {"К"_cp, "Код"_cp}, {"В"_cp, "Востребованность"_cp}, {"И"_cp, "Исправление"_cp}, {"З"_cp, "Занятость"_cp}};

std::vector<std::string> codesOf(const std::vector<basecheck::Record>& records) {
    std::vector<std::string> out;
    for (auto& r : records) out.push_back(SchemaTest::value(r.props, "К"_cp));
    return out;
}

// Whether the index is valid for the file and points every code at its record.
void expectIndexTrue(const std::string& path, const std::vector<basecheck::Record>& records) {
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseStampRead());
    TOmIndUs index;
    index.FileNameSet(path);
    ASSERT_TRUE(index.IndxOpen());
    EXPECT_EQ(index.StoredStamp().Compare(b.Stamp()), 0) << "stale index";
    ASSERT_TRUE(index.IndxLoad());
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::string code = SchemaTest::value(records[i].props, "К"_cp);
        if (code == "-") continue;
        int entry = index.EntryFind("К"_cp, code);
        ASSERT_GE(entry, 0) << code;
        EXPECT_EQ(index.Number(entry, 0), records[i].first) << code;
    }
    index.IndxClose();
}

// A schema with a second system record, the base's title.
class TitledSchema : public TOmBUseIt {
public:
    void SystemRecordDefine(TOmBase& Base, int N) override {
        TOmBUseIt::SystemRecordDefine(Base, N);
        if (N == 2) Base.ValueSet("Т"_cp, title);
    }
    std::string title = "Заголовок"_cp;
};

}  // namespace

TEST_F(SchemaTest, ControlCreatesAMissingFileWithItsRecordsAndIndex) {
    TOmBUseIt schema;
    schema.FileNameSet(path);
    schema.InitialCount = 1;
    schema.IndexUsed = true;
    int afterSystem = 0, afterInitial = 0;
    schema.OnInitialRecordFill = [](TOmBase& b, int n) {
        EXPECT_EQ(n, 1);
        b.PropAdd("Г"_cp, " ");
        b.PropAdd("Н"_cp, "Картотека"_cp);
    };
    schema.OnAfterSystemRecords = [&](TOmBase&) { ++afterSystem; };
    schema.OnAfterInitialRecords = [&](TOmBase&) { ++afterInitial; };

    EXPECT_TRUE(schema.BaseControl(false, false, false));
    auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].props, kDictionary);
    EXPECT_EQ(r[1].props, (Props{{"Г"_cp, " "}, {"Н"_cp, "Картотека"_cp}}));
    EXPECT_EQ(afterSystem, 1);
    EXPECT_EQ(afterInitial, 1);

    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseStampRead());
    TOmIndUs index;
    index.FileNameSet(path);
    ASSERT_TRUE(index.IndxOpen());
    EXPECT_EQ(index.StoredStamp().Compare(b.Stamp()), 0);
    ASSERT_TRUE(index.IndxLoad());
    ASSERT_EQ(index.Count(), 1);
    EXPECT_EQ(index.Number(index.EntryFind("Г"_cp, " "), 0), r[1].first);
    index.IndxClose();

    // Present now: nothing is written again.
    EXPECT_TRUE(schema.BaseControl(false, false, false));
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(SchemaTest, AnAssignedFillEventReplacesTheSchemasFill) {
    TOmBUseIt schema;
    schema.FileNameSet(path);
    schema.OnSystemRecordFill = [](TOmBase& b, int) { b.ValueSet("К"_cp, "Шифр"_cp); };
    EXPECT_TRUE(schema.BaseControl(false, false, false));
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].props, (Props{{"К"_cp, "Шифр"_cp}}));
}

TEST_F(SchemaTest, ControlWithoutANameDoesNothing) {
    TOmBUseIt schema;
    EXPECT_FALSE(schema.BaseControl(true, true, true));
    EXPECT_FALSE(schema.BaseChanged());
}

TEST_F(SchemaTest, FileThatIsNoDatabaseEndsWithTheFatalBox) {
    std::ofstream(path) << std::string(300, 'x');
    TOmBUseIt schema;
    schema.FileNameSet(path);
    SeenBox seen;
    answerBox("Завершить"_cp, &seen);
    EXPECT_FALSE(schema.BaseControl(true, false, false));
    EXPECT_EQ(seen.caption, "Системная ошибка"_cp);
    EXPECT_EQ(seen.text, "\rФайл не является Базой Данных!\r\rСообщите об этом обслуживающему персоналу.\r"_cp);
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"Завершить"_cp});
}

TEST_F(SchemaTest, HoldLeftByACrashIsReleasedOnRequest) {
    TOmBUseIt schema;
    schema.FileNameSet(path);
    ASSERT_TRUE(schema.BaseControl(false, false, false));

    struct Case {
        const char* press;
        bool result;
    };
    for (Case c : {Case{"Разрешить", true}, Case{"Отменить", false}}) {
        patch(path, 47, "\xFF");
        const std::string stamp = basecheck::fileBytes(path).substr(40, 6);
        answerBoxExpect("Внимание!"_cp,
                        "\rЗакрыт доступ к Базе Данных!\r\rЕсли ошибка возникла после сбоя программы, то\rдля "
                        "восстановления доступа нажмите \"Разрешить\".\r"_cp,
                        utf8ToCp1251(c.press));
        if (!c.result)
            answerBoxExpect("Системная ошибка"_cp, "\rОшибка восстановления доступа к Базе Данных!"_cp,
                            "Завершить"_cp);
        EXPECT_EQ(schema.BaseControl(true, true, false), c.result) << c.press;
        EXPECT_EQ(basecheck::fileBytes(path)[47], c.result ? '\0' : '\xFF') << c.press;
        EXPECT_EQ(basecheck::fileBytes(path).substr(40, 6) != stamp, c.result) << c.press;
    }
}

TEST_F(SchemaTest, SystemUpdateRewritesTheSystemRecordsInPlace) {
    TitledSchema schema;
    schema.FileNameSet(path);
    schema.SystemCount = 2;
    ASSERT_TRUE(schema.BaseControl(false, false, false));
    appendItems({"0", "1"});
    const auto before = records();

    schema.title = "Новый"_cp;
    EXPECT_TRUE(schema.BaseControl(true, true, true));
    const auto after = records();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[1].props, (Props{{"Т"_cp, "Новый"_cp}}));
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].first, before[i].first);
    EXPECT_EQ(codesOf(after), codesOf(before));
}

// A schema that gained a system record: the new record goes right after the
// last one the file has, ahead of the items, and no item is lost or hidden.
TEST_F(SchemaTest, MissingSystemRecordIsLinkedAfterTheLastSystemRecord) {
    TitledSchema schema;
    schema.FileNameSet(path);
    schema.IndexUsed = true;
    ASSERT_TRUE(schema.BaseControl(false, false, false));
    appendItems({"0", "1", "2"});
    indexBuild();

    schema.SystemCount = 2;
    EXPECT_TRUE(schema.BaseControl(true, true, true));
    auto r = records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].props, kDictionary);
    EXPECT_EQ(r[1].props, (Props{{"Т"_cp, "Заголовок"_cp}}));
    EXPECT_EQ(codesOf(r), (std::vector<std::string>{"Код"_cp, "-", "1", "2", "0"}));
    expectIndexTrue(path, r);
    for (const char* code : {"0", "1", "2"}) EXPECT_TRUE(schema.ItemExists(0, code)) << code;
    EXPECT_EQ(schema.ItemCount(0), 3);

    // A second run finds every system record in its place.
    EXPECT_TRUE(schema.BaseControl(true, true, true));
    EXPECT_EQ(codesOf(records()), codesOf(r));
}

TEST_F(SchemaTest, MissingSystemRecordOfAFileWithoutItemsGoesAtTheEnd) {
    TitledSchema schema;
    schema.FileNameSet(path);
    ASSERT_TRUE(schema.BaseControl(false, false, false));
    schema.SystemCount = 2;
    schema.SystemRecordsUpdate();
    auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].props, (Props{{"Т"_cp, "Заголовок"_cp}}));
}

// Two schema objects on one file: what one writes, the other's cache follows.
TEST_F(SchemaTest, CacheFollowsAnotherUsersWrites) {
    TOmBUseIt one, other;
    one.FileNameSet(path);
    other.FileNameSet(path);
    ASSERT_TRUE(one.BaseControl(false, false, false));
    appendItems({"5", "6"});

    std::string name;
    ASSERT_TRUE(one.ItemValueGet(0, "5", "Н"_cp, name));
    EXPECT_EQ(name, "Item 5"_cp);
    EXPECT_FALSE(one.Cache().empty());
    EXPECT_FALSE(one.BaseChanged());

    ASSERT_TRUE(other.ItemValueSet(0, "5", "Н"_cp, "Renamed"));
    EXPECT_TRUE(one.BaseChanged());
    ASSERT_TRUE(one.ItemValueGet(0, "5", "Н"_cp, name));
    EXPECT_EQ(name, "Renamed");
    EXPECT_FALSE(one.BaseChanged());

    // Removed by the other user: gone from the cache too.
    TOmBase b;
    b.FileNameSet(path);
    ASSERT_TRUE(b.BaseOpen());
    ASSERT_TRUE(b.RecordGo(1) && b.RecordFind("К"_cp, "5"));
    ASSERT_TRUE(b.RecordEdit());
    b.PropClear();
    ASSERT_TRUE(b.RecordUpdate());
    ASSERT_TRUE(b.BaseClose());
    EXPECT_FALSE(one.ItemExists(0, "5"));
    EXPECT_TRUE(one.ItemExists(0, "6"));
}

// An open of more writes than it keeps a list of: the cache cannot take
// them from the list and reads its records again.
TEST_F(SchemaTest, CacheReadsAgainAfterMoreOwnWritesThanTheOpenKeeps) {
    TOmBUseIt schema;
    cachedSchema(schema, {"5"});

    TOmBase base;
    base.FileNameSet(path);
    ASSERT_TRUE(base.BaseOpen());
    for (std::size_t n = 0; n <= TOmBase::kOwnWritesKept; ++n) {
        ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К"_cp, "5") && base.RecordEdit());
        base.ValueSet("Н"_cp, "Write " + std::to_string(n));
        ASSERT_TRUE(base.RecordUpdate());
    }
    EXPECT_FALSE(base.OwnWritesKnown());
    schema.BaseFinish(base);
    std::string name;
    ASSERT_TRUE(schema.ItemValueGet(0, "5", "Н"_cp, name));
    EXPECT_EQ(name, "Write " + std::to_string(TOmBase::kOwnWritesKept));
}

// A writer that died holding the file leaves its change under the stamp it
// found, so nothing tells of it before the next open, which releases the
// hold and mends the file. An operation that makes that open lets every
// cached record follow the file as it closes, whichever way it finds, and a
// write too: after the mend its own writes are not all that changed. The
// cached copy of what the dead writer changed then answers what the file
// holds.
TEST_F(SchemaTest, AnOperationThatReleasesADeadWritersHoldLeavesTheCacheFollowingTheFile) {
    const std::pair<const char*, std::function<bool(TOmBUseIt&)>> operations[] = {
        {"write of another", [](TOmBUseIt& s) { return s.ItemValueSet(0, "6", "Н"_cp, "Changed"); }},
        {"by code", [](TOmBUseIt& s) { return s.ItemExists(0, "7"); }},
        {"by value",
         [](TOmBUseIt& s) {
             std::string code;
             return s.CodeByValue(0, "Н"_cp, "Item 7"_cp, code) && code == "7";
         }},
        {"count", [](TOmBUseIt& s) { return s.ItemCount(0) == 3; }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        std::filesystem::remove(path);
        TOmBUseIt schema;
        cachedSchema(schema, {"5", "6", "7"});
        ASSERT_TRUE(other_writer::valueSet(path, "К"_cp, "5", "Н"_cp, "Renamed", other_writer::Ends::Dying));
        EXPECT_FALSE(schema.BaseChanged());

        answerBoxExpect("Внимание!"_cp, "Закрыт доступ к Базе Данных!"_cp, "Разрешить"_cp);
        EXPECT_TRUE(operation(schema));
        std::string value;
        ASSERT_TRUE(schema.ItemValueGet(0, "5", "Н"_cp, value));
        EXPECT_EQ(value, "Renamed");
    }
}

// A write whose close cannot release the hold leaves it to the next opener:
// the cache, which must follow the written file, does not open it again
// against that hold within the same operation.
TEST_F(SchemaTest, AWriteWhoseCloseFailsAsksNothingOfTheHoldItLeft) {
    TOmBUseIt schema;
    cachedSchema(schema, {"5", "6"});

    {
        BoxScript boxes;
        int holdWrites = 0;  // the open's hold goes out, the close's release does not
        WriteHookSet([&](const WriteAttempt& w) {
            const bool hold = w.offset <= base::kHoldOffset && w.offset + std::int64_t(w.size) > base::kHoldOffset;
            return w.file != path || !hold || ++holdWrites == 1;
        });
        // Written whole: only the release is left, to the next opener.
        EXPECT_TRUE(schema.ItemValueSet(0, "6", "Н"_cp, "Changed"));
        WriteHookSet(nullptr);
        EXPECT_FALSE(boxes.shown.empty());
        for (const std::string& box : boxes.shown)
            EXPECT_EQ(box.find("Закрыт доступ"_cp), std::string::npos) << cp1251ToUtf8(box);
    }
    answerBox("Разрешить"_cp);
    std::string value;
    ASSERT_TRUE(schema.ItemValueGet(0, "6", "Н"_cp, value));
    EXPECT_EQ(value, "Changed");
    ASSERT_TRUE(schema.ItemValueGet(0, "5", "Н"_cp, value));
    EXPECT_EQ(value, "Item 5"_cp);
}
