#include "db/OmIndx.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AnswerBox.h"
#include "BaseFixture.h"
#include "BoxScript.h"
#include "ChildProcess.h"
#include "db/IndexEntries.h"
#include "db/OmIndUs.h"
#include "files/WriteFaults.h"
#include "text/cp1251.h"

using namespace om;

namespace {

// The database open for one operation, with its index expecting the
// stamp the open found; closed at the end of the scope.
struct OpenBase {
    TOmBase b;
    TOmIndUs index;
    explicit OpenBase(const std::string& path) {
        b.FileNameSet(path);
        EXPECT_TRUE(b.BaseOpen());
        index.FileNameSet(path);
        index.DatabaseStamp().Assign(b.Stamp());
    }
    ~OpenBase() { EXPECT_TRUE(b.BaseClose()); }
};

class IndexTest : public BaseTest {
protected:
    std::string indexPath = dir.path() + "Main.Omi";

    // The database's current stamp, as the index's users take it.
    TD_Class baseStamp() {
        TOmBase b;
        b.FileNameSet(path);
        EXPECT_TRUE(b.BaseStampRead());
        return b.Stamp();
    }

    // The index checked against the database and built when it is missing
    // or out of date; the control's result.
    bool indexControl() {
        OpenBase open(path);
        EXPECT_TRUE(open.b.RecordGo(1));
        return open.index.IndxControl(true, true, true, false, &open.b);
    }
    void indexUpdate() { ASSERT_TRUE(indexControl()); }

    // A database with a field dictionary and three items, the index built.
    void buildIndexed() {
        create();
        append({{"Dictionary", "x"}});
        append({{"К"_cp, "100"}, {"Н"_cp, "first"}});
        append({{"Г"_cp, "7"}, {"Н"_cp, "group"}});
        append({{"Н"_cp, "no code"}, {"К"_cp, "300"}});
        indexUpdate();
    }

    // The item layer's lookup: through a valid index, checked against the
    // record it names.
    std::string lookUp(const std::string& name, const std::string& code) {
        OpenBase open(path);
        TOmBase& b = open.b;
        TOmIndUs& index = open.index;
        std::string found = "walk";
        if (index.IndxOpen()) {
            if (index.StampValid() && index.IndxLoad()) {
                int entry = index.EntryFind(name, code);
                std::string values;
                if (entry < 0)
                    found = "none";
                else if (b.BlockSeek(index.Number(entry, 0)) && b.RecordValueRead(name, values) && values == code)
                    found = "at " + std::to_string(index.Number(entry, 0));
            }
            EXPECT_TRUE(index.IndxClose());
        }
        return found;
    }

    // Removes the record at `first` and drops its entry under К = code, as
    // the delete job does; the drop's result.
    bool removeDropping(const std::string& code, std::uint32_t first) {
        OpenBase open(path);
        EXPECT_TRUE(open.b.BlockSeek(first) && open.b.RecordEdit());
        open.b.PropClear();
        EXPECT_TRUE(open.b.RecordUpdate());
        return open.index.IndxEntryDrop("К"_cp, code, first, open.b.Stamp());
    }
};

}  // namespace

TEST_F(IndexTest, NewIndexIsAHeaderWithTheDatabaseStamp) {
    TOmIndx index;
    index.FileNameSet(dir.path() + "Card.v1.OmB");
    TD_Class stamp;
    stamp.BytesSet("\x7E\x26\x9B\x85\x24\x2A");
    index.DatabaseStamp().Assign(stamp);
    ASSERT_TRUE(index.IndxCreate());
    std::string bytes = basecheck::fileBytes(dir.path() + "Card.v1.Omi");
    EXPECT_EQ(bytes, std::string("OmIndx  20071112\x02\0\0\0\x0E\0\0\0\x7E\x26\x9B\x85\x24\x2A\0\0", 32));
}

// A close writes the stamp only when the open changed it, and then with the
// release in one write of the bytes from the stamp to the hold byte; the
// header's writes of one open and close of each kind of file.
TEST_F(IndexTest, ACloseWritesAChangedStampAndTheReleaseTogether) {
    using Writes = std::vector<std::pair<std::int64_t, std::size_t>>;
    struct Case {
        const char* name;
        bool index;  // of the index file, else of the database
        bool change;
        Writes writes;
    };
    const Case cases[] = {
        {"database, nothing written", false, false, {{47, 1}, {47, 1}}},
        {"database, a record written", false, true, {{47, 1}, {40, 8}}},
        {"index, stamp kept", true, false, {{31, 1}, {31, 1}}},
        {"index, stamp moved on", true, true, {{31, 1}, {24, 8}}},
    };
    buildIndexed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.index ? indexPath : path;
        const std::int64_t header = c.index ? 32 : 48;
        Writes writes;
        WriteHookSet([&](const WriteAttempt& w) {
            if (w.file == file && w.offset < header) writes.emplace_back(w.offset, w.size);
            return true;
        });
        std::string stamp;
        if (c.index) {
            TOmIndUs index;
            index.FileNameSet(path);
            index.DatabaseStamp().Assign(baseStamp());
            ASSERT_TRUE(index.IndxOpen());
            TD_Class moved;
            moved.BytesSet("\x7E\x26\x9B\x85\x24\x2A");
            if (c.change) index.StoredStamp().Assign(moved);
            stamp = index.StoredStamp().BytesGet();
            EXPECT_TRUE(index.IndxClose());
        } else {
            TOmBase b;
            b.FileNameSet(path);
            ASSERT_TRUE(b.BaseOpen());
            if (c.change) {
                b.PropAdd("К"_cp, "400");
                ASSERT_TRUE(b.RecordAppend());
            }
            stamp = b.Stamp().BytesGet();
            EXPECT_TRUE(b.BaseClose());
        }
        WriteHookSet(nullptr);
        EXPECT_EQ(writes, c.writes);
        const std::string bytes = basecheck::fileBytes(file);
        EXPECT_EQ(bytes.substr(std::size_t(header) - 8, 8), stamp + std::string(2, '\0'));
    }
}

TEST(IndexEntries, WidthsGrowToWholeSixteensAndNeverShrink) {
    TOmIndx index;
    EXPECT_EQ(index.EntryAdd("К"_cp, "1234567890123"), 0);
    EXPECT_EQ(index.KeyWidth(), 2);
    EXPECT_EQ(index.ValueWidth(), 14);
    EXPECT_EQ(index.EntryAdd("К"_cp, "12345678901234"), 1);
    EXPECT_EQ(index.KeyWidth(), 2);
    EXPECT_EQ(index.ValueWidth(), 30);  // 2 + 15 + 16 = 33: the entry becomes 48 bytes
    EXPECT_EQ(index.Value(0), "1234567890123");
    index.WidthsEnsure(5, 3);
    EXPECT_EQ(index.KeyWidth(), 5);
    EXPECT_EQ(index.ValueWidth(), 43);
    EXPECT_EQ(index.Value(1), "12345678901234");
    EXPECT_EQ(index.Key(1), "К"_cp);
    EXPECT_EQ(index.EntryAdd("K", std::string(2000, '1')), -1);
    EXPECT_EQ(index.Count(), 2);
}

TEST(IndexEntries, FindIgnoresLetterCaseButNotLeadingZeros) {
    TOmIndx index;
    int a = index.EntryAdd("К"_cp, "12");
    int b = index.EntryAdd("К"_cp, "Абвгдеёж"_cp);
    EXPECT_EQ(index.EntryFind("К"_cp, "12"), a);
    EXPECT_EQ(index.EntryFind("К"_cp, "012"), -1);
    EXPECT_EQ(index.EntryFind("к"_cp, "аБВГДЕЁЖ"_cp), b);
    EXPECT_EQ(index.EntryFind("Г"_cp, "12"), -1);
    EXPECT_EQ(index.EntryFind("К"_cp, std::string(40, '1')), -1);
}

// The look-up is built at the first find and grows as entries are added one
// at a time or caught up in batches: every code is found at its first entry
// all along, a code given twice included, and an absent one is not.
TEST(IndexEntries, LookUpKeepsFindingTheFirstEntryOfACodeAsItGrows) {
    base::IndexEntries entries(2, 14);
    auto code = [](int n) { return "c" + std::to_string(n); };
    auto firstOf = [](int n) { return n < 1000 ? n : n - 1000; };  // codes from 1000 on repeat 0 ..
    auto allFound = [&](int count) {
        for (int n = 0; n < count; ++n)
            if (entries.find("K", code(n % 1000)) != firstOf(n % 1000)) return false;
        return entries.find("K", "absent") == -1 && entries.find("G", code(0)) == -1;
    };
    entries.add("K", code(0));
    EXPECT_EQ(entries.find("K", code(0)), 0);
    for (int n = 1; n < 700; ++n) {
        entries.add("K", code(n));
        if (n % 97 == 0) {
            EXPECT_TRUE(allFound(n + 1)) << n;
        }
    }
    base::IndexEntries batch(2, 14);
    for (int n = 700; n < 1300; ++n) batch.add("K", code(n % 1000));
    entries.bytesAppend(batch.bytes() + std::string(5, 'x'));  // a torn last entry is left out
    EXPECT_EQ(entries.count(), 1300);
    EXPECT_TRUE(allFound(1300));
    EXPECT_EQ(entries.find("k", "C299"), 299);
}

// Entries read from a file answer their first find by a scan and build the
// lookup at the second; both give the first matching entry, letter case aside.
TEST(IndexEntries, TheFirstFindScansAndTheNextLooksUpWithTheSameAnswer) {
    base::IndexEntries file(2, 14);
    for (const char* value : {"c0", "c1", "c2", "C7", "c4", "c5", "c6", "c7", "c8", "c5"}) file.add("K", value);
    const struct {
        const char *key, *value;
        int first;
    } cases[] = {{"K", "c5", 5}, {"k", "c7", 3}, {"K", "C7", 3}, {"K", "c8", 8},
                 {"K", "c", -1}, {"K", "absent", -1}, {"G", "c5", -1}};
    for (const auto& c : cases) {
        base::IndexEntries read(2, 14);
        read.bytesSet(file.bytes());
        EXPECT_EQ(read.find(c.key, c.value), c.first) << c.key << "=" << c.value << ", scanned";
        EXPECT_EQ(read.find(c.key, c.value), c.first) << c.key << "=" << c.value << ", looked up";
        read.add("K", "new");
        EXPECT_EQ(read.find("K", "NEW"), 10) << "after " << c.value;
    }
}

TEST_F(IndexTest, BuiltIndexFindsItemsAndGroupsAfterTheSystemRecords) {
    buildIndexed();
    auto l = layout();
    EXPECT_EQ(lookUp("К"_cp, "100"), "at " + std::to_string(l.records[1].first));
    EXPECT_EQ(lookUp("Г"_cp, "7"), "at " + std::to_string(l.records[2].first));
    EXPECT_EQ(lookUp("К"_cp, "300"), "at " + std::to_string(l.records[3].first));
    EXPECT_EQ(lookUp("К"_cp, "x"), "none");
    EXPECT_EQ(basecheck::fileBytes(indexPath).size(), 32u + 3 * 32);
}

TEST_F(IndexTest, StampProtocolKeepsAValidIndexValidAndAStaleOneStale) {
    buildIndexed();
    // A writer that moves the index on: the old stamp before the change, the
    // new one after it.
    auto writeWithProtocol = [&](const std::string& code) {
        TOmIndUs index;
        index.FileNameSet(path);
        index.DatabaseStamp().Assign(baseStamp());
        append({{"К"_cp, code}});
        return index.IndxStampUpdate(baseStamp());
    };
    EXPECT_TRUE(writeWithProtocol("500"));
    EXPECT_EQ(lookUp("К"_cp, "100"), "at " + std::to_string(layout().records[1].first));

    append({{"К"_cp, "600"}});  // a writer without the protocol
    EXPECT_EQ(lookUp("К"_cp, "100"), "walk");
    EXPECT_FALSE(writeWithProtocol("700"));
    EXPECT_EQ(lookUp("К"_cp, "100"), "walk");
}

TEST_F(IndexTest, ControlRebuildsAStaleIndexAndReplacesAForeignFile) {
    buildIndexed();
    append({{"К"_cp, "400"}});  // a writer that leaves the index behind
    EXPECT_EQ(lookUp("К"_cp, "400"), "walk");

    for (const std::string& junk : {std::string(), std::string("not an index at all, just text......")}) {
        if (!junk.empty()) std::ofstream(indexPath, std::ios::binary) << junk;
        ASSERT_NO_FATAL_FAILURE(indexUpdate());
        EXPECT_EQ(lookUp("К"_cp, "400"), "at " + std::to_string(layout().records[4].first));
        EXPECT_EQ(basecheck::fileBytes(indexPath).size(), 32u + 4 * 32);
    }
}

namespace {

// The address space this process uses now, in bytes.
std::uint64_t addressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

}  // namespace

// An index far larger than its database could need is no index: a look-up
// walks the database instead, and the index control rebuilds it; neither
// asks for memory on the scale of the file.
TEST_F(IndexTest, IndexLargerThanItsDatabaseCouldNeedIsRebuiltWithoutAHugeAllocation) {
    for (std::uintmax_t size : {std::uintmax_t(100) << 20, std::uintmax_t(1900) << 20, std::uintmax_t(2500) << 20}) {
        SCOPED_TRACE(size);
        buildIndexed();
        std::filesystem::resize_file(indexPath, size);  // sparse: costs no disk
        const int result = runInChild([&] {
            struct rlimit limit {};
            limit.rlim_cur = limit.rlim_max = addressSpace() + (256u << 20);
            if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
            BoxScript boxes;
            EXPECT_EQ(lookUp("К"_cp, "100"), "walk");
            EXPECT_EQ(boxes.shown.size(), 1u);
            indexUpdate();
            EXPECT_EQ(lookUp("К"_cp, "100"), "at " + std::to_string(layout().records[1].first));
            EXPECT_EQ(basecheck::fileBytes(indexPath).size(), 32u + 3 * 32);
            EXPECT_EQ(boxes.shown.size(), 1u);
            return ::testing::Test::HasFailure() ? 1 : 0;
        });
        EXPECT_EQ(result, 0);
    }
}

// Look-ups never rebuild the index, so an oversized one would box at each:
// it is reported once while it stays as it is, and again once it changes.
TEST_F(IndexTest, IndexLargerThanItsDatabaseCouldNeedIsReportedOnceNotAtEveryLookUp) {
    buildIndexed();
    std::filesystem::resize_file(indexPath, std::uintmax_t(64) << 20);  // sparse: costs no disk
    BoxScript boxes;
    for (int lookUps = 0; lookUps < 3; ++lookUps) EXPECT_EQ(lookUp("К"_cp, "100"), "walk");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("не является индексным файлом формата OmIndx!"_cp), std::string::npos);

    std::filesystem::resize_file(indexPath, std::uintmax_t(65) << 20);
    for (int lookUps = 0; lookUps < 2; ++lookUps) EXPECT_EQ(lookUp("К"_cp, "100"), "walk");
    EXPECT_EQ(boxes.shown.size(), 2u);

    indexUpdate();
    EXPECT_EQ(lookUp("К"_cp, "100"), "at " + std::to_string(layout().records[1].first));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// A hold byte of the index left set by a writer that stopped: released on
// request, after which the index no longer claims to be valid and the
// control rebuilds it; kept, the control gives up without asking again.
TEST_F(IndexTest, IndexHoldLeftSetIsReleasedOnRequestAndTheIndexRebuilt) {
    for (const char* press : {"Разрешить", "Отменить"}) {
        SCOPED_TRACE(press);
        buildIndexed();
        std::fstream(indexPath, std::ios::in | std::ios::out | std::ios::binary).seekp(31).put('\xFF');
        const bool release = std::string(press) == "Разрешить";
        answerBoxExpect("Внимание!"_cp, "\rЗакрыт доступ к индексному файлу!\r"_cp + indexPath, utf8ToCp1251(press));
        if (!release) answerBoxExpect("Внимание! Ошибка!"_cp, "Нет прав доступа к индексному файлу!"_cp, "Завершить"_cp);
        EXPECT_EQ(indexControl(), release);
        EXPECT_EQ(basecheck::fileBytes(indexPath)[31], release ? '\0' : '\xFF');
        if (release) {
            EXPECT_EQ(lookUp("К"_cp, "300"), "at " + std::to_string(layout().records[3].first));
        }
        expectEveryBoxAnswered();
    }
}

// The entries kept between opens are the file's only while the file keeps
// its stamp and size: what another process adds is found.
TEST_F(IndexTest, EntryAddedByAnotherProcessIsFound) {
    buildIndexed();
    EXPECT_EQ(lookUp("К"_cp, "100"), "at " + std::to_string(layout().records[1].first));
    EXPECT_EQ(lookUp("К"_cp, "500"), "none");
    EXPECT_EQ(runInChild([&] {
                  TOmBase b;
                  b.FileNameSet(path);
                  TOmIndUs index;
                  index.FileNameSet(path);
                  if (!b.BaseOpen()) return 1;
                  index.DatabaseStamp().Assign(b.Stamp());
                  b.PropAdd("К"_cp, "500");
                  bool ok = b.RecordAppend() && index.IndxOpen() && index.StampValid() && index.IndxLoad();
                  if (ok) index.NumberSet(index.EntryAdd("К"_cp, "500"), 0, b.blockPosition());
                  ok = b.BaseClose() && ok;
                  index.StoredStamp().Assign(b.Stamp());
                  ok = ok && index.IndxSave() && index.IndxClose();
                  return ok ? 0 : 1;
              }),
              0);
    EXPECT_EQ(lookUp("К"_cp, "500"), "at " + std::to_string(layout().records[4].first));
}

// A remove drops its record's entry alone: zero bytes in its place, the
// other entries and the file's size as they were, and the index valid for
// the database's new stamp.
TEST_F(IndexTest, RemovedRecordsEntryIsBlankedInPlaceAndTheIndexStaysValid) {
    buildIndexed();
    const std::string before = basecheck::fileBytes(indexPath);
    EXPECT_TRUE(removeDropping("100", layout().records[1].first));
    const std::string after = basecheck::fileBytes(indexPath);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(24, 6), baseStamp().BytesGet());
    EXPECT_EQ(after.substr(32, 32), std::string(32, '\0'));
    EXPECT_EQ(after.substr(64), before.substr(64));
    auto l = layout();
    EXPECT_EQ(lookUp("К"_cp, "100"), "none");
    EXPECT_EQ(lookUp("Г"_cp, "7"), "at " + std::to_string(l.records[1].first));
    EXPECT_EQ(lookUp("К"_cp, "300"), "at " + std::to_string(l.records[2].first));

    // A rebuild, as an older build's remove makes, leaves the blank out.
    {
        OpenBase open(path);
        EXPECT_TRUE(open.b.RecordGo(1) && open.index.IndxBuild(&open.b));
    }
    EXPECT_TRUE(removeDropping("300", l.records[2].first));
    EXPECT_EQ(basecheck::fileBytes(indexPath).size(), 32u + 2 * 32);
    EXPECT_EQ(lookUp("Г"_cp, "7"), "at " + std::to_string(l.records[1].first));
}

// Once the blanks outnumber the entries, the index is written again
// without them: the same entries a rebuild of the database gives.
TEST_F(IndexTest, IndexMostlyBlankIsWrittenWithoutTheBlanks) {
    create();
    append({{"Dictionary", "x"}});
    for (int n = 1; n <= 10; ++n) append({{"К"_cp, std::to_string(n)}});
    indexUpdate();
    const auto l = layout();
    std::vector<std::size_t> sizes;
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(removeDropping(std::to_string(n), l.records[n].first));
        sizes.push_back(basecheck::fileBytes(indexPath).size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{352, 352, 352, 352, 352, 32 + 4 * 32}));
    const std::string compacted = basecheck::fileBytes(indexPath);
    std::filesystem::remove(indexPath);
    indexUpdate();
    EXPECT_EQ(compacted.substr(32), basecheck::fileBytes(indexPath).substr(32));
    for (int n = 7; n <= 10; ++n)
        EXPECT_EQ(lookUp("К"_cp, std::to_string(n)), "at " + std::to_string(l.records[n].first));
}

// The listing's check takes a valid index as it stands, the blank of a
// removed record's entry and all: it is not written, and every record is
// found through it.
TEST_F(IndexTest, ControlKeepsAValidIndexAsItStands) {
    buildIndexed();
    const auto l = layout();
    ASSERT_TRUE(removeDropping("100", l.records[1].first));
    const std::string before = basecheck::fileBytes(indexPath);
    ASSERT_NO_FATAL_FAILURE(indexUpdate());
    EXPECT_EQ(basecheck::fileBytes(indexPath), before);
    EXPECT_EQ(lookUp("К"_cp, "100"), "none");
    EXPECT_EQ(lookUp("Г"_cp, "7"), "at " + std::to_string(l.records[2].first));
    EXPECT_EQ(lookUp("К"_cp, "300"), "at " + std::to_string(l.records[3].first));
}

// A stale index the drop leaves as it is: another writer left it behind,
// and the remove's caller rebuilds it. In a valid one it blanks the entry
// that names the removed record, not the first entry of its code, which
// names another record and stays.
TEST_F(IndexTest, EntryDropBlanksTheEntryOfItsRecordAndLeavesAStaleIndex) {
    buildIndexed();
    append({{"К"_cp, "400"}});  // a writer that leaves the index behind
    std::string before = basecheck::fileBytes(indexPath);
    EXPECT_FALSE(removeDropping("400", layout().records[4].first));
    EXPECT_EQ(basecheck::fileBytes(indexPath), before);

    ASSERT_TRUE(indexControl());
    append({{"К"_cp, "100"}});
    ASSERT_TRUE(indexControl());  // the first "100" keeps its entry first
    before = basecheck::fileBytes(indexPath);
    ASSERT_EQ(before.size(), 32u + 4 * 32);
    EXPECT_TRUE(removeDropping("100", layout().records[4].first));
    const std::string after = basecheck::fileBytes(indexPath);
    EXPECT_EQ(after.substr(24, 6), baseStamp().BytesGet());
    EXPECT_EQ(after.substr(32, 3 * 32), before.substr(32, 3 * 32));
    EXPECT_EQ(after.substr(32 + 3 * 32), std::string(32, '\0'));
    EXPECT_EQ(lookUp("К"_cp, "100"), "at " + std::to_string(layout().records[1].first));
}

namespace {

// An index file of `count` entries "K"=c<n> with number 0 = n, written as a
// file holds it, so that no open of this process has seen it; `stray` bytes
// of a torn entry after them.
void indexWrite(const std::string& name, int count, const std::string& stamp, int stray = 0) {
    base::IndexEntries entries(2, 14);
    for (int n = 0; n < count; ++n) {
        entries.add("K", "c" + std::to_string(n));
        entries.numberSet(n, 0, std::uint32_t(n));
    }
    std::string header = std::string("OmIndx  20071112\x02\0\0\0\x0E\0\0\0", 24) + stamp + std::string(2, '\0');
    std::ofstream(name, std::ios::binary) << header << entries.bytes() << std::string(stray, 'z');
}

// One open of an index: what the steps saw, in words.
using IndexSteps = std::function<std::string(TOmIndx&)>;

std::string indexOpen(const std::string& base, const std::string& stamp, const IndexSteps& steps) {
    TOmIndx index;
    index.FileNameSet(base);
    TD_Class databaseStamp;
    databaseStamp.BytesSet(stamp);
    index.DatabaseStamp().Assign(databaseStamp);
    if (!index.IndxOpen()) return "no open";
    std::string seen = index.StampValid() && index.IndxLoad() ? steps(index) : "no load";
    return index.IndxClose() ? seen : seen + ", no close";
}

}  // namespace

// A process's first load of an index leaves the entries in the file and scans
// them for the first look-up; whatever the open does next, it sees and writes
// what an open that read them whole sees and writes.
TEST(IndexFirstLoad, AnOpenThatLeavesTheEntriesInTheFileActsAsOneThatReadThem) {
    const std::string stamp("\x7E\x26\x9B\x85\x24\x2A", 6);
    // Steps in the order written: a chain of << runs left to right.
    const auto find = [](TOmIndx& i, const std::string& value) {
        const int entry = i.EntryFind("k", value);
        return value + "@" + std::to_string(entry) + "=" + std::to_string(i.Number(entry, 0)) + " ";
    };
    const auto describe = [](TOmIndx& i, int entry) {
        return i.Key(entry) + "/" + i.Value(entry) + "/" + std::to_string(i.Number(entry, 0)) + " ";
    };
    const auto added = [](TOmIndx& i, const char* key, const char* value, int which, std::uint32_t number) {
        i.NumberSet(i.EntryAdd(key, value), which, number);
        return "+" + std::string(value) + " ";
    };
    const auto saved = [](TOmIndx& i) { return i.IndxSave() ? "saved " : "not saved "; };
    const struct {
        const char* name;
        IndexSteps steps;
        int stray = 0;
    } cases[] = {
        // 5,000 entries of 32 bytes: the scan reads more than one piece.
        {"found late, looked at",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << i.EntryFind("K", "C4100") << " " << describe(i, 4101) << describe(i, 4100) << i.Count();
             return out.str();
         }},
        {"added, then found first",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << added(i, "K", "x", 0, 3) << find(i, "x") << find(i, "c3") << saved(i);
             return out.str();
         }},
        {"added, another looked at, not saved",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << added(i, "K", "y", 0, 4) << describe(i, 3) << find(i, "y");
             return out.str();
         }},
        {"a torn last entry, added after",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << find(i, "c4999") << i.Count() << added(i, "K", "new", 0, 5) << saved(i) << find(i, "new");
             return out.str();
         },
         10},
        {"found twice, then another",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << find(i, "c7") << find(i, "c4999") << describe(i, 12);
             return out.str();
         }},
        {"another looked at first",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << describe(i, 3000) << find(i, "c3000");
             return out.str();
         }},
        {"absent, added, saved",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << find(i, "new") << added(i, "K", "new", 0, 77) << find(i, "new") << saved(i) << find(i, "NEW")
                 << describe(i, 5000) << i.Count();
             return out.str();
         }},
        {"added, saved, added again",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << added(i, "K", "a", 1, 5) << saved(i) << added(i, "K", "b", 0, 6) << saved(i) << find(i, "a")
                 << find(i, "b") << find(i, "c1");
             return out.str();
         }},
        {"found, its number changed",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << find(i, "c2500");
             i.NumberSet(2500, 2, 9);
             out << saved(i) << describe(i, 2500) << i.Number(2500, 2);
             return out.str();
         }},
        {"a wider key added",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << added(i, "KEY", "wide", 0, 8) << saved(i) << find(i, "c4000") << describe(i, 5000);
             return out.str();
         }},
        {"cleared and built again",
         [&](TOmIndx& i) {
             std::ostringstream out;
             out << find(i, "c1");
             i.Clear();
             out << added(i, "K", "only", 0, 1) << saved(i) << find(i, "only") << find(i, "c1");
             return out.str();
         }},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        // A file this process has not loaded, and its twin loaded once before.
        const std::string first = dir.path() + "first " + c.name, twin = dir.path() + "twin " + c.name;
        indexWrite(first + ".Omi", 5000, stamp, c.stray);
        indexWrite(twin + ".Omi", 5000, stamp, c.stray);
        ASSERT_EQ(indexOpen(twin + ".OmB", stamp, [](TOmIndx&) { return ""; }), "") << c.name;

        const std::string firstSeen = indexOpen(first + ".OmB", stamp, c.steps);
        EXPECT_EQ(firstSeen, indexOpen(twin + ".OmB", stamp, c.steps)) << c.name;
        EXPECT_TRUE(fileBytes(first + ".Omi") == fileBytes(twin + ".Omi")) << c.name;
        // The next open sees what was written, through whatever the first left.
        const IndexSteps again = [&](TOmIndx& i) {
            std::ostringstream out;
            out << find(i, "c4999") << find(i, "new") << find(i, "a") << find(i, "x") << find(i, "y");
            return out.str();
        };
        EXPECT_EQ(indexOpen(first + ".OmB", stamp, again), indexOpen(twin + ".OmB", stamp, again)) << c.name;
    }
}

// When the entries left in the file can no longer be read and the user gives
// up, the open asks once: later look-ups find only what it added itself.
TEST(IndexFirstLoad, AReadGivenUpIsAskedOnceAnOpen) {
    const std::string stamp("\x7E\x26\x9B\x85\x24\x2A", 6);
    TempFolder dir;
    indexWrite(dir.path() + "Main.Omi", 5000, stamp);
    BoxScript boxes;
    const std::string seen = indexOpen(dir.path() + "Main.OmB", stamp, [&](TOmIndx& i) {
        const int added = i.EntryAdd("K", "mine");
        std::filesystem::resize_file(dir.path() + "Main.Omi", 32 + 10 * 32);  // the entries lost under the open
        std::ostringstream out;
        out << i.EntryFind("K", "c4000") << " " << i.EntryFind("K", "mine") << "/" << added << " "
            << i.EntryFind("K", "c3") << " " << i.Key(10) << i.Number(20, 0) << " " << i.Count();
        return out.str();
    });
    EXPECT_EQ(seen, "-1 5000/5000 -1 0 5001");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("Ошибка загрузки индексного файла!"_cp), std::string::npos);
}

// What a first load's scan found stays with the process while the file
// stays as it was, so that the next opens find the same code and blank its
// entry without reading the rest; they answer and write what opens that
// read the entries whole do, also when another writer changed the file
// between them.
TEST(IndexFirstLoad, WhatAScanFoundServesTheNextOpensAsAWholeReadWould) {
    const std::string stamp("\x7E\x26\x9B\x85\x24\x2A", 6), other("\x7E\x26\x9B\x85\x24\x2B", 6),
        dropped("\x7E\x26\x9B\x85\x24\x2C", 6);
    const auto find = [](TOmIndx& i, const std::string& value) {
        const int entry = i.EntryFind("k", value);
        return value + "@" + std::to_string(entry) + "=" + std::to_string(i.Number(entry, 0)) + " ";
    };
    for (const bool otherWriter : {false, true}) {
        SCOPED_TRACE(otherWriter ? "another writer between" : "alone");
        TempFolder dir;
        const std::string first = dir.path() + "first", twin = dir.path() + "twin";
        for (const std::string& name : {first, twin}) indexWrite(name + ".Omi", 5000, stamp);
        ASSERT_EQ(indexOpen(twin + ".OmB", stamp, [](TOmIndx& i) { return std::to_string(i.Count()); }), "5000");
        const auto run = [&](const std::string& name) {
            std::string seen = indexOpen(name + ".OmB", stamp, [&](TOmIndx& i) { return find(i, "c4000"); });
            if (otherWriter) {  // it removed the record of entry 4001
                std::fstream f(name + ".Omi", std::ios::in | std::ios::out | std::ios::binary);
                f.seekp(24).write(other.data(), 6);
                f.seekp(32 + 4001 * 32).write(std::string(32, '\0').data(), 32);
            }
            TOmIndx index;
            index.FileNameSet(name + ".OmB");
            TD_Class before, after;
            before.BytesSet(otherWriter ? other : stamp);
            after.BytesSet(dropped);
            index.DatabaseStamp().Assign(before);
            seen += index.IndxEntryDrop("K", "c4000", 4000, after) ? "dropped " : "not dropped ";
            // (A copy caught up after the other writer may still hold the
            // entry it blanked: entries are hints.)
            return seen + indexOpen(name + ".OmB", dropped, [&](TOmIndx& i) {
                       std::ostringstream out;
                       out << find(i, "c4000") << find(i, "c10") << i.Count();
                       return out.str();
                   });
        };
        const std::string seen = run(first);
        EXPECT_EQ(seen, run(twin));
        EXPECT_NE(seen.find("dropped c4000@-1=0 "), std::string::npos) << seen;
        const std::string bytes = fileBytes(first + ".Omi");
        EXPECT_TRUE(bytes == fileBytes(twin + ".Omi"));
        EXPECT_EQ(bytes.substr(32 + 4000 * 32, 32), std::string(32, '\0'));
    }
}

// A build of a missing index that stops leaves no index that claims the
// database's stamp without its entries, whether its walk met a link past
// the file's end or the new file could not be taken (where a process
// stopped right after making it leaves it); so does the check a listing
// runs, which makes the file before its build.
TEST_F(IndexTest, BuildThatStopsLeavesNoIndexClaimingTheDatabase) {
    const std::vector<std::pair<const char*, std::function<void()>>> stops = {
        {"walk meets a link past the end", [this] { patch(48 + layout().records[2].first + 8, u32bytes(1u << 20)); }},
        {"new file's hold not taken",
         [this] { WriteHookSet([this](const WriteAttempt& w) { return !(w.file == indexPath && w.offset == 31); }); }},
    };
    const std::vector<std::pair<const char*, std::function<bool(OpenBase&)>>> builds = {
        {"build", [](OpenBase& open) { return open.index.IndxBuild(&open.b); }},
        {"control", [](OpenBase& open) { return open.index.IndxControl(true, true, true, false, &open.b); }},
    };
    for (const auto& [how, build] : builds) {
        for (const auto& [name, stop] : stops) {
            SCOPED_TRACE(std::string(how) + ": " + name);
            buildIndexed();
            std::filesystem::remove(indexPath);
            stop();
            {
                BoxScript boxes;
                OpenBase open(path);
                ASSERT_TRUE(open.b.RecordGo(1));
                EXPECT_FALSE(build(open));
                EXPECT_FALSE(boxes.shown.empty());
            }
            WriteHookSet(nullptr);
            TOmIndUs index;
            index.FileNameSet(path);
            index.DatabaseStamp().Assign(baseStamp());
            EXPECT_FALSE(index.FileExists() && index.IndxStampRead() && index.StampValid());
        }
    }
}
