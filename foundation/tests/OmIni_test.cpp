/*
 * Exercises TOmIni, a settings store that keeps one record per key in a schema file and leaves
 * reading and writing of values to callbacks. The Store helper wires OnReadBegin to reset a
 * default, OnReadDo to pull the "Г" field from the found record and OnWriteDo to push it back. The
 * tests then inspect the file through the fixture's records() and record(). Cases cover a missing
 * file, two keys sharing one file and rewritten in place, a damaged record header, a store with no
 * file name, a second system record added later, and the cache after another process wrote.
 */
#include "db/OmIni.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "OtherWriter.h"
#include "SchemaFixture.h"

using namespace om;

namespace {

// A store that keeps one value under the field "Г".
struct Store {
    TOmIni ini;
    std::string value;
    Store(const std::string& path, const std::string& key) {
        ini.FileNameSet(path);
        ini.Key = key;
        // OnReadBegin runs before any record is sought, so value holds "default" even when Read
        // finds nothing, as the first test shows.
        ini.OnReadBegin = [this](TOmIni&) { value = "default"; };
        // A key record without a "Г" property yields "none", which the end of the second test
        // relies on.
        ini.OnReadDo = [this](TOmIni&, TOmBase& b) { value = b.ValueGet("Г"_cp, "none"); };
        ini.OnWriteDo = [this](TOmIni&, TOmBase& b) { b.ValueSet("Г"_cp, value); };
    }
};

}  // namespace

TEST_F(SchemaTest, SettingsReadOfAMissingFileCreatesItAndKeepsTheDefaults) {
    Store year(path, "Год"_cp);
    int defined = 0, read = 0;
    // The callback must receive the store itself as sender and fills the system record that Read
    // creates for a missing file.
    year.ini.OnSystemDefine = [&](TOmIni& sender, TOmBase& b) {
        EXPECT_EQ(&sender, &year.ini);
        b.ValueSet("Г"_cp, "Год"_cp);
        ++defined;
    };
    // Replacing OnReadDo with a counter proves no key record is read from the new file.
    year.ini.OnReadDo = [&](TOmIni&, TOmBase&) { ++read; };
    // Set before Read so the test can see OnReadBegin overwrite it with "default".
    year.value = "2017";
    EXPECT_FALSE(year.ini.Read());
    EXPECT_EQ(year.value, "default");
    EXPECT_EQ(read, 0);
    EXPECT_EQ(defined, 1);
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    // The created file holds only the system record: the "К" pair it expects plus the field the
    // callback set.
    EXPECT_EQ(r[0].props, (Props{{"К"_cp, "Код"_cp}, {"Г"_cp, "Год"_cp}}));
}

TEST_F(SchemaTest, SettingsWithTwoKeysAreRewrittenInPlace) {
    Store year(path, "Год"_cp), window(path, "Окно"_cp);
    year.value = "2017";
    window.value = "100,200";
    ASSERT_TRUE(year.ini.Write());
    ASSERT_TRUE(window.ini.Write());
    const auto first = records();
    // One system record plus one record per key, in the order the keys were first written.
    ASSERT_EQ(first.size(), 3u);

    year.value = "2018";
    window.value = "300,400";
    ASSERT_TRUE(year.ini.Write());
    ASSERT_TRUE(window.ini.Write());
    const auto second = records();
    ASSERT_EQ(second.size(), 3u);
    // Each record keeps its first block across the second round of writes, so the writes edit
    // records in place rather than append new ones.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(second[i].first, first[i].first);
    EXPECT_EQ(second[1].props, (Props{{"К"_cp, "Год"_cp}, {"Г"_cp, "2018"}}));
    EXPECT_EQ(second[2].props, (Props{{"К"_cp, "Окно"_cp}, {"Г"_cp, "300,400"}}));

    // Both values are cleared so that the reads below must fill them from the file.
    year.value = window.value = "";
    ASSERT_TRUE(year.ini.Read());
    ASSERT_TRUE(window.ini.Read());
    EXPECT_EQ(year.value, "2018");
    EXPECT_EQ(window.value, "300,400");

    // An empty value removes the property.
    year.value = "";
    ASSERT_TRUE(year.ini.Write());
    EXPECT_EQ(record("Год"_cp), (Props{{"К"_cp, "Год"_cp}}));
    ASSERT_TRUE(year.ini.Read());
    // The record still exists, so Read succeeds, but the missing property falls back to "none".
    EXPECT_EQ(year.value, "none");
}

TEST_F(SchemaTest, SettingsWriteThatCannotEditItsRecordReportsFalse) {
    Store year(path, "Год"_cp);
    year.value = "2017";
    ASSERT_TRUE(year.ini.Write());
    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    // The record's first block claims a block before it: no record of ours.
    patch(path, 48 + r[1].first, std::string("\x80\0\0\0", 4));
    const std::string damaged = basecheck::fileBytes(path);

    // The failed edit shows this error box, which the queued answer closes with "Отмена".
    answerBoxExpect("OmBase"_cp, "Ошибка чтения заголовка записи!"_cp, "Отмена"_cp);
    year.value = "2018";
    EXPECT_FALSE(year.ini.Write());
    std::string after = basecheck::fileBytes(path);
    // Everything from byte 48 on matches the damaged file, so the failed write neither rewrote the
    // record nor appended a new one.
    EXPECT_EQ(after.substr(48), damaged.substr(48));
}

TEST_F(SchemaTest, SettingsWithoutAFileNameDoNothing) {
    TOmIni ini;
    int begun = 0;
    ini.OnReadBegin = [&](TOmIni&) { ++begun; };
    EXPECT_FALSE(ini.Read());
    // Even with no file name, Read calls OnReadBegin once before returning false.
    EXPECT_EQ(begun, 1);
    EXPECT_FALSE(ini.Write());
}

TEST_F(SchemaTest, SettingsStoreThatGainsASystemRecordKeepsItsGroups) {
    struct Titled : TOmIni {
        void SystemRecordFill(TOmBase& Base, int N) override {
            // The base fill runs first so record 1 keeps its usual contents; only record 2 gains
            // the title.
            TOmIni::SystemRecordFill(Base, N);
            if (N == 2) Base.ValueSet("Т"_cp, "Настройки"_cp);
        }
    };
    Store year(path, "Год"_cp);
    year.value = "2017";
    ASSERT_TRUE(year.ini.Write());

    Titled titled;
    titled.FileNameSet(path);
    titled.SystemCount = 2;
    // Inserts the second system record into a file written with one, pushing the key record from
    // index 1 to index 2.
    titled.SystemRecordsUpdate();
    auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].props, (Props{{"Т"_cp, "Настройки"_cp}}));
    EXPECT_EQ(r[2].props, (Props{{"К"_cp, "Год"_cp}, {"Г"_cp, "2017"}}));
    year.value = "";
    // The old store still finds its key record after the move.
    EXPECT_TRUE(year.ini.Read());
    EXPECT_EQ(year.value, "2017");
}

// A store is a schema: a copy of its record in its cache follows what
// another process wrote before the store's read or write, and what the
// write itself wrote, as every cached record of a schema does after any of
// its operations. (A writer that closed is seen by the check of the file
// before the open; one that died holding the file shows only at the open.)
TEST_F(SchemaTest, SettingsReadAndWriteLeaveTheCacheFollowingAnotherProcessesWrite) {
    using other_writer::Ends;
    struct Case {
        const char* name;
        Ends other;
        bool (*operation)(Store&);
        const char* cached;  // what the cached copy holds afterwards
    };
    const Case cases[] = {
        {"read after a writer that died", Ends::Dying, [](Store& s) { return s.ini.Read(); }, "other"},
        {"write after a writer that closed", Ends::Closing, [](Store& s) { return s.ini.Write(); }, "mine"},
        {"write after a writer that died", Ends::Dying, [](Store& s) { return s.ini.Write(); }, "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh file, so earlier cases leave nothing behind.
        std::filesystem::remove(path);
        Store year(path, "Год"_cp);
        year.value = "2017";
        ASSERT_TRUE(year.ini.Write());
        {
            TOmBase b;
            b.FileNameSet(path);
            ASSERT_TRUE(b.BaseOpen());
            ASSERT_TRUE(b.RecordGo(1) && b.RecordFind("К"_cp, "Год"_cp) && b.RecordRead());
            // Puts a copy of the key record, found by scanning from record 1, into the store's
            // cache so the test can check whether it follows later writes.
            year.ini.Cache().Add(1, b, true);
            ASSERT_TRUE(b.BaseClose());
        }
        // Another process sets "Г" to "other", then either closes the file or dies holding it.
        ASSERT_TRUE(other_writer::valueSet(path, "К"_cp, "Год"_cp, "Г"_cp, "other", c.other));
        // Only a dead writer leaves the file locked, so only then does the open raise this
        // warning, answered with "Разрешить".
        if (c.other == Ends::Dying) answerBoxExpect("Внимание!"_cp, "Закрыт доступ к Базе Данных!"_cp, "Разрешить"_cp);
        year.value = "mine";
        ASSERT_TRUE(c.operation(year));

        year.ini.cacheFollow();
        TOmBase* cached = nullptr;
        ASSERT_TRUE(year.ini.Cache().FindValue("К"_cp, "Год"_cp, cached));
        // A read leaves the cached copy holding the other process's "other"; a write leaves it
        // holding "mine".
        EXPECT_EQ(cached->ValueGet("Г"_cp, "none"), c.cached);
    }
}
